#include "options/editor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/dialog_look.h"
#include "controls/edit_menu.h"
#include "options/association.h"
#include "options/desktop_object.h"
#include "options/notebook.h"
#include "platform/display_text.h"
#include "resources/maindef.h"
#include "shell/app_state.h"

using shell::App;

namespace options {

namespace {

constexpr int kPageHeight = 71;

template <typename T>
T* Control(QWidget* page, int controlId) {
    return page->findChild<T*>(QStringLiteral("id%1").arg(controlId));
}

// The standard open dialog laid out as "Corvane - Select Editor": file name, folder and
// the programs of the folder; no type list.
class SelectEditorDialog : public QFileDialog {
  public:
    explicit SelectEditorDialog(QWidget* owner)
        : QFileDialog(owner, QStringLiteral("Corvane - Select Editor"), QDir::currentPath()) {
        setOption(QFileDialog::DontUseNativeDialog);
        setObjectName(QStringLiteral("id%1").arg(id::SelectEditorDialog));
        setAccessibleName(windowTitle());
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFile);
        // Programs are the files we may execute; folders to walk through.
        setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDot);
        setLabelText(QFileDialog::FileName, QStringLiteral("Filename:"));
        setLabelText(QFileDialog::LookIn, QStringLiteral("Folder:"));
        setLabelText(QFileDialog::Accept, QStringLiteral("&OK"));
        setLabelText(QFileDialog::Reject, QStringLiteral("Cancel"));
        for (const char* hidden : {"fileTypeLabel", "fileTypeCombo"})
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(hidden))) w->hide();
        controls::ApplyDialogFont(this);
    }
};

}  // namespace

QWidget* EditorPage(QWidget* notebook) {
    auto* page = new QWidget(notebook);

    auto* field = new QLineEdit(page);
    NameControl(field, id::EditorField, QStringLiteral("Editor program"));
    PlaceInUnits(field, 9, 52, 187, 8, kPageHeight);
    field->setFocusPolicy(Qt::StrongFocus);
    controls::AttachEditMenu(field);
    field->setMaxLength(static_cast<int>(shell::kFieldLimit));
    field->setText(platform::DisplayText(App.EditorPath));
    field->setCursorPosition(0);

    auto* choose = new QPushButton(QStringLiteral("&Editor"), page);
    NameControl(choose, id::EditorButton, QStringLiteral("Editor"));
    choose->setAutoDefault(false);
    PlaceInUnits(choose, 7, 33, 37, 14, kPageHeight);
    QObject::connect(choose, &QPushButton::clicked, page, [page] { ChooseEditor(page); });

    auto* line = new QFrame(page);
    NameControl(line, id::EditorLine, QStringLiteral("Separator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceInUnits(line, 7, 25, 191, 5, kPageHeight);

    auto* icon = new QPushButton(QStringLiteral("&Create a DeskTop Icon"), page);
    NameControl(icon, id::DesktopIconButton, QStringLiteral("Create a DeskTop Icon"));
    icon->setAutoDefault(false);
    PlaceInUnits(icon, 7, 6, 95, 14, kPageHeight);
    QObject::connect(icon, &QPushButton::clicked, page, [page] { DesktopIconCommand(page); });

    // Not a setting: checked every time the page is made.
    auto* setDefault = new QCheckBox(QStringLiteral("&Set Corvane Default"), page);
    NameControl(setDefault, id::SetDefaultCheck, QStringLiteral("Set Corvane Default"));
    PlaceInUnits(setDefault, 113, 8, 0, 0, kPageHeight);
    setDefault->setChecked(true);
    return page;
}

int ChooseEditor(QWidget* page) {
    auto* field = Control<QLineEdit>(page, id::EditorField);
    SelectEditorDialog dialog(page);
    if (dialog.exec() != QDialog::Accepted || field == nullptr) return 0;
    const QString chosen = dialog.selectedFiles().value(0);
    const std::string bytes = QFile::encodeName(chosen).toStdString();
    // A path longer than the field is refused, never cut into another path.
    if (chosen.isEmpty() || bytes.size() > shell::kFieldLimit) return 0;
    field->setText(chosen);
    App.EditorPath = bytes;
    return 1;
}

void DesktopIconCommand(QWidget* page) {
    CreateDesktopObject(page, App.ExePath, shell::ProgramName, kObjectId,
                        {"*.zip", "*.*.zip", "*.*.*.zip", "*.*.*.*.zip", "*.*.*.*.*.zip"});
    auto* setDefault = Control<QCheckBox>(page, id::SetDefaultCheck);
    if (setDefault == nullptr || !setDefault->isChecked()) return;
    for (const char* filter : kDefaultFilters) MakeDefaultForFilter(page, filter);
}

}  // namespace options
