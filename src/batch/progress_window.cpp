#include "batch/progress_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "batch/progress_text.h"
#include "desktop/message_box.h"
#include "util/display_text.h"
#include "util/paths.h"
#include "util/text.h"
#include "util/translation.h"

namespace batch {

namespace {

QLabel* PlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// More failures than this go behind the box's details.
constexpr size_t kFailuresInText = 8;

}  // namespace

std::string FailuresText(const std::string& archive, const std::vector<engine::Message>& failures) {
    //: The first line of the one box after an extraction from the file manager or the
    //: command line; %1 is the archive. The failures follow, one by one.
    std::string text = util::Fill(
        QCoreApplication::translate("batch::Window", "Not everything of \"%1\" was extracted:"),
        {archive});
    for (const engine::Message& m : failures) text += "\n\n" + OneLine(m.text);
    return text;
}

ProgressWindow::ProgressWindow(PasswordAsker askPassword, QWidget* parent)
    : QWidget(parent), askPassword_(std::move(askPassword)) {
    setWindowTitle(QString::fromUtf8(util::ProgramName));
    auto* layout = new QVBoxLayout(this);
    archive_ = PlainLabel(this);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 0);
    //: The accessible name of the progress bar of an extraction.
    bar_->setAccessibleName(QCoreApplication::translate("batch::Window", "Extracted"));
    rate_ = PlainLabel(this);
    left_ = PlainLabel(this);
    //: The button that stops an extraction and removes what it made.
    cancel_ = new QPushButton(QCoreApplication::translate("batch::Window", "Cancel"), this);
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    auto* figures = new QHBoxLayout;
    figures->addWidget(rate_);
    figures->addStretch();
    figures->addWidget(left_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    layout->addWidget(archive_);
    layout->addWidget(bar_);
    layout->addLayout(figures);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Begin(const std::string& archive, util::CodePage page) {
    archive_name_ = archive;
    page_ = page;
    failures_.clear();
    //: The progress window's line naming the archive; %1 is its file name.
    archive_->setText(util::DisplayText(
        util::Fill(QCoreApplication::translate("batch::Window", "Extracting \"%1\""),
                   {util::PathFileName(archive)})));
    archive_->setAccessibleName(archive_->text());
    bar_->setRange(0, 0);
    rate_->clear();
    left_->clear();
    show();
    raise();
    activateWindow();
}

void ProgressWindow::Progress(const engine::ProgressReading& reading) {
    const ProgressTexts t = TextsOf(reading);
    if (t.permille >= 0) {
        bar_->setRange(0, 1000);
        bar_->setValue(t.permille);
    } else {
        bar_->setRange(0, 0);
    }
    rate_->setText(QString::fromStdString(t.rate));
    left_->setText(QString::fromStdString(t.timeLeft));
}

void ProgressWindow::Failed(const engine::Message& message) {
    failures_.push_back(message);
}

std::optional<std::string> ProgressWindow::AskPassword(const engine::PasswordRequest& request) {
    if (!askPassword_) return std::nullopt;
    return askPassword_(this, request, page_);
}

void ProgressWindow::End(ExitStatus status) {
    (void)status;
    if (!failures_.empty()) {
        // Few failures read in the box itself; a long list goes behind its details.
        std::vector<engine::Message> shown = failures_;
        std::string details;
        if (shown.size() > kFailuresInText) {
            for (const engine::Message& m : failures_) details += OneLine(m.text) + "\n";
            shown.resize(kFailuresInText);
        }
        desktop::MessageBox(this, util::ProgramName, FailuresText(archive_name_, shown),
                            desktop::kErrorBox, details);
        failures_.clear();
    }
    hide();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // Closing the window is a cancel; it hides once the run has ended.
    event->ignore();
    Cancel();
}

}  // namespace batch
