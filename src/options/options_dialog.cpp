#include "options/options_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QTabWidget>
#include <cstdlib>
#include <new>

#include "controls/dialog_look.h"
#include "options/about_page.h"
#include "options/editor_page.h"
#include "options/mode_page.h"
#include "options/notebook.h"
#include "platform/message_box.h"
#include "resources/maindef.h"
#include "shell/app_state.h"

namespace options {

namespace {

constexpr int kDialogWidth = 230, kDialogHeight = 107;

struct OptionsData {
    Notebook* notebook = nullptr;
    int currentPage = 0;  // the page last turned to
};

class OptionsDialog : public QDialog {
  public:
    explicit OptionsDialog(QWidget* owner) : QDialog(owner) {
        setWindowTitle(QStringLiteral("Corvane - Options"));
        setObjectName(QStringLiteral("id%1").arg(id::OptionsDialog));
        setAccessibleName(windowTitle());
        setWindowModality(Qt::ApplicationModal);
        data_ = new (std::nothrow) OptionsData;
        if (data_ == nullptr) {
            platform::MessageBox(this, shell::ProgramName, "\nError NB1.\n ",
                                 platform::MbErrorBox);
            std::exit(1);
        }
        // The dialog font first, so the pages are laid out in its units.
        controls::ApplyDialogFont(this);
        setFixedSize(UnitsToPixelsX(this, kDialogWidth), UnitsToPixelsY(this, kDialogHeight));
        data_->notebook = new Notebook(this, id::Notebook);
        QTabWidget* tabs = data_->notebook->control();
        PlaceInUnits(tabs, 1, 1, 228, 103, kDialogHeight);
        data_->notebook->insertMajorPage(id::AboutPage, QStringLiteral("About"), AboutPage, {});
        data_->notebook->insertMajorPage(id::ModePage, QStringLiteral("Mode"), ModePage, {});
        data_->notebook->insertMajorPage(id::EditorPage, QStringLiteral("Editor"), EditorPage, {});
        connect(tabs, &QTabWidget::currentChanged, this,
                [this](int index) { data_->currentPage = index + 1; });

        controls::PlaceDialog(this);
        controls::TrimSystemMenu(this);
    }
    ~OptionsDialog() override { FreeData(); }

  protected:
    // Escape does not end the dialog; only the close request does.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        FreeData();
        done(QDialog::Rejected);
        event->accept();
    }

  private:
    void FreeData() {
        if (data_ == nullptr) return;
        delete data_->notebook;  // the wrapper; the control belongs to the dialog
        delete data_;
        data_ = nullptr;
    }
    OptionsData* data_ = nullptr;
};

}  // namespace

QDialog* OpenOptionsDialog(QWidget* owner) {
    return new OptionsDialog(owner);
}

void ShowOptionsDialog(QWidget* owner) {
    QDialog* dialog = OpenOptionsDialog(owner);
    dialog->exec();
    delete dialog;
}

}  // namespace options
