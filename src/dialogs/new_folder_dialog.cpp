/*
 * Builds the modal dialog that makes one folder below a given parent and reports the outcome
 * through its exec result. The three buttons all go through Command, which puts the archive's base
 * name into the field, tries to make the folder, or ends with 1. A failed attempt shows an error
 * and leaves the dialog open for another name. MakeFolder sets the new path before it ends the
 * dialog with id::NewFolderCreated, and RunNewFolderDialog copies the path to the caller for that
 * result alone.
 */
#include "dialogs/new_folder_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "control_ids/control_ids.h"
#include "desktop/message_box.h"
#include "look/dialog_look.h"
#include "look/edit_menu.h"
#include "look/error_box.h"
#include "util/translation.h"
#include "platform/files.h"
#include "state/program.h"
#include "util/display_text.h"
#include "util/paths.h"

namespace dialogs {

namespace {

// An exclusive limit, counted on the shown text before any '&' is doubled: a base name of 21
// characters goes on the button, one of 22 gives way to the general text.
constexpr int kButtonNameLimit = 22;
const char kZipFileName[] = QT_TRANSLATE_NOOP("dialogs::NewFolderDialog", "Zip File Name");

// A literal '&' in a button text, not a mnemonic.
QString ButtonText(const std::string& bytes) {
    return util::DisplayText(bytes).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void Refuse(QWidget* owner, const QString& text, const std::string& path) {
    look::ShowError(owner, util::Fill(text, {path}), true);
}

}  // namespace

NewFolderDialog::NewFolderDialog(QWidget* owner, const std::string& parentFolder,
                                 const std::string& archivePath)
    : QDialog(owner), parent_(parentFolder), archiveName_(util::PathBaseName(archivePath)) {
    setObjectName(id::ObjectId(id::NewFolderDialog));
    setWindowTitle(util::DisplayText(parent_));
    setAccessibleName(tr("New Folder"));
    setAccessibleDescription(windowTitle());
    setSizeGripEnabled(true);
    look::ApplyDialogFont(this);

    auto* group = new QGroupBox(tr("New Folder Name"), this);
    group->setObjectName(id::ObjectId(id::NewFolderGroup));
    group->setAccessibleName(tr("New Folder Name"));
    name_ = new QLineEdit(group);
    name_->setObjectName(id::ObjectId(id::NewFolderName));
    name_->setAccessibleName(tr("New Folder Name"));
    name_->setMaxLength(static_cast<int>(state::kFieldLimit));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(name_);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(id::ObjectId(id::DidOk));
    ok->setAccessibleName(tr("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(id::ObjectId(id::DidCancel));
    cancel->setAccessibleName(tr("Cancel"));
    // The archive's base name when it fits the button, else the button's own text.
    const std::string& base = archiveName_;
    const QString shown = util::DisplayText(base);
    const bool named = !base.empty() && shown.size() < kButtonNameLimit;
    zipName_ = new QPushButton(named ? ButtonText(base) : tr(kZipFileName), this);
    zipName_->setObjectName(id::ObjectId(id::ZipFileNameButton));
    // Read as what it shows; what it does is its description.
    zipName_->setAccessibleName(named ? shown : tr(kZipFileName));
    zipName_->setAccessibleDescription(tr(kZipFileName));
    // Push buttons in a QDialog are auto-default, so one that has the focus would take Enter.
    // Switched off here and on Cancel, Enter stays with OK.
    zipName_->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(zipName_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { Command(id::DidOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command(id::DidCancel); });
    connect(zipName_, &QPushButton::clicked, this, [this] { Command(id::ZipFileNameButton); });

    look::TrimSystemMenu(this);
    look::AttachEditMenu(name_);
}

void NewFolderDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred at the first show only, so a later show does not move the dialog away from where the
    // user put it.
    if (placed_) return;
    placed_ = true;
    look::CenterOnOwner(this);
}

void NewFolderDialog::Command(int commandId) {
    switch (commandId) {
        case id::ZipFileNameButton:
            proposed_ = archiveName_;
            name_->setText(util::DisplayText(proposed_));
            // Read back from the field instead of reusing the text just set: the line edit cuts at
            // its maximum length, and MakeFolder must compare with what the field really holds. A
            // name cut on screen is still made whole from proposed_ if left untouched.
            proposedShown_ = name_->text();
            break;
        case id::DidOk:
            MakeFolder();
            break;
        case id::DidCancel:
            done(1);
            break;
        default:
            break;
    }
}

// Escape and the window's close button arrive here. QDialog's own version would end with 0, while
// cancelling this dialog gives 1, as the Cancel button does.
void NewFolderDialog::reject() {
    done(1);
}

void NewFolderDialog::MakeFolder() {
    // An edited proposal counts as typed text and is converted from the field. Before the archive
    // button is used, both proposal members are empty, so an empty field gives an empty name and
    // OK does nothing.
    std::string name = name_->text() == proposedShown_ ? proposed_ : util::BytesOf(name_->text());
    if (name.empty()) return;
    util::TrimBlanks(name);
    std::string path = parent_;
    util::AppendSeparator(path);
    path += name;
    // The existence test, the creation and the messages use the path without a final '/', and one
    // is added after success. With the parent "/home/u", typing "docs/" tests and makes
    // "/home/u/docs" and hands back "/home/u/docs/".
    util::StripTrailingSeparators(path);
    if (util::DirectoryExists(path)) {
        Refuse(this, tr("Directory:\n\"%1\"\n already exists.\n "), path);
        return;
    }
    // One level only: the parent must exist.
    if (platform::MakeDirectory(path) != 0) {
        Refuse(this, tr("Directory:\n\"%1\"\n was not created.\n "), path);
        return;
    }
    util::AppendSeparator(path);
    newFolder_ = path;
    done(id::NewFolderCreated);
}

int RunNewFolderDialog(QWidget* owner, std::string& folder, const std::string& archivePath) {
    NewFolderDialog dialog(owner, folder, archivePath);
    const int result = dialog.exec();
    if (result == id::NewFolderCreated) folder = dialog.NewFolder();
    // Whatever else exec returns becomes 1, so a caller has two results to tell apart.
    return result == id::NewFolderCreated ? result : 1;
}

}  // namespace dialogs
