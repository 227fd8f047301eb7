// The Extract dialog: target folder, its history of nine and the options. It starts from
// the values it is given and returns what the user chose; the window keeps what is to be
// kept and starts the extraction.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/settings.h"

class QWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QCheckBox;
class QPushButton;

namespace dialogs {

// What the dialog starts from.
struct ExtractValues {
    std::string extractFolder;  // the Extract-to field's first text
    std::array<std::string, 9> history{};
    std::array<int32_t, 5> options{};  // the five check marks, in state::ExtractOption order
    std::string archivePath;           // "Source folder" goes to its folder
};
ExtractValues ExtractValuesOf(const state::Settings& settings, const std::string& archivePath);

struct ExtractChoice {
    bool accepted = false;  // Extract was pressed with a usable folder
    bool selectedOnly = false;
    bool checkOut = false;  // open the folder in the file manager
    std::string target;     // the folder, with a trailing '/'
    // Extract pressed on an existing folder keeps the folder and the check marks for the
    // next time, also when the dialog then stays open ("No files selected").
    bool keep = false;
    std::string extractFolder;
    std::array<int32_t, 5> options{};
    // An accepted choice also keeps the Extract-to history.
    std::array<std::string, 9> history{};
};
// Puts what the choice keeps into the settings.
void KeepExtractChoice(const ExtractChoice& choice, state::Settings& settings);

// `selectedCount`: how many members are selected (none: "No files selected").
ExtractChoice ShowExtractDialog(QWidget* owner, const std::string& startFolder,
                                const ExtractValues& values, unsigned selectedCount);

// Opens `path` in the desktop's file manager; removes its trailing separators in place
// (it is ExtractTarget itself). A missing folder is reported, owned by `owner`.
void CheckOutFolder(QWidget* owner, std::string& path);

// One entry of the place list that stands for the drive list: what it shows and the
// folder it goes to.
struct Place {
    std::string text;
    std::string folder;
};
// The places a user picks from: the home folder, the root, then the removable media
// mounted under /media and /run/media, by label where they have one; each folder once.
std::vector<Place> PickablePlaces(const std::string& home,
                                  const std::vector<platform::Volume>& volumes);

class ExtractDialog : public QDialog {
    Q_OBJECT
  public:
    ExtractDialog(QWidget* owner, const std::string& startFolder, const ExtractValues& values);

    void SetSelectedCount(unsigned count) { selectedCount_ = count; }
    const ExtractChoice& Choice() const { return choice_; }

    // The buttons' commands: 160 (Extract), 173 (Source folder), 268 (New folder), 2.
    void Command(int commandId);
    // The Extract-to history entry at `index` chosen from the drop-down list.
    void ChooseHistoryEntry(int index);
    // Switches the browser to `folder`; false when it names no folder.
    bool GoToFolder(const std::string& folder);
    // Goes into the folder of row `row` of the folder list ("..": one up).
    void EnterFolderRow(int row);

    // The Extract-to history (combo box 161).
    void AddExtractFolder(std::string& path);
    void LoadExtractFolders(const std::array<std::string, 9>& history);
    std::array<std::string, 9> SavedExtractFolders() const;
    std::vector<std::string> HistoryItems() const;

    // What the Extract-to field holds, as bytes.
    std::string FieldText() const;
    void SetFieldText(const std::string& text);
    // The folder the browser shows (the holder 171), with a trailing '/'.
    const std::string& CurrentFolder() const { return current_; }
    // The names the folder list shows, in order.
    std::vector<std::string> FolderRows() const;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Extract();
    void NewFolder();
    void SyncFromFolderList();
    void FillFolderList();
    void FillPlaces();

    QComboBox* field_ = nullptr;
    QLabel* holder_ = nullptr;
    QListWidget* folders_ = nullptr;
    QComboBox* places_ = nullptr;
    QRadioButton* selected_ = nullptr;
    QRadioButton* all_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    QCheckBox* folderNames_ = nullptr;
    QCheckBox* checkOut_ = nullptr;

    std::string archivePath_;
    std::string current_;
    // The bytes the program last put into the field and the text the field then showed,
    // so a path that is not valid UTF-8, or longer than the field, is read back whole.
    std::string fieldBytes_;
    QString fieldShown_;
    bool placed_ = false;
    unsigned selectedCount_ = 0;
    ExtractChoice choice_;
};

}  // namespace dialogs
