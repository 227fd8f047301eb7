/*
 * Lets the user pick a target folder and options for an extraction, and hands them back as an
 * ExtractChoice. The browser's folder, current_, changes in GoToFolder, which refills the folder
 * list and copies the path into the field; Extract then reads the field, not the browser. Paths
 * travel as bytes beside the text that shows them, because a file name need not be valid Unicode.
 * The dialog writes no settings itself: the caller passes the choice to KeepExtractChoice after
 * ShowExtractDialog returns.
 */
#include "dialogs/extract_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <new>

#include "control_ids/control_ids.h"
#include "desktop/message_box.h"
#include "dialogs/new_folder_dialog.h"
#include "look/dialog_look.h"
#include "look/error_box.h"
#include "util/translation.h"
#include "platform/files.h"
#include "platform/process.h"
#include "state/program.h"
#include "util/display_text.h"
#include "util/paths.h"

namespace dialogs {

namespace {

// Equals the length of the history arrays, which LoadExtractFolders and SavedExtractFolders index
// up to this bound.
constexpr int kHistorySize = 9;
constexpr size_t kPathBuffer = 260;
// The item role that holds a path's bytes. It must stay Qt::UserRole, since QComboBox's addItem
// and insertItem store their user data under that role.
constexpr int kBytesRole = Qt::UserRole;

template <typename W>
W* Named(W* widget, int controlId, const QString& accessibleName) {
    widget->setObjectName(id::ObjectId(controlId));
    widget->setAccessibleName(accessibleName);
    return widget;
}

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The reverse of Bytes. An item without data gives an empty string, which GoToFolder and
// AddExtractFolder have to cope with.
std::string BytesOfItem(const QVariant& data) {
    const QByteArray b = data.toByteArray();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

const char kUp[] = "..";

}  // namespace

// The braces fill ExtractValues by position, so their order must follow its members.
ExtractValues ExtractValuesOf(const state::Settings& settings, const std::string& archivePath) {
    return {settings.ExtractFolder, settings.ExtractHistory, settings.ExtractOptions, archivePath};
}

// Folder and options are saved once an attempt got past the folder check, even if the user then
// cancelled; the history is saved only for an accepted one. Example: Extract with no files
// selected shows an error, then Cancel: the folder and options are kept, the history stays as it
// was.
void KeepExtractChoice(const ExtractChoice& choice, state::Settings& settings) {
    if (!choice.keep) return;
    settings.ExtractFolder = choice.extractFolder;
    settings.ExtractOptions = choice.options;
    if (choice.accepted) settings.ExtractHistory = choice.history;
}

ExtractChoice ShowExtractDialog(QWidget* owner, const std::string& startFolder,
                                const ExtractValues& values, unsigned selectedCount) {
    ExtractDialog dialog(owner, startFolder, values);
    dialog.SetSelectedCount(selectedCount);
    // The result of exec() is no use here, as Extract also closes the dialog with reject();
    // Choice() tells the outcomes apart.
    dialog.exec();
    return dialog.Choice();
}

// `path` is changed in place: the caller's string loses its trailing separators whether or not the
// folder opens.
void CheckOutFolder(QWidget* owner, std::string& path) {
    util::StripTrailingSeparators(path);
    if (util::DirectoryExists(path)) {
        platform::OpenFolder(path);
        return;
    }
    look::ShowError(owner, util::Fill(ExtractDialog::tr("Error accessing: \n\"%1\"\n "), {path}),
                    false);
}

ExtractDialog::ExtractDialog(QWidget* owner, const std::string& startFolder,
                             const ExtractValues& values)
    : QDialog(owner), archivePath_(values.archivePath) {
    setObjectName(id::ObjectId(id::ExtractDialog));
    setWindowTitle(tr("Corvane - Extract Zipfile"));
    setAccessibleName(windowTitle());
    look::ApplyDialogFont(this);

    auto* label = Named(new QLabel(tr("Extract to:"), this), id::ExtractToLabel, tr("Extract to:"));
    field_ = Named(new QComboBox(this), id::ExtractToCombo, tr("Extract to"));
    field_->setEditable(true);
    // Without NoInsert, Enter in the field would add the typed text as an item that has no bytes
    // under kBytesRole.
    field_->setInsertPolicy(QComboBox::NoInsert);
    field_->setMaxCount(kHistorySize);
    // The line edit cuts longer text, which is why SetFieldText and FieldText allow for a
    // shortened path.
    field_->lineEdit()->setMaxLength(static_cast<int>(state::kFieldLimit));
    field_->lineEdit()->setAccessibleName(tr("Extract to"));
    field_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    field_->setMinimumContentsLength(40);
    label->setBuddy(field_);

    auto* group = Named(new QGroupBox(tr("Extract Options"), this), id::ExtractOptionsGroup,
                        tr("Extract Options"));
    // The two radio buttons exclude each other because they share the group box as parent.
    selected_ = Named(new QRadioButton(tr("&Selected files"), group), id::SelectedFilesRadio,
                      tr("Selected files"));
    all_ = Named(new QRadioButton(tr("&All files"), group), id::AllFilesRadio, tr("All files"));
    overwrite_ = Named(new QCheckBox(tr("&Overwrite"), group), id::OverwriteCheck, tr("Overwrite"));
    folderNames_ =
        Named(new QCheckBox(tr("&Folder names"), group), id::FolderNamesCheck, tr("Folder names"));
    //: After the extraction, the target folder opens in the file manager.
    checkOut_ = Named(new QCheckBox(tr("&Check out"), group), id::CheckOutCheck, tr("Check out"));
    auto* newFolder =
        Named(new QPushButton(tr("&New folder"), group), id::NewFolderButton, tr("New folder"));
    auto* source = Named(new QPushButton(tr("S&ource folder"), group), id::SourceFolderButton,
                         tr("Source folder"));
    auto* groupLayout = new QVBoxLayout(group);
    for (QWidget* w : std::initializer_list<QWidget*>{selected_, all_, overwrite_, folderNames_,
                                                      checkOut_, newFolder, source})
        groupLayout->addWidget(w);
    groupLayout->addStretch(1);

    //: The heading over the folder list and the drive list beside it; the blanks set
    //: "Drive" over the drive list.
    auto* heading = Named(new QLabel(tr("Folder         Drive"), this), id::FolderDriveHeading,
                          tr("Folder         Drive"));
    heading->setAccessibleDescription(tr("Folder and drive"));
    folders_ = Named(new QListWidget(this), id::FdFolderList, tr("Folders"));
    places_ = Named(new QComboBox(this), id::FdDriveList, tr("Drives"));
    // It holds a path: plain text, read as its text.
    holder_ = new QLabel(this);
    holder_->setObjectName(id::ObjectId(id::CurrentFolderHolder));
    holder_->setTextFormat(Qt::PlainText);
    holder_->setAccessibleDescription(tr("Current folder"));
    // A hidden widget takes no room in the layout; the label only carries the current folder's
    // text.
    holder_->hide();

    auto* extract = Named(new QPushButton(tr("E&xtract"), this), id::ExtractButton, tr("Extract"));
    extract->setDefault(true);
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), id::DidCancel, tr("Cancel"));
    // Push buttons in a dialog are auto-default, so a focused one would take Enter from Extract.
    for (QPushButton* b : {newFolder, source, cancel}) b->setAutoDefault(false);

    auto* browser = new QHBoxLayout;
    browser->addWidget(folders_, 1);
    browser->addWidget(places_, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(heading);
    right->addLayout(browser, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(field_, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(group);
    middle->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(extract);
    bottom->addWidget(cancel);
    bottom->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    layout->addWidget(holder_);

    connect(extract, &QPushButton::clicked, this, [this] { Command(id::ExtractButton); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command(id::DidCancel); });
    connect(source, &QPushButton::clicked, this, [this] { Command(id::SourceFolderButton); });
    connect(newFolder, &QPushButton::clicked, this, [this] { Command(id::NewFolderButton); });
    // activated comes from the user's choice only, so filling the history from code does not start
    // ChooseHistoryEntry.
    connect(field_, &QComboBox::activated, this, &ExtractDialog::ChooseHistoryEntry);
    connect(folders_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { EnterFolderRow(folders_->row(item)); });
    // Any use of the folder list shows the browser's folder in the field and the holder.
    connect(folders_, &QListWidget::currentRowChanged, this, [this] { SyncFromFolderList(); });
    connect(places_, &QComboBox::activated, this,
            [this](int index) { GoToFolder(BytesOfItem(places_->itemData(index, kBytesRole))); });
    folders_->installEventFilter(this);

    // The position in this array is the index into the options; Extract must list the same boxes
    // in the same order, or saved options would come back on the wrong boxes.
    const std::array<QAbstractButton*, 5> checks = {selected_, all_, overwrite_, folderNames_,
                                                    checkOut_};
    // Boxes are only ever switched on here. If the options set both radio buttons, the later one,
    // "All files", wins; if neither, both stay off and Extract treats that as all files.
    for (size_t i = 0; i < checks.size(); ++i)
        if (values.options[i] != 0) checks[i]->setChecked(true);

    std::string first = values.extractFolder;
    util::AppendSeparator(first, 256);
    // A successful GoToFolder below writes its own folder over this text, so it stays only when
    // neither the start folder nor the home folder can be entered.
    SetFieldText(first);
    LoadExtractFolders(values.history);
    FillPlaces();
    // Without a usable start folder the browser starts in the home folder: the program
    // never relies on its current folder.
    if (!GoToFolder(startFolder)) GoToFolder(platform::HomeFolder());
}

// Centres on the first show only; a later show leaves the dialog where the user moved it.
void ExtractDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    look::CenterOnOwner(this);
}

bool ExtractDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the folder list goes into the folder; it must not reach the default button.
    if (watched == folders_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With no current row this is -1, which EnterFolderRow ignores; the key is still
            // swallowed, so Enter in the list cannot start an extraction.
            EnterFolderRow(folders_->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ExtractDialog::Command(int commandId) {
    switch (commandId) {
        case id::ExtractButton:
            Extract();
            break;
        case id::SourceFolderButton:
            // Nothing happens when the archive's folder no longer exists: GoToFolder refuses it
            // and the browser stays put.
            GoToFolder(util::PathFolder(archivePath_));
            break;
        case id::NewFolderButton:
            NewFolder();
            break;
        case id::DidCancel:
            reject();
            break;
        default:
            break;
    }
}

// Checks the folder, records the folder and options, checks the selection, and only then updates
// the history and closes. Either error leaves the dialog open for another try.
void ExtractDialog::Extract() {
    std::string target = FieldText();
    if (!util::DirectoryExists(target)) {
        look::ShowError(this, util::Fill(tr("Error accessing: \n\"%1\".\n "), {target}), true);
        return;
    }
    // Set before the selection check, so that KeepExtractChoice saves the folder and options even
    // if that check fails and the user gives up.
    choice_.keep = true;
    choice_.extractFolder = target;
    // The saved folder has no trailing separator, unlike `target`; the constructor appends one
    // again when it loads the value.
    util::StripTrailingSeparators(choice_.extractFolder);
    const std::array<QAbstractButton*, 5> checks = {selected_, all_, overwrite_, folderNames_,
                                                    checkOut_};
    for (size_t i = 0; i < checks.size(); ++i) choice_.options[i] = checks[i]->isChecked();
    const bool selectedOnly = choice_.options[state::kSelectedFiles] != 0;
    if (selectedOnly && selectedCount_ == 0) {
        look::ShowError(this, util::BytesOf(tr("\nNo files selected.")), true);
        return;
    }
    // The separator must come before the history entry is made: ChooseHistoryEntry takes
    // PathFolder of the entry, which without it would name the parent.
    util::AppendSeparator(target, kPathBuffer);
    AddExtractFolder(target);
    // Read after AddExtractFolder, so the new target is already in the first slot.
    choice_.history = SavedExtractFolders();
    choice_.accepted = true;
    choice_.selectedOnly = selectedOnly;
    choice_.checkOut = checkOut_->isChecked();
    choice_.target = target;
    reject();
}

void ExtractDialog::NewFolder() {
    std::string folder = current_;
    // current_ is empty when neither folder tried by the constructor could be entered.
    if (folder.empty()) return;
    if (RunNewFolderDialog(this, folder, archivePath_) != id::NewFolderCreated) return;
    GoToFolder(folder);
    // GoToFolder has put its own form of the path in the field, or left the field alone if it
    // failed; this shows the new folder in both cases.
    SetFieldText(folder);
}

// Moves the browser to the chosen entry. By now the combo box has put the entry's text in the
// field, so for a folder that is gone the browser's folder is written back before the error
// appears.
void ExtractDialog::ChooseHistoryEntry(int index) {
    if (index < 0 || index >= field_->count()) return;
    const std::string text = BytesOfItem(field_->itemData(index, kBytesRole));
    const std::string folder = util::PathFolder(text);
    if (util::DirectoryExists(folder)) {
        GoToFolder(folder);
        return;
    }
    SyncFromFolderList();
    look::ShowError(this, util::Fill(tr("Error accessing \n\"%1\".\n "), {text}), true);
}

// Enters `folder`, or returns false with the browser, list and field untouched.
bool ExtractDialog::GoToFolder(const std::string& folder) {
    if (!util::DirectoryExists(folder)) return false;
    current_ = folder;
    // Stripping first leaves one separator at the end however many came in. EnterFolderRow joins
    // names straight onto current_ and relies on it.
    util::StripTrailingSeparators(current_);
    util::AppendSeparator(current_);
    FillFolderList();
    // Needed explicitly, because FillFolderList keeps the list from sending the signal that would
    // do it.
    SyncFromFolderList();
    return true;
}

// Goes by the row's bytes, not its shown text. A row out of range is ignored.
void ExtractDialog::EnterFolderRow(int row) {
    if (row < 0 || row >= folders_->count()) return;
    const std::string name = BytesOfItem(folders_->item(row)->data(kBytesRole));
    std::string target;
    if (name == kUp) {
        target = current_;
        // PathFolder of a path that ends in a separator would not climb, so it goes first:
        // "/srv/data/" becomes "/srv/data", whose folder is "/srv".
        util::StripTrailingSeparators(target);
        target = util::PathFolder(target);
    } else {
        target = current_ + name;
    }
    GoToFolder(target);
}

// Replaces whatever the field holds, including a path the user typed.
void ExtractDialog::SyncFromFolderList() {
    SetFieldText(current_);
    holder_->setText(util::DisplayText(current_));
}

void ExtractDialog::FillFolderList() {
    // clear() can change the current row, and currentRowChanged would then call SyncFromFolderList
    // in the middle of the refill.
    const QSignalBlocker block(folders_);
    folders_->clear();
    std::vector<std::string> names;
    // The root has nothing above it, so it gets no ".." row.
    if (current_ != util::BootDriveRoot()) names.push_back(kUp);
    for (std::string& name : platform::SubFolders(current_)) names.push_back(std::move(name));
    for (const std::string& name : names) {
        // The constructor appends the item to the list, which owns it and deletes it on clear().
        auto* item = new QListWidgetItem(util::DisplayText(name), folders_);
        item->setData(kBytesRole, Bytes(name));
    }
}

// Builds the list from its arguments alone, without widgets. The home folder comes first, then the
// root, then removable media in the order given.
std::vector<Place> PickablePlaces(const std::string& home,
                                  const std::vector<platform::Volume>& volumes) {
    std::vector<Place> places;
    // Skips an empty folder, such as an unknown home, and one already listed, so the first entry
    // for a folder keeps its text.
    auto add = [&places](const std::string& text, const std::string& folder) {
        if (folder.empty()) return;
        for (const Place& p : places)
            if (p.folder == folder) return;
        places.push_back({text, folder});
    };
    std::string homeFolder = home;
    util::StripTrailingSeparators(homeFolder);
    add(homeFolder, homeFolder);
    add(util::BootDriveRoot(), util::BootDriveRoot());
    // Removable media: what the desktop mounts for a user, under /media/USER/LABEL or
    // /run/media/USER/LABEL. The system's own mounts (/boot, /var, ...) are not offered.
    for (const platform::Volume& v : volumes) {
        // rfind with position 0 is a prefix test. The closing slash matters: "/media/USER/DISK"
        // passes, "/media" and "/mediastore" do not.
        const bool removable =
            v.root.rfind("/media/", 0) == 0 || v.root.rfind("/run/media/", 0) == 0;
        if (removable) add(v.label.empty() ? v.root : v.label, v.root);
    }
    return places;
}

void ExtractDialog::FillPlaces() {
    for (const Place& place : PickablePlaces(platform::HomeFolder(), platform::MountedVolumes()))
        places_->addItem(util::DisplayText(place.text), Bytes(place.folder));
}

// Puts `path` at the top of the history. An equal entry is removed first, so a folder used again
// moves up instead of appearing twice.
void ExtractDialog::AddExtractFolder(std::string& path) {
    if (path.empty()) return;
    const QByteArray bytes = Bytes(path);
    // Runs backwards because removeItem shifts the later items down, and a forward loop would skip
    // one.
    for (int i = field_->count() - 1; i >= 0; --i)
        if (field_->itemData(i, kBytesRole).toByteArray() == bytes) field_->removeItem(i);
    // The list changes under the field: keep what the field shows.
    const QString shown = field_->currentText();
    // A full combo box ignores insertItem, so there is room for one more during the insertion:
    // nine entries become ten, then the one at index 9, the oldest, goes.
    field_->setMaxCount(kHistorySize + 1);
    field_->insertItem(0, util::DisplayText(path), bytes);
    while (field_->count() > kHistorySize) field_->removeItem(kHistorySize);
    field_->setMaxCount(kHistorySize);
    // Restoring the same text also keeps it equal to fieldShown_, so FieldText still returns the
    // exact bytes.
    field_->setEditText(shown);
}

// Loads from the last slot to the first, since each entry goes on top: with "/a/" in slot 0 and
// "/b/" in slot 1, "/b/" is added first and "/a/" ends above it. Empty slots are skipped.
void ExtractDialog::LoadExtractFolders(const std::array<std::string, 9>& history) {
    for (int i = kHistorySize - 1; i >= 0; --i) {
        std::string slot = history[static_cast<size_t>(i)];
        AddExtractFolder(slot);
    }
}

// Slots beyond the last item are empty strings, which LoadExtractFolders passes over next time.
std::array<std::string, 9> ExtractDialog::SavedExtractFolders() const {
    std::array<std::string, 9> history;
    for (int i = 0; i < kHistorySize; ++i)
        history[static_cast<size_t>(i)] =
            i < field_->count() ? BytesOfItem(field_->itemData(i, kBytesRole)) : std::string();
    return history;
}

std::vector<std::string> ExtractDialog::HistoryItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < field_->count(); ++i)
        items.push_back(BytesOfItem(field_->itemData(i, kBytesRole)));
    return items;
}

// Finds the bytes behind the field's text. Text still as SetFieldText left it gives the stored
// bytes; text equal to a history item gives that item's bytes; anything else was typed and is
// converted. Converting first would lose the bytes of a path that does not survive being shown.
std::string ExtractDialog::FieldText() const {
    const QString text = field_->currentText();
    if (text == fieldShown_) return fieldBytes_;
    const int limit = field_->lineEdit()->maxLength();
    for (int i = 0; i < field_->count(); ++i) {
        const QString item = field_->itemText(i);
        // The second comparison catches a history path that the line edit cut at its maximum
        // length; the full path is returned.
        if (text == item || text == item.left(limit))
            return BytesOfItem(field_->itemData(i, kBytesRole));
    }
    return util::BytesOf(text);
}

void ExtractDialog::SetFieldText(const std::string& text) {
    field_->setEditText(util::DisplayText(text));
    fieldBytes_ = text;
    // Read back from the field, not taken from DisplayText: the line edit may have cut the text,
    // and FieldText compares with what is really there.
    fieldShown_ = field_->currentText();
}

// Gives the bytes of the rows from top to bottom, with ".." first except at the root.
std::vector<std::string> ExtractDialog::FolderRows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < folders_->count(); ++i)
        rows.push_back(BytesOfItem(folders_->item(i)->data(kBytesRole)));
    return rows;
}

}  // namespace dialogs
