/*
 * A 10 ms timer looks for a visible Password dialog as the active modal widget, records its text,
 * and takes one answer off the queue to confirm or cancel it with.
 */
#include "support/password_answers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "control_ids/control_ids.h"
#include "dialogs/password_dialog.h"

namespace ts {

PasswordAnswerer::PasswordAnswerer(std::deque<std::optional<std::string>> answers)
    : answers_(std::move(answers)) {
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_.start(10);
}

void PasswordAnswerer::Check() {
    auto* dialog = qobject_cast<dialogs::PasswordDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    // One answer per dialog: a refused answer leaves the same dialog open for the next.
    asked_.push_back(dialog->Text()->text().toStdString());
    allMasked_ = allMasked_ && dialog->Field()->echoMode() == QLineEdit::Password;
    // With the queue used up a further dialog is still recorded but cancelled, so an extra prompt
    // cannot hold the test in its modal loop.
    if (answers_.empty()) {
        dialog->Command(id::DidCancel);
        return;
    }
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    if (!answer) {
        dialog->Command(id::DidCancel);
        return;
    }
    dialog->Field()->setText(
        QString::fromUtf8(answer->data(), static_cast<qsizetype>(answer->size())));
    dialog->Command(id::DidOk);
}

}  // namespace ts
