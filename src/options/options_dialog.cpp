#include "options/options_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <cstdlib>
#include <new>

#include "control_ids/control_ids.h"
#include "desktop/message_box.h"
#include "look/dialog_look.h"
#include "look/error_box.h"
#include "options/about_page.h"
#include "options/editor_page.h"
#include "options/mode_page.h"
#include "options/notebook.h"
#include "util/display_text.h"

namespace options {

namespace {

constexpr int kDialogWidth = 230, kDialogHeight = 107;

struct OptionsData {
    Notebook* notebook = nullptr;
    int currentPage = 0;  // the page last turned to
};

class OptionsDialog : public QDialog {
  public:
    OptionsDialog(QWidget* owner, const OptionsInput& input, OptionsHandlers handlers)
        : QDialog(owner) {
        setWindowTitle(QCoreApplication::translate("OptionsDialog", "Corvane - Options"));
        setObjectName(id::ObjectId(id::OptionsDialog));
        setAccessibleName(windowTitle());
        setWindowModality(Qt::ApplicationModal);
        data_ = new (std::nothrow) OptionsData;
        if (data_ == nullptr) {
            look::ShowError(this, util::BytesOf(QCoreApplication::translate("OptionsDialog",
                                                                            "\nError NB1.\n ")));
            std::exit(1);
        }
        // The dialog font first, so the pages are laid out in its units.
        look::ApplyDialogFont(this);
        setFixedSize(UnitsToPixelsX(this, kDialogWidth), UnitsToPixelsY(this, kDialogHeight));
        data_->notebook = new Notebook(this, id::Notebook);
        QTabWidget* tabs = data_->notebook->control();
        PlaceInUnits(tabs, 1, 1, 228, 103, kDialogHeight);
        data_->notebook->AddPage(
            id::AboutPage, QCoreApplication::translate("OptionsDialog", "About"), AboutPage, {});
        data_->notebook->AddPage(id::ModePage, QCoreApplication::translate("OptionsDialog", "Mode"),
                                 [&](QWidget* notebook) {
                                     return ModePage(notebook, input.mode,
                                                     std::move(handlers.modeChanged));
                                 },
                                 {});
        data_->notebook->AddPage(id::EditorPage,
                                 QCoreApplication::translate("OptionsDialog", "Editor"),
                                 [&](QWidget* notebook) {
                                     return EditorPage(notebook, input.editorPath, input.exePath,
                                                       std::move(handlers.editorChosen));
                                 },
                                 {});
        connect(tabs, &QTabWidget::currentChanged, this,
                [this](int index) { data_->currentPage = index + 1; });

        // The window flags are final before the window first maps: changing them later
        // unmaps and maps it again, and a window manager may then leave it unmapped.
        look::TrimSystemMenu(this);
    }
    ~OptionsDialog() override { FreeData(); }

  protected:
    // Placed as it first shows, before it is mapped, so the window manager maps it once
    // at its place.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (placed_) return;
        placed_ = true;
        // The pages are laid out now: a language whose texts need more room widens the
        // notebook and the dialog by what the widest page lacks.
        if (auto* tabs = findChild<QTabWidget*>(); tabs != nullptr) {
            if (const int more = PagesOverflow(tabs); more > 0) {
                tabs->resize(tabs->width() + more, tabs->height());
                setFixedSize(width() + more, height());
            }
        }
        look::CenterOnOwner(this);
    }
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
    bool placed_ = false;
};

}  // namespace

QDialog* OpenOptionsDialog(QWidget* owner, const OptionsInput& input, OptionsHandlers handlers) {
    QDialog* dialog = new OptionsDialog(owner, input, std::move(handlers));
    dialog->show();
    return dialog;
}

void ShowOptionsDialog(QWidget* owner, const OptionsInput& input, OptionsHandlers handlers) {
    // exec() shows it, once.
    QDialog* dialog = new OptionsDialog(owner, input, std::move(handlers));
    dialog->exec();
    delete dialog;
}

}  // namespace options
