// The New Folder dialog: makes one folder inside the folder the Extract dialog shows and
// hands its path back.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QGroupBox;

namespace dialogs {

class NewFolderDialog : public QDialog {
    Q_OBJECT
  public:
    // `parentFolder` is where the folder is made; it is also the dialog's title. The base
    // name of `archivePath` is the name the archive button proposes.
    NewFolderDialog(QWidget* owner, const std::string& parentFolder,
                    const std::string& archivePath);

    // The buttons' commands: 172 (archive name), 1 (OK), 2 (Cancel).
    void Command(int commandId);
    // After the result 174: the new folder with a trailing '/'.
    const std::string& NewFolder() const { return newFolder_; }

    QLineEdit* NameField() const { return name_; }
    QPushButton* ZipNameButton() const { return zipName_; }

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void MakeFolder();

    std::string parent_;
    std::string archiveName_;
    std::string newFolder_;
    // The archive's base name the button put into the field and what the field then
    // showed, so an untouched proposal makes the folder of exactly those bytes.
    std::string proposed_;
    QString proposedShown_;
    QLineEdit* name_ = nullptr;
    QPushButton* zipName_ = nullptr;
    bool placed_ = false;
};

// Runs the dialog modally over `owner`. Returns 174 with the new folder (trailing '/') in
// `folder`, else 1 and `folder` unchanged.
int RunNewFolderDialog(QWidget* owner, std::string& folder, const std::string& archivePath);

}  // namespace dialogs
