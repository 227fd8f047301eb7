/*
 * Checks how message boxes are described and how a Recorder answers them in place of a user. A box
 * takes the next queued reply of its kind, or its default button once that queue is empty, and is
 * logged with what was shown and what was given back. Standard boxes and boxes with their own
 * buttons draw on separate queues, and Clear empties both along with the log. RecorderScope sets
 * which recorder is active for as long as the scope lives.
 */
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "desktop/box_style.h"

using platform::Answer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::BoxModality;
using platform::BoxStyle;
using platform::DefaultButton;
using platform::Recorder;
using platform::RecorderScope;

namespace {

// Goes through the stream operator, the same text that a failing comparison prints.
std::string Printed(const BoxStyle& style) {
    std::ostringstream out;
    out << style;
    return out.str();
}

}  // namespace

TEST(BoxStyle, TheDefaultButtonGivesItsAnswer) {
    // The default is a position, not an answer, so the same Second means Cancel in one set and No
    // in another. With a single button it falls back to that button.
    const struct {
        BoxButtons buttons;
        DefaultButton which;
        Answer answer;
    } cases[] = {
        {BoxButtons::Ok, DefaultButton::First, Answer::Ok},
        {BoxButtons::Ok, DefaultButton::Second, Answer::Ok},  // there is no second button
        {BoxButtons::OkCancel, DefaultButton::First, Answer::Ok},
        {BoxButtons::OkCancel, DefaultButton::Second, Answer::Cancel},
        {BoxButtons::YesNo, DefaultButton::First, Answer::Yes},
        {BoxButtons::YesNo, DefaultButton::Second, Answer::No},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DefaultAnswer({BoxIcon::None, c.buttons, c.which}), c.answer)
            << BoxStyle{BoxIcon::None, c.buttons, c.which};
}

// A failing comparison of two styles says what each box shows, and two different boxes
// never print alike.
TEST(BoxStyle, PrintsWhatTheBoxShows) {
    // The first button as default goes unmentioned, being the usual case. A second one is named by
    // its label, or by position where the set has no such button, so that this style still differs
    // in print from a plain OK box.
    const std::pair<BoxStyle, std::string> cases[] = {
        {desktop::kErrorBox, "error icon, OK"},
        {desktop::kAppModalErrorBox, "error icon, OK, application-modal"},
        {desktop::kNoticeBox, "no icon, OK"},
        {desktop::kYesNoQuestion, "question icon, Yes and No"},
        {{BoxIcon::Warning, BoxButtons::OkCancel, DefaultButton::Second},
         "warning icon, OK and Cancel, Cancel as default"},
        {{BoxIcon::Information, BoxButtons::YesNo, DefaultButton::Second, BoxModality::Application},
         "information icon, Yes and No, No as default, application-modal"},
        {{BoxIcon::None, BoxButtons::Ok, DefaultButton::Second},
         "no icon, OK, second button as default"},
        {desktop::kChoiceBox, "question icon, buttons of its own"},
    };
    for (const auto& [style, text] : cases) EXPECT_EQ(Printed(style), text);
    // Each style is compared with the others, skipping itself by address. This shows that the
    // comparison tells apart all the styles whose texts differ above.
    for (const auto& a : cases)
        for (const auto& b : cases)
            if (&a != &b) {
                EXPECT_NE(a.first, b.first) << a.second << " / " << b.second;
            }
    // Answers print as bare names, without separators.
    std::ostringstream answers;
    answers << Answer::Ok << Answer::Cancel << Answer::Yes << Answer::No;
    EXPECT_EQ(answers.str(), "OKCancelYesNo");
}

TEST(Recorder, QueuedAnswersGoToTheNextBoxesInOrderThenTheDefaultButton) {
    Recorder rec;
    rec.QueueAnswer(Answer::No);
    rec.QueueAnswer(Answer::Cancel);
    // With the second button as default, the fourth box below must give Cancel though nothing is
    // queued. A recorder that simply took the first button would give OK.
    const BoxStyle okCancelSecond{BoxIcon::Warning, BoxButtons::OkCancel, DefaultButton::Second};
    EXPECT_EQ(rec.RecordBox("C", "first", desktop::kYesNoQuestion), Answer::No);
    EXPECT_EQ(rec.RecordBox("C", "second", okCancelSecond), Answer::Cancel);
    // Both queued answers are used up here, so this box and the two after it get their own
    // defaults: Yes, Cancel and OK.
    EXPECT_EQ(rec.RecordBox("C", "third", desktop::kYesNoQuestion), Answer::Yes);
    EXPECT_EQ(rec.RecordBox("C", "fourth", okCancelSecond, "d"), Answer::Cancel);
    EXPECT_EQ(rec.RecordBox("C", "fifth", desktop::kErrorBox), Answer::Ok);

    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 5u);
    const Answer answers[] = {Answer::No, Answer::Cancel, Answer::Yes, Answer::Cancel, Answer::Ok};
    const BoxStyle styles[] = {desktop::kYesNoQuestion, okCancelSecond, desktop::kYesNoQuestion,
                               okCancelSecond, desktop::kErrorBox};
    // The log keeps the boxes in the order shown, each with the answer it actually gave, whether
    // queued or default.
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].answer, answers[i]) << boxes[i].text;
        EXPECT_EQ(boxes[i].style, styles[i]) << boxes[i].text;
        EXPECT_EQ(boxes[i].caption, "C");
    }
    EXPECT_EQ(boxes[3].details, "d");

    // Clearing drops the answers not yet given.
    rec.QueueAnswer(Answer::No);
    rec.Clear();
    EXPECT_TRUE(rec.Events().empty());
    // The No queued before Clear would have come back here; Yes is the default.
    EXPECT_EQ(rec.RecordBox("C", "after", desktop::kYesNoQuestion), Answer::Yes);
}

// Presses go to boxes of buttons of their own, answers to the others, each in its order.
TEST(Recorder, QueuedPressesGoToBoxesOfTheirOwnButtonsThenTheDefault) {
    Recorder rec;
    rec.QueuePress(0);
    rec.QueuePress(Recorder::kEscape);
    rec.QueueAnswer(Answer::No);
    // Button 1 is the default and button 2 the one that Escape stands for, as indexes into the
    // three texts.
    const platform::OwnButtons own{{"One", "Two", "Three"}, 1, 2};
    // The No was queued after both presses yet goes to the first box, because a standard box does
    // not take from the presses.
    EXPECT_EQ(rec.RecordBox("C", "standard", desktop::kYesNoQuestion), Answer::No);
    EXPECT_EQ(rec.RecordOwnBox("C", "first", desktop::kChoiceBox, own, "d"), 0);
    // A queued kEscape is turned into the box's own escape button, so the caller gets 2 and not
    // the marker.
    EXPECT_EQ(rec.RecordOwnBox("C", "escaped", desktop::kChoiceBox, own), 2);
    EXPECT_EQ(rec.RecordOwnBox("C", "unqueued", desktop::kChoiceBox, own), 1);
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    // A standard box has no pressed index and logs -1; its reply is in the answer field.
    const int pressed[] = {-1, 0, 2, 1};
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].pressed, pressed[i]) << i;
    EXPECT_EQ(boxes[1].own, own);
    EXPECT_EQ(boxes[1].style, desktop::kChoiceBox);
    EXPECT_EQ(boxes[1].details, "d");
    EXPECT_TRUE(boxes[0].own.texts.empty());
    // Without Clear this press would make the next box return 0; afterwards it returns the
    // default, 1.
    rec.QueuePress(0);
    rec.Clear();
    EXPECT_EQ(rec.RecordOwnBox("C", "after", desktop::kChoiceBox, own), 1);
}

TEST(RecorderScope, NestedScopesPutBackWhatWasThereBefore) {
    // The test needs to start with no active recorder, since that is the state it expects back at
    // the end.
    ASSERT_EQ(platform::ActiveRecorder(), nullptr);
    // Declared before the scopes, so that both recorders outlive the scopes that point to them.
    Recorder outer, inner;
    {
        const RecorderScope a(&outer);
        EXPECT_EQ(platform::ActiveRecorder(), &outer);
        {
            const RecorderScope b(&inner);
            EXPECT_EQ(platform::ActiveRecorder(), &inner);
            {
                // A null recorder is allowed and hides the inner one until this scope ends, when
                // the inner one becomes active again.
                const RecorderScope screen(nullptr);
                EXPECT_EQ(platform::ActiveRecorder(), nullptr);
            }
            EXPECT_EQ(platform::ActiveRecorder(), &inner);
        }
        EXPECT_EQ(platform::ActiveRecorder(), &outer);
    }
    EXPECT_EQ(platform::ActiveRecorder(), nullptr);
}
