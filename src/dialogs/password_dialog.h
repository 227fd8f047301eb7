// The Password dialog: asks for the password of an encrypted archive (or of one of its
// members) in a masked field, and hands back what was typed.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace dialogs {

class PasswordDialog : public QDialog {
    Q_OBJECT
  public:
    // `member` may be empty (the archive as a whole); `wrong`: the last password was wrong.
    PasswordDialog(QWidget* owner, const std::string& archive, const std::string& member,
                   bool wrong);
    ~PasswordDialog() override;

    // The buttons' commands: 1 (OK), 2 (Cancel).
    void Command(int commandId);
    // After OK: the bytes typed. Taken once; the dialog keeps no copy.
    std::string TakePassword();

    QLabel* Text() const { return text_; }
    QLineEdit* Field() const { return field_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Accept();
    std::string password_;
    QLabel* text_ = nullptr;
    QLineEdit* field_ = nullptr;
    bool placed_ = false;
};

// Runs the dialog modally over `owner`: the password, or nothing after Cancel.
std::optional<std::string> AskPassword(QWidget* owner, const std::string& archive,
                                       const std::string& member, bool wrong);

}  // namespace dialogs
