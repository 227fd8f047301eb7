/*
 * Runs Qt's own file dialog to pick one archive and hands its path on only after a separate check.
 * ShowOpenDialog starts it in a folder that exists, waits for the choice and gives the chosen
 * bytes to AcceptChosenPath. The file-name field doubles as a filter: text with '*' or '?' narrows
 * the list and keeps the dialog open, while other text goes to QFileDialog's normal accept. The
 * type list writes its wildcards into the same field. Paths change between bytes and QString
 * through QFile's encodeName and decodeName.
 */
#include "dialogs/open_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStringList>

#include "desktop/message_box.h"
#include "filetype/zip_types.h"
#include "look/dialog_look.h"
#include "look/edit_menu.h"
#include "look/error_box.h"
#include "state/program.h"
#include "util/paths.h"
#include "util/translation.h"

namespace dialogs {

namespace {

//: The Open dialog's title; its three trailing blanks are part of it.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("OpenDialog", "Corvane - Open Zipfile   ");
constexpr char kZipFilesItem[] = QT_TRANSLATE_NOOP("OpenDialog", "<Zip Files>");
constexpr char kAllFilesItem[] = QT_TRANSLATE_NOOP("OpenDialog", "<All Files>");
// What the file-name field shows after "<All Files>" was chosen.
constexpr char kAllFilesWildcard[] = "*.*";

// The context must match the one in the QT_TRANSLATE_NOOP marks above; otherwise the lookup finds
// nothing and the English source text comes back.
QString Text(const char* source) {
    return QCoreApplication::translate("OpenDialog", source);
}

QString Decode(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// A ";"-separated wildcard list as file-system model patterns. "*.*" meant every file,
// also names without a dot, which is "*" here.
QStringList WildcardPatterns(const QString& text) {
    QStringList patterns;
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        // SkipEmptyParts drops the gap in "a;;b", but a part made of blanks, as in "a; ;b", is
        // empty only after trimming. So "*.zip; ;*.*" gives the two patterns "*.zip" and "*".
        if (p.isEmpty()) continue;
        patterns << (p == QLatin1String(kAllFilesWildcard) ? QStringLiteral("*") : p);
    }
    return patterns;
}

// The two type-list entries; the details are hidden, so the list reads "<Zip Files>" and
// "<All Files>".
QStringList TypeListEntries() {
    // QFileDialog takes the patterns from inside the parentheses, separated by blanks, so the ';'
    // list is split and joined again with ' '.
    return {Text(kZipFilesItem) + " (" +
                WildcardPatterns(QString::fromStdString(ZipFilesFilter())).join(u' ') + ")",
            Text(kAllFilesItem) + " (*)"};
}

class OpenZipfileDialog : public QFileDialog {
  public:
    OpenZipfileDialog(QWidget* owner, const std::string& startFolder) : QFileDialog(owner) {
        // The field, the type list and the model looked up below are parts of Qt's own dialog; a
        // platform dialog would not offer them.
        setOption(QFileDialog::DontUseNativeDialog);
        setObjectName(QStringLiteral("OpenZipfileDialog"));
        setWindowTitle(Text(kTitle));
        setAccessibleName(QCoreApplication::translate("OpenDialog", "Open Zipfile"));
        setAcceptMode(QFileDialog::AcceptOpen);
        // The existence test is the program's own, with its own message.
        setFileMode(QFileDialog::AnyFile);
        setLabelText(QFileDialog::Accept, QCoreApplication::translate("OpenDialog", "&Open"));
        setLabelText(QFileDialog::FileType, QCoreApplication::translate("OpenDialog", "File type"));
        setLabelText(QFileDialog::LookIn, QCoreApplication::translate("OpenDialog", "Folder"));
        setLabelText(QFileDialog::FileName,
                     QCoreApplication::translate("OpenDialog", "Zip filename"));
        setOption(QFileDialog::HideNameFilterDetails);
        setNameFilters(TypeListEntries());
        selectNameFilter(TypeListEntries().first());
        setDirectory(Decode(OpenStartFolder(startFolder)));

        // These object names are internals of QFileDialog, so a lookup can come back null. The
        // code tests the pointers before relying on them, and without them the dialog still works
        // as an ordinary file dialog.
        field_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        typeList_ = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        model_ = findChild<QFileSystemModel*>();
        if (field_) {
            field_->setAccessibleName(QCoreApplication::translate("OpenDialog", "Zip filename"));
            // The field starts with the ZIP wildcards, so pressing Open at once only filters the
            // list again.
            field_->setText(QString::fromStdString(ZipFilesFilter()));
            look::AttachEditMenu(field_);
        }
        if (typeList_) {
            typeList_->setAccessibleName(QCoreApplication::translate("OpenDialog", "File type"));
            // Using the list puts its wildcards into the file-name field, replacing what
            // was typed there; the dialog itself has switched the file list already.
            connect(typeList_, &QComboBox::activated, this, [this](int index) {
                if (field_ == nullptr) return;
                const bool all = typeList_->itemText(index) == Text(kAllFilesItem);
                field_->setText(all ? QString::fromLatin1(kAllFilesWildcard)
                                    : QString::fromStdString(ZipFilesFilter()));
            });
        }
        look::ApplyDialogFont(this);
    }

    std::string ChosenPath() const {
        const QStringList files = selectedFiles();
        return files.isEmpty() ? std::string() : QFile::encodeName(files.first()).toStdString();
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        // Spontaneous show events come from the window system, for example when a minimised window
        // is restored. They must not centre the dialog again or move the focus.
        if (initialised_ || event->spontaneous()) return;
        initialised_ = true;
        look::CenterOnOwner(this);
        if (typeList_) typeList_->setFocus(Qt::OtherFocusReason);
    }

    // Wildcards in the file-name field filter the file list instead of ending the dialog.
    void accept() override {
        if (field_ && model_) {
            QString text = field_->text().trimmed();
            if (text.contains(u'*') || text.contains(u'?')) {
                const qsizetype slash = text.lastIndexOf(u'/');
                if (slash >= 0) {
                    const QString folder = text.left(slash + 1);
                    if (QDir(folder).exists()) setDirectory(folder);
                    text = text.mid(slash + 1);
                }
                const QStringList patterns = WildcardPatterns(text);
                // With nothing usable after the slash the previous filter stays. Either way the
                // return below skips QFileDialog::accept, which is what keeps the dialog open.
                if (!patterns.isEmpty()) model_->setNameFilters(patterns);
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    QLineEdit* field_ = nullptr;
    QComboBox* typeList_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    bool initialised_ = false;
};

}  // namespace

std::string ZipFilesFilter() {
    return std::string(ZipFileFilter) + ";" + filetype::OtherZipTypeWildcards();
}

std::string OpenStartFolder(const std::string& startFolder) {
    if (util::DirectoryExists(startFolder)) return startFolder;
    return QFile::encodeName(QDir::currentPath()).toStdString();
}

bool AcceptChosenPath(QWidget* owner, const std::string& path, std::string& result) {
    // The length is counted in bytes, not letters, so an "é" in UTF-8 counts as two; a path of
    // exactly kFieldLimit bytes still passes. On refusal `result` keeps its old value.
    if (path.size() <= state::kFieldLimit && util::FileExists(path)) {
        result = path;
        return true;
    }
    look::ShowError(
        owner,
        util::Fill(QCoreApplication::translate("OpenDialog", "Error accessing: \n\"%1\".\n "),
                   {path}),
        true);
    return false;
}

bool ShowOpenDialog(QWidget* owner, const std::string& startFolder, std::string& result) {
    OpenZipfileDialog dialog(owner, startFolder);
    // Cancel returns without a message and leaves `result` alone. The path is checked after the
    // dialog has closed, so a refused path ends the call instead of bringing the dialog back.
    if (dialog.exec() != QDialog::Accepted) return false;
    return AcceptChosenPath(owner, dialog.ChosenPath(), result);
}

}  // namespace dialogs
