/*
 * Calls desktop::MessageBox and checks both what the box shows and what it answers, on the
 * offscreen screen and through a recorder. The on-screen call blocks in the box's own event loop,
 * so each such test starts a 10 ms timer first, and its callback runs inside that loop. The
 * callback finds the open box as the active modal widget, reads it into locals captured by
 * reference and then ends it by a key, a click or CloseModalWindow(). A RecorderScope holding
 * nullptr lets the real box appear, while one holding a Recorder makes the call return without a
 * box.
 */
#include "desktop/message_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "desktop/application.h"
#include "desktop/box_style.h"
#include "platform/recorder.h"

using desktop::Answer;
using desktop::BoxButtons;
using desktop::BoxIcon;
using desktop::BoxModality;
using desktop::BoxStyle;
using desktop::DefaultButton;

namespace {

// What the real box showed, read while it was open.
struct Seen {
    // Stays false when the call returns without a visible QMessageBox having been found, which
    // tells the defaults below apart from values that were read.
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::WindowModality modality = Qt::NonModal;
    QString text;
};

// Shows the box on the (offscreen) screen, reads it and then presses `key`, or clicks
// `click` when one is given.
std::pair<Seen, Answer> ShowAndPress(QWidget* owner, const BoxStyle& style, Qt::Key key,
                                     QMessageBox::StandardButton click) {
    // Has to live until MessageBox() returns: with no recorder in place the box really opens.
    const platform::RecorderScope screen(nullptr);
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null both when nothing is modal and when the modal widget is of another
        // type, so one test covers both. In either case the timer simply tries again at its next
        // tick.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // Stopped before the press, so that no later tick reads or presses a second time.
        poll.stop();
        seen.shown = true;
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // Turns the button pointer into its enum value, which the table can compare; a button that
        // is not a standard one would give NoButton.
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.modality = box->windowModality();
        seen.text = box->text();
        // A click takes precedence over the key, so the rows that click carry Qt::Key_unknown as a
        // filler.
        if (click != QMessageBox::NoButton) {
            box->button(click)->click();
        } else {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // Sent straight to the box, so the press does not depend on which widget has the
            // keyboard focus. The dialog itself turns Enter into its default button and Escape
            // into its escape button.
            QApplication::sendEvent(box, &press);
        }
    });
    // Must start before the next call, which does not return until the callback has answered the
    // box.
    poll.start(10);
    const Answer answer = desktop::MessageBox(owner, "Corvane", "\nA box.\n ", style);
    return {seen, answer};
}

}  // namespace

// The screen's box has the icon, the buttons, the default button and the modality the style
// names, and returns the button pressed.
TEST(MessageBoxOnScreen, ShowsWhatTheStyleSaysAndReturnsThePressedButton) {
    QWidget owner;
    owner.show();
    // With the default on the second button, Enter has to answer Cancel here and No below. A box
    // that ignored the style and kept its first button as default would answer Ok or Yes and fail.
    const BoxStyle warningCancel{BoxIcon::Warning, BoxButtons::OkCancel, DefaultButton::Second};
    const BoxStyle infoNo{BoxIcon::Information, BoxButtons::YesNo, DefaultButton::Second,
                          BoxModality::Application};
    using B = QMessageBox;
    // Each row gives the style and the press, then what the box must show and answer. The question
    // rows separate the ways to answer: with Yes as the default, Enter gives Yes, but Escape gives
    // No. The notice has a single button, so Escape answers Ok there.
    const struct {
        const char* what;
        BoxStyle style;
        bool owned;
        Qt::Key key;
        B::StandardButton click;
        B::Icon icon;
        B::StandardButtons buttons;
        B::StandardButton defaultButton;
        Qt::WindowModality modality;
        Answer answer;
    } cases[] = {
        {"error box", desktop::kErrorBox, true, Qt::Key_Return, B::NoButton, B::Critical, B::Ok,
         B::Ok, Qt::WindowModal, Answer::Ok},
        // Without an owner window there is nothing of its own to block.
        {"unowned error box", desktop::kErrorBox, false, Qt::Key_Return, B::NoButton, B::Critical,
         B::Ok, B::Ok, Qt::ApplicationModal, Answer::Ok},
        {"start failure", desktop::kAppModalErrorBox, true, Qt::Key_Return, B::NoButton,
         B::Critical, B::Ok, B::Ok, Qt::ApplicationModal, Answer::Ok},
        {"notice", desktop::kNoticeBox, true, Qt::Key_Escape, B::NoButton, B::NoIcon, B::Ok, B::Ok,
         Qt::WindowModal, Answer::Ok},
        {"question, Enter", desktop::kYesNoQuestion, true, Qt::Key_Return, B::NoButton, B::Question,
         B::Yes | B::No, B::Yes, Qt::WindowModal, Answer::Yes},
        {"question, No clicked", desktop::kYesNoQuestion, true, Qt::Key_unknown, B::No, B::Question,
         B::Yes | B::No, B::Yes, Qt::WindowModal, Answer::No},
        {"question, Escape", desktop::kYesNoQuestion, true, Qt::Key_Escape, B::NoButton,
         B::Question, B::Yes | B::No, B::Yes, Qt::WindowModal, Answer::No},
        {"OK and Cancel, Cancel default", warningCancel, true, Qt::Key_Return, B::NoButton,
         B::Warning, B::Ok | B::Cancel, B::Cancel, Qt::WindowModal, Answer::Cancel},
        {"OK and Cancel, OK clicked", warningCancel, true, Qt::Key_unknown, B::Ok, B::Warning,
         B::Ok | B::Cancel, B::Cancel, Qt::WindowModal, Answer::Ok},
        {"Yes and No, No default", infoNo, true, Qt::Key_Return, B::NoButton, B::Information,
         B::Yes | B::No, B::No, Qt::ApplicationModal, Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [seen, answer] =
            ShowAndPress(c.owned ? &owner : nullptr, c.style, c.key, c.click);
        // Ends the test at once, because the remaining fields would only hold their initial
        // values.
        ASSERT_TRUE(seen.shown);
        // The line breaks and the blank at the end are part of the text and must arrive unchanged.
        EXPECT_EQ(seen.text, "\nA box.\n ");
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.modality, c.modality);
        EXPECT_EQ(answer, c.answer);
    }
}

// A box of buttons of its own shows them left to right as given, each read aloud by its text;
// Enter presses the default, Escape the escape button, and a click the one clicked.
TEST(MessageBoxOnScreen, ButtonsOfItsOwnKeepTheirOrderDefaultAndEscape) {
    QWidget owner;
    owner.show();
    // The two numbers are zero-based places in the list of texts, the default button first and the
    // escape button second. Here both are 2, so Enter and Escape answer alike; the next set, with
    // 0 and 2, tells them apart, as Enter returns 0 and Escape returns 2.
    const desktop::OwnButtons leaveByDefault{{"Keep both", "Replace", "Leave"}, 2, 2};
    const desktop::OwnButtons firstByDefault{{"Keep both", "Replace", "Leave"}, 0, 2};
    const struct {
        const char* what;
        desktop::OwnButtons buttons;
        Qt::Key key;
        const char* click;
        int pressed;
    } cases[] = {
        {"Enter", leaveByDefault, Qt::Key_Return, nullptr, 2},
        {"Escape", leaveByDefault, Qt::Key_Escape, nullptr, 2},
        {"Replace clicked", leaveByDefault, Qt::Key_unknown, "Replace", 1},
        {"Enter, first by default", firstByDefault, Qt::Key_Return, nullptr, 0},
        {"Escape, first by default", firstByDefault, Qt::Key_Escape, nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::RecorderScope screen(nullptr);
        bool shown = false;
        std::vector<std::string> labels, names;
        QString defaultText, escapeText, details;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            poll.stop();
            shown = true;
            icon = box->icon();
            details = box->detailedText();
            // The box's own buttons and Show Details, by their place from left to right.
            std::vector<QAbstractButton*> buttons;
            // Buttons with texts of their own have the action role, and so does the Show Details
            // button that Qt adds.
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::ActionRole) buttons.push_back(b);
            // The order in which buttons() returns them need not be the order on screen, so they
            // are sorted by their x position. mapTo() puts these positions into the box's
            // coordinates, which keeps them comparable whatever the direct parent of a button is.
            std::sort(buttons.begin(), buttons.end(), [box](QWidget* a, QWidget* b) {
                return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
            });
            for (QAbstractButton* b : buttons) {
                labels.push_back(b->text().toStdString());
                // The name that a screen reader would get for the button.
                names.push_back(QAccessible::queryAccessibleInterface(b)
                                    ->text(QAccessible::Name)
                                    .toStdString());
                // Clicking inside the loop does not cut the reading short. The box ends its event
                // loop only after this callback returns, so with Replace clicked at place 1, Leave
                // and Show Details are still read.
                if (c.click && b->text() == c.click) b->click();
            }
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
            // The rows with a click have answered the box in the loop above; a key as well would
            // be a second press.
            if (c.click == nullptr) {
                QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
                QApplication::sendEvent(box, &press);
            }
        });
        poll.start(10);
        // This form of the call returns the place of the pressed button in the list instead of an
        // Answer. The last argument becomes the box's detailed text.
        const int pressed = desktop::MessageBox(&owner, "Corvane", "\nWhich?\n ",
                                                desktop::kChoiceBox, c.buttons, "a.txt\nb.txt\n");
        ASSERT_TRUE(shown);
        // The three given texts and then Show Details, which the detailed text brings along, make
        // four labels with that one furthest right. The spoken names equal the labels because none
        // of these texts has an ampersand.
        std::vector<std::string> all = c.buttons.texts;
        all.push_back("Show Details...");
        EXPECT_EQ(labels, all);
        EXPECT_EQ(names, all);
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(details, "a.txt\nb.txt\n");
        EXPECT_EQ(defaultText.toStdString(), c.buttons.texts[c.buttons.defaultIndex]);
        EXPECT_EQ(escapeText.toStdString(), c.buttons.texts[c.buttons.escapeIndex]);
        EXPECT_EQ(pressed, c.pressed);
    }
}

// A terminate signal closes the box that waits, which answers as Escape does; with no box
// waiting the call does nothing.
TEST(MessageBoxOnScreen, ClosingTheWaitingBoxAnswersAsEscape) {
    QWidget owner;
    owner.show();
    const platform::RecorderScope screen(nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        // Called from within the box's event loop, while MessageBox() below is still waiting.
        desktop::CloseModalWindow();
    });
    poll.start(10);
    const int pressed = desktop::MessageBox(&owner, "Corvane", "\nWhich?\n ", desktop::kChoiceBox,
                                            {{"Keep both", "Replace", "Leave"}, 0, 2}, "");
    // Place 2 is the escape button; the default is place 0, so the answer cannot have come from
    // the default.
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // No modal window is left at this point, and the ordinary owner window must not be closed in
    // its place.
    desktop::CloseModalWindow();
    EXPECT_TRUE(owner.isVisible());
}

// Under a recorder nothing is shown (the call would wait for a click): the box is recorded
// and gets its default button.
TEST(MessageBoxOnScreen, ARecorderTakesTheBoxInsteadOfTheScreen) {
    platform::Recorder rec;
    // Declared after the recorder, so the scope ends before the recorder it points to is
    // destroyed.
    const platform::RecorderScope recording(&rec);
    const BoxStyle infoNo{BoxIcon::Information, BoxButtons::YesNo, DefaultButton::Second};
    // No timer is needed because the call returns at once. The second of Yes and No is the
    // default, hence No.
    EXPECT_EQ(desktop::MessageBox(nullptr, "Corvane", "Sure?", infoNo, "the list"), Answer::No);
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Corvane");
    EXPECT_EQ(boxes[0].text, "Sure?");
    EXPECT_EQ(boxes[0].style, infoNo);
    EXPECT_EQ(boxes[0].answer, Answer::No);
    EXPECT_EQ(boxes[0].details, "the list");
}

// An offer's box: its extra button reads its label (also aloud), a click on it answers
// Action; Cancel, Escape and Enter decline. The recorder keeps the label and gives Action
// only to a box that has the button.
TEST(MessageBoxOnScreen, AnOfferHasItsOwnButtonBesideCancel) {
    QWidget owner;
    owner.show();
    // Only the click may answer Action. Enter gives Cancel, so the extra button is not the default
    // even though it is the offer.
    const struct {
        const char* what;
        bool clickAction;
        Qt::Key key;
        Answer answer;
    } cases[] = {
        {"taken", true, Qt::Key_unknown, Answer::Action},
        {"Escape", false, Qt::Key_Escape, Answer::Cancel},
        {"Enter", false, Qt::Key_Return, Answer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::RecorderScope screen(nullptr);
        QString label, spoken;
        QMessageBox::StandardButtons buttons;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            poll.stop();
            // The extra button has no standard value, so this set is expected to hold Cancel
            // alone.
            buttons = box->standardButtons();
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::ActionRole) {
                    label = b->text();
                    // Differs from the label: the ampersand marks the shortcut letter and is not
                    // spoken, so "&Repair a copy" is read as "Repair a copy".
                    spoken = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
                    if (c.clickAction) b->click();
                }
            if (!c.clickAction) {
                QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
                QApplication::sendEvent(box, &press);
            }
        });
        poll.start(10);
        EXPECT_EQ(desktop::MessageBox(&owner, "Corvane", "\nDamaged.\n ", desktop::kOfferBox,
                                      std::string(), "&Repair a copy"),
                  c.answer);
        EXPECT_EQ(label, "&Repair a copy");
        EXPECT_EQ(spoken, "Repair a copy");
        EXPECT_EQ(buttons, QMessageBox::Cancel);
    }
    platform::Recorder rec;
    const platform::RecorderScope recording(&rec);
    // Action is queued twice, but only the first box below has the extra button. The error box
    // must answer Ok although an Action is waiting for it.
    rec.QueueAnswer(Answer::Action);
    rec.QueueAnswer(Answer::Action);
    EXPECT_EQ(
        desktop::MessageBox(nullptr, "Corvane", "a", desktop::kOfferBox, std::string(), "&Join"),
        Answer::Action);
    EXPECT_EQ(desktop::MessageBox(nullptr, "Corvane", "b", desktop::kErrorBox), Answer::Ok);
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].action, "&Join");
    EXPECT_TRUE(boxes[1].action.empty());
}
