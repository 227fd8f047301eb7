/*
 * Shows modal boxes and sounds tones, or hands them to the active recorder instead. Each public
 * function asks for the recorder first and, when there is one, returns without touching a widget.
 * Otherwise SetUp prepares what both kinds of box share, and ShowBox or ShowOwnBox adds the
 * buttons and runs the box. exec() spins an event loop of its own, so the caller waits for the
 * answer while timers and other events still run.
 */
#include "desktop/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "platform/recorder.h"
#include "util/display_text.h"

namespace desktop {

namespace {

// The switch has no default label, so a compiler that warns about unhandled enumerators points
// here when BoxIcon grows.
QMessageBox::Icon IconFor(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Error:
            return QMessageBox::Critical;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonOf(Answer answer) {
    switch (answer) {
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        case Answer::Ok:
            break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons ButtonsOf(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case BoxButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case BoxButtons::Own:  // given beside the style; shown alone, a box keeps OK
        case BoxButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// exec() gives the pressed standard button's value as an int. Qt finds the button for Escape by
// its role, so closing an OK/Cancel box arrives here as Cancel and closing a Yes/No box as No.
Answer AnswerOf(int pressed) {
    switch (pressed) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}

// What every box shows, whatever its buttons.
void SetUp(QMessageBox& box, const std::string& caption, const std::string& text,
           const BoxStyle& style, const std::string& details) {
    // Plain text before any text: the box shows names and UnZip's output, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconFor(style.icon));
    box.setWindowTitle(util::DisplayText(caption));
    box.setText(util::DisplayLines(text));
    box.setAccessibleName(util::DisplayText(caption));
    // The detailed text is a plain-text editor, scrollable, never markup.
    if (!details.empty()) box.setDetailedText(util::DisplayLines(details));
    // A box without an owner window has nothing of its own to block: it blocks them all.
    const bool ownerOnly = style.modality == BoxModality::Owner && box.parentWidget() != nullptr;
    // Qt applies a modality only when it is set before the box is shown, so this belongs here and
    // not after exec().
    box.setWindowModality(ownerOnly ? Qt::WindowModal : Qt::ApplicationModal);
}

Answer ShowBox(Window* owner, const std::string& caption, const std::string& text,
               const BoxStyle& style, const std::string& details) {
    QMessageBox box(owner);
    SetUp(box, caption, text, style, details);
    box.setStandardButtons(ButtonsOf(style.buttons));
    // The default is looked up among the buttons the box already has, so it must follow
    // setStandardButtons.
    box.setDefaultButton(ButtonOf(platform::DefaultAnswer(style)));
    return AnswerOf(box.exec());
}

// The buttons carry no standard value, so the result of exec() cannot tell them apart; the pressed
// one is found by its pointer, and its place in `pushed` equals its place in buttons.texts.
int ShowOwnBox(Window* owner, const std::string& caption, const std::string& text,
               const BoxStyle& style, const OwnButtons& buttons, const std::string& details) {
    QMessageBox box(owner);
    SetUp(box, caption, text, style, details);
    std::vector<QPushButton*> pushed;
    // One role for all of them keeps them in the order given.
    for (const std::string& label : buttons.texts)
        pushed.push_back(box.addButton(util::DisplayText(label), QMessageBox::ActionRole));
    // An index outside the list, such as -1 or 3 with three buttons, is passed over, and Qt's own
    // choice of default or escape button stands.
    const auto valid = [&](int i) { return i >= 0 && static_cast<size_t>(i) < pushed.size(); };
    if (valid(buttons.defaultIndex)) box.setDefaultButton(pushed[buttons.defaultIndex]);
    // Several buttons of the same ActionRole give Qt no role to pick an escape button by, so it
    // has to be named for Escape to close the box.
    if (valid(buttons.escapeIndex)) box.setEscapeButton(pushed[buttons.escapeIndex]);
    box.exec();
    for (size_t i = 0; i < pushed.size(); ++i)
        if (box.clickedButton() == pushed[i]) return static_cast<int>(i);
    // Reached when the clicked button is none of ours. The index goes back as given, even one that
    // names no button.
    return buttons.escapeIndex;
}

}  // namespace

Answer MessageBox(Window* owner, const std::string& caption, const std::string& text,
                  const BoxStyle& style, const std::string& details) {
    // The recorder gets the caller's strings before any conversion for display, and its return
    // value stands in for the user's answer.
    if (auto* rec = platform::ActiveRecorder())
        return rec->RecordBox(caption, text, style, details);
    return ShowBox(owner, caption, text, style, details);
}

int MessageBox(Window* owner, const std::string& caption, const std::string& text,
               const BoxStyle& style, const OwnButtons& buttons, const std::string& details) {
    if (auto* rec = platform::ActiveRecorder())
        return rec->RecordOwnBox(caption, text, style, buttons, details);
    return ShowOwnBox(owner, caption, text, style, buttons, details);
}

void AlertTone() {
    // Both numbers reach only the recorded event: QApplication::beep() takes no pitch or length.
    constexpr int kHz = 1750, kMs = 100;
    if (auto* rec = platform::ActiveRecorder()) {
        platform::Event e;
        e.kind = platform::EventKind::Beep;
        e.text = std::to_string(kHz) + "," + std::to_string(kMs);
        rec->Record(e);
        return;
    }
    QApplication::beep();
}

void WarningAlarm() {
    if (auto* rec = platform::ActiveRecorder()) {
        platform::Event e;
        e.kind = platform::EventKind::Alarm;
        e.text = "warning";
        rec->Record(e);
        return;
    }
    QApplication::beep();
}

}  // namespace desktop
