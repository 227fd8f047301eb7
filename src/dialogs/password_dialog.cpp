/*
 * Asks for a password in a masked field and hands the typed bytes to the caller. Accept turns the
 * field's text into UTF-8, has unzip::PasswordProblem judge it and stores it in password_ before
 * the dialog ends; an empty or refused entry leaves the dialog open. AskPassword runs the dialog
 * and then collects the bytes with TakePassword, or returns nothing if it was not accepted.
 */
#include "dialogs/password_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "control_ids/control_ids.h"
#include "look/dialog_look.h"
#include "look/error_box.h"
#include "unzip/password_prompt.h"
#include "util/display_text.h"

namespace dialogs {

namespace {

using id::ObjectId;

// Overwrites a QString's characters in place before it is released.
void WipeText(QString& text) {
    text.fill(QChar(u'\0'));
    text.clear();
}

}  // namespace

PasswordDialog::PasswordDialog(QWidget* owner, const PasswordQuestion& question) : QDialog(owner) {
    setObjectName(ObjectId(id::PasswordDialog));
    setWindowTitle(tr("Password"));
    setAccessibleName(tr("Password"));
    look::ApplyDialogFont(this);

    QString text;
    if (question.wrong) text += tr("The password was wrong.\n");
    // Each part fills its own placeholder before it is joined on, so a "%1" inside an archive name
    // is not replaced by the member's name. After a wrong try for x.txt in a.zip the label has
    // five lines: the wrong-password note, "Password for", "a.zip", "member" and "x.txt", both
    // names in quotes.
    text += tr("Password for\n\"%1\"").arg(util::DisplayText(question.archive));
    // The member's letters as the member list shows them, in the archive's code page.
    if (!question.member.empty())
        text += tr("\nmember\n\"%1\"")
                    .arg(util::VisibleText(util::NameLetters(question.member, question.codePage)));
    text_ = new QLabel(text, this);
    text_->setObjectName(ObjectId(id::PasswordText));
    // A QLabel otherwise guesses the format, and a name containing tags such as "<b>" could be
    // drawn as rich text instead of being shown letter by letter.
    text_->setTextFormat(Qt::PlainText);
    text_->setAccessibleName(text);
    field_ = new QLineEdit(this);
    field_->setObjectName(ObjectId(id::PasswordField));
    field_->setEchoMode(QLineEdit::Password);
    field_->setAccessibleName(tr("Password"));
    // The typed characters stay out of the clipboard, the input method's memory and any
    // menu that could copy them.
    field_->setContextMenuPolicy(Qt::NoContextMenu);
    field_->setAttribute(Qt::WA_InputMethodEnabled, false);
    text_->setBuddy(field_);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(ObjectId(id::DidOk));
    ok->setAccessibleName(tr("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(ObjectId(id::DidCancel));
    cancel->setAccessibleName(tr("Cancel"));
    cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(field_);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { Command(id::DidOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command(id::DidCancel); });
    look::TrimSystemMenu(this);
    field_->setFocus();
}

PasswordDialog::~PasswordDialog() {
    // Matters when OK was accepted but TakePassword was not called, since password_ then still
    // holds the bytes.
    unzip::Wipe(password_);
    QString left = field_->text();
    WipeText(left);
    field_->clear();
}

void PasswordDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    look::CenterOnOwner(this);
    field_->setFocus();
}

void PasswordDialog::Command(int commandId) {
    if (commandId == id::DidOk)
        Accept();
    else if (commandId == id::DidCancel)
        reject();
}

void PasswordDialog::Accept() {
    QString typed = field_->text();
    // The password is UTF-8 whatever the archive's code page is; question.codePage only affects
    // how the member's name is shown.
    QByteArray bytes = typed.toUtf8();
    std::string password(bytes.constData(), static_cast<size_t>(bytes.size()));
    bytes.fill('\0');  // its own buffer: overwritten in place
    WipeText(typed);
    if (password.empty()) return;  // an empty answer would mean "skip" to UnZip
    // A refused entry shows its reason and empties the field, so the password has to be typed
    // again in full. password_ is not touched on this path.
    if (const auto problem = unzip::PasswordProblem(password)) {
        unzip::Wipe(password);
        look::ShowError(this, *problem, true);
        field_->clear();
        field_->setFocus();
        return;
    }
    unzip::Wipe(password_);
    // Copied, and the source wiped: a moved short string would keep its bytes.
    password_ = password;
    unzip::Wipe(password);
    field_->clear();
    accept();
}

std::string PasswordDialog::TakePassword() {
    // Copied and then wiped, not moved, for the same short-string reason as in Accept.
    std::string out = password_;
    unzip::Wipe(password_);
    return out;
}

std::optional<std::string> AskPassword(QWidget* owner, const PasswordQuestion& question) {
    PasswordDialog dialog(owner, question);
    // Accept turns back an empty entry, so a returned password has at least one byte, and Cancel
    // is told apart by nullopt.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.TakePassword();
}

}  // namespace dialogs
