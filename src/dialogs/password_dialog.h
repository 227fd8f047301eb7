// The Password dialog: asks for the password of an encrypted archive (or of one of its
// members) in a masked field, and hands back what was typed.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "util/code_pages.h"

class QLabel;
class QLineEdit;

namespace dialogs {

// What the dialog asks: the password of `archive`, or of its member `member` (as UnZip
// named it, read in `codePage`; empty for the archive as a whole); `wrong`: the last
// password given was wrong.
struct PasswordQuestion {
    std::string archive;
    std::string member;
    bool wrong = false;
    util::CodePage codePage = util::kDefaultCodePage;
};

class PasswordDialog : public QDialog {
    Q_OBJECT
  public:
    PasswordDialog(QWidget* owner, const PasswordQuestion& question);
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
std::optional<std::string> AskPassword(QWidget* owner, const PasswordQuestion& question);

}  // namespace dialogs
