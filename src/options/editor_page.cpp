#include "options/editor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSortFilterProxyModel>

#include "control_ids/control_ids.h"
#include "look/dialog_look.h"
#include "look/edit_menu.h"
#include "options/association.h"
#include "options/desktop_object.h"
#include "options/notebook.h"
#include "state/program.h"
#include "util/display_text.h"

namespace options {

namespace {

constexpr int kPageHeight = 71;

// The folders to walk through and the files we may execute. (QDir::Executable cannot say
// this: as a filter it hides every readable entry, and then a typed name is never found.)
class ProgramsOnly : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr) return true;
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || files->fileInfo(index).isExecutable();
    }
};

// The standard open dialog laid out as "Corvane - Select Editor": file name, folder and
// the programs of the folder; no type list.
class SelectEditorDialog : public QFileDialog {
  public:
    explicit SelectEditorDialog(QWidget* owner)
        : QFileDialog(owner,
                      QCoreApplication::translate("SelectEditorDialog", "Corvane - Select Editor"),
                      QDir::currentPath()) {
        setOption(QFileDialog::DontUseNativeDialog);
        setObjectName(id::ObjectId(id::SelectEditorDialog));
        setAccessibleName(windowTitle());
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFile);
        setFilter(QDir::AllDirs | QDir::Files | QDir::NoDot);
        setProxyModel(new ProgramsOnly(this));
        setLabelText(QFileDialog::FileName,
                     QCoreApplication::translate("SelectEditorDialog", "Filename:"));
        setLabelText(QFileDialog::LookIn,
                     QCoreApplication::translate("SelectEditorDialog", "Folder:"));
        setLabelText(QFileDialog::Accept, QCoreApplication::translate("SelectEditorDialog", "&OK"));
        setLabelText(QFileDialog::Reject,
                     QCoreApplication::translate("SelectEditorDialog", "Cancel"));
        for (const char* hidden : {"fileTypeLabel", "fileTypeCombo"})
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(hidden))) w->hide();
        look::ApplyDialogFont(this);
    }

  protected:
    // Centred over the page as it first shows, before it is mapped.
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        if (placed_) return;
        placed_ = true;
        look::CenterOnOwner(this);
    }

  private:
    bool placed_ = false;
};

// The page keeps what its commands need: its field and check box, the program of the
// desktop icon and where a chosen editor goes.
class EditorPageWidget : public QWidget {
  public:
    using QWidget::QWidget;
    QLineEdit* field = nullptr;
    QCheckBox* setDefault = nullptr;
    std::string exePath;
    std::function<void(const std::string&)> chosen;
};

}  // namespace

QWidget* EditorPage(QWidget* notebook, const std::string& editorPath, const std::string& exePath,
                    std::function<void(const std::string&)> chosen) {
    auto* page = new EditorPageWidget(notebook);
    page->exePath = exePath;
    page->chosen = std::move(chosen);

    auto* field = new QLineEdit(page);
    NameControl(field, id::EditorField,
                QCoreApplication::translate("EditorPage", "Editor program"));
    PlaceInUnits(field, 9, 52, 187, 8, kPageHeight);
    // The 8 units are the text line; the field's frame and margin come around it, so it
    // grows to its own height, centred on that line, and its text is never cut.
    if (const int tall = field->sizeHint().height(); tall > field->height())
        field->setGeometry(field->x(), field->y() - (tall - field->height()) / 2, field->width(),
                           tall);
    field->setFocusPolicy(Qt::StrongFocus);
    look::AttachEditMenu(field);
    field->setMaxLength(static_cast<int>(state::kFieldLimit));
    field->setText(util::DisplayText(editorPath));
    field->setCursorPosition(0);
    page->field = field;

    auto* choose = new QPushButton(QCoreApplication::translate("EditorPage", "&Editor"), page);
    NameControl(choose, id::EditorButton, QCoreApplication::translate("EditorPage", "Editor"));
    choose->setAutoDefault(false);
    PlaceInUnits(choose, 7, 33, 37, 14, kPageHeight);
    QObject::connect(choose, &QPushButton::clicked, page, [page] { ChooseEditor(page); });

    auto* line = new QFrame(page);
    NameControl(line, id::EditorLine, QCoreApplication::translate("EditorPage", "Separator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceInUnits(line, 7, 25, 191, 5, kPageHeight);

    auto* icon =
        new QPushButton(QCoreApplication::translate("EditorPage", "&Create a DeskTop Icon"), page);
    NameControl(icon, id::DesktopIconButton,
                QCoreApplication::translate("EditorPage", "Create a DeskTop Icon"));
    icon->setAutoDefault(false);
    PlaceInUnits(icon, 7, 6, 95, 14, kPageHeight);
    QObject::connect(icon, &QPushButton::clicked, page, [page] { DesktopIconCommand(page); });

    // Not a setting: checked every time the page is made.
    auto* setDefault =
        new QCheckBox(QCoreApplication::translate("EditorPage", "&Set Corvane Default"), page);
    NameControl(setDefault, id::SetDefaultCheck,
                QCoreApplication::translate("EditorPage", "Set Corvane Default"));
    PlaceInUnits(setDefault, 113, 8, 0, 0, kPageHeight);
    // A wider icon button (a longer text) pushes the check box to its right.
    if (const int gap = UnitsToPixelsX(page, 4); setDefault->x() < icon->geometry().right() + gap)
        setDefault->move(icon->geometry().right() + gap, setDefault->y());
    setDefault->setChecked(true);
    page->setDefault = setDefault;
    return page;
}

std::optional<std::string> SelectEditor(QWidget* owner) {
    SelectEditorDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const std::string bytes = QFile::encodeName(dialog.selectedFiles().value(0)).toStdString();
    // A path longer than the field is refused, never cut into another path.
    if (bytes.empty() || bytes.size() > state::kFieldLimit) return std::nullopt;
    return bytes;
}

int ChooseEditor(QWidget* page) {
    auto* editorPage = dynamic_cast<EditorPageWidget*>(page);
    if (editorPage == nullptr) return 0;
    const std::optional<std::string> chosen = SelectEditor(page);
    if (!chosen) return 0;
    editorPage->field->setText(QFile::decodeName(QByteArray::fromStdString(*chosen)));
    if (editorPage->chosen) editorPage->chosen(*chosen);
    return 1;
}

void DesktopIconCommand(QWidget* page) {
    auto* editorPage = dynamic_cast<EditorPageWidget*>(page);
    const std::string exePath = editorPage ? editorPage->exePath : std::string();
    const std::vector<std::string> types = ZipPatternTypes();
    CreateDesktopObject(page, exePath, state::ProgramName, kObjectId, DistinctTypes(types));
    if (editorPage == nullptr || !editorPage->setDefault->isChecked()) return;
    // Each pattern is made default on its own, and its failures are shown for it.
    for (const std::string& type : types) MakeDefaultForType(page, type);
}

}  // namespace options
