// The Password dialog as a screen reader reads it: the question with the archive and the
// member as the member list shows them, the field's name but never what was typed, and
// the buttons; what OK hands back, once.
#include "dialogs/password_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "control_ids/control_ids.h"
#include "support/test_support.h"

using ts::WithoutMnemonic;
#include "util/code_pages.h"

namespace {

std::string Utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

std::string Read(QObject* o, QAccessible::Text t) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? Utf8(i->text(t)) : "(no accessible interface)";
}

class PasswordDialogTest : public ts::WindowTest {};

TEST_F(PasswordDialogTest, AScreenReaderReadsTheQuestionAndNeverThePassword) {
    struct Case {
        dialogs::PasswordQuestion question;
        std::string shown;  // the question's text, read as it shows
    };
    const Case cases[] = {
        // Markup in a path is text.
        {{"/zips/<b>bold <img src=\"x\">.zip", "", false, util::kDefaultCodePage},
         "Password for\n\"/zips/<b>bold <img src=\"x\">.zip\""},
        // A right-to-left override in a member's name is drawn as its mark, not obeyed.
        {{"/zips/a.zip", "d/photo\xe2\x80\xaegpj.exe", true, util::kDefaultCodePage},
         "The password was wrong.\nPassword for\n\"/zips/a.zip\"\nmember\n\"d/photo\xe2\x97\x82"
         "gpj.exe\""},
        // The member as UnZip names it, read in the archive's code page (866); the archive's
        // path is bytes of this system (ISO-8859-1 here).
        {{"/zips/caf\xe9.zip", "\xc5\xd3\xbf\xf3\xd1\xd4.txt", false, util::CodePage::Dos866},
         "Password for\n\"/zips/caf\xc3\xa9.zip\"\nmember\n\"Привет.txt\""},
    };
    const std::string secret = "Qx7-typed-secret";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        dialogs::PasswordDialog dialog(Client(), c.question);
        dialog.show();
        ts::ProcessEvents(20);
        EXPECT_EQ(Read(&dialog, QAccessible::Name), "Password");
        EXPECT_EQ(Utf8(dialog.windowTitle()), "Password");
        QLabel* text = dialog.Text();
        EXPECT_EQ(text->textFormat(), Qt::PlainText);
        EXPECT_EQ(Utf8(text->text()), c.shown);
        EXPECT_EQ(Read(text, QAccessible::Name), c.shown);
        // Every label and button is read as the text it shows.
        for (QLabel* l : dialog.findChildren<QLabel*>())
            EXPECT_EQ(Read(l, QAccessible::Name), Utf8(l->text()));
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            EXPECT_EQ(Read(b, QAccessible::Name), WithoutMnemonic(b->text()));
        auto* ok = dialog.findChild<QPushButton*>(id::ObjectId(id::DidOk));
        auto* cancel = dialog.findChild<QPushButton*>(id::ObjectId(id::DidCancel));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(Read(ok, QAccessible::Name), "OK");
        EXPECT_EQ(Read(cancel, QAccessible::Name), "Cancel");

        // The field is named, masked, and its value read as the masked letters only.
        QLineEdit* field = dialog.Field();
        EXPECT_EQ(Read(field, QAccessible::Name), "Password");
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        EXPECT_EQ(field->contextMenuPolicy(), Qt::NoContextMenu);
        field->setText(QString::fromStdString(secret));
        const std::string value = Read(field, QAccessible::Value);
        EXPECT_FALSE(value.empty());
        EXPECT_EQ(value.find(secret), std::string::npos) << value;
        EXPECT_EQ(value.find("typed"), std::string::npos) << value;

        // OK hands the bytes back once and leaves no copy in the field.
        dialog.Command(id::DidOk);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_EQ(dialog.TakePassword(), secret);
        EXPECT_EQ(dialog.TakePassword(), "");
        EXPECT_TRUE(rec.Boxes().empty());
    }
}

}  // namespace
