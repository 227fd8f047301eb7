#include "desktop/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "platform/recorder.h"
#include "util/display_text.h"

namespace desktop {

namespace {

QMessageBox::Icon IconFor(unsigned style) {
    switch (style & 0x00F0) {
        case MbIconQuestion:
            return QMessageBox::Question;
        case MbIconExclamation:
            return QMessageBox::Warning;
        case MbIconAsterisk:
            return QMessageBox::Information;
        case MbIconHand:
            return QMessageBox::Critical;
        default:
            return QMessageBox::NoIcon;
    }
}

int ShowBox(Window* owner, const std::string& caption, const std::string& text, unsigned style,
            const std::string& details) {
    // Plain text before any text: the box shows names and UnZip's output, never markup.
    QMessageBox box(owner);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconFor(style));
    box.setWindowTitle(util::DisplayText(caption));
    box.setText(util::DisplayLines(text));
    box.setAccessibleName(util::DisplayText(caption));
    // The detailed text is a plain-text editor, scrollable, never markup.
    if (!details.empty()) box.setDetailedText(util::DisplayLines(details));
    if (style & MbSystemModal) box.setWindowModality(Qt::ApplicationModal);
    switch (style & 0x000F) {
        case MbYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MbOkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MbidYes;
        case QMessageBox::No:
            return MbidNo;
        case QMessageBox::Cancel:
            return MbidCancel;
        default:
            return MbidOk;
    }
}

}  // namespace

int MessageBox(Window* owner, const std::string& caption, const std::string& text, unsigned style,
               const std::string& details) {
    if (auto* rec = platform::ActiveRecorder())
        return rec->RecordBox(caption, text, style, (style & 0x000F) == MbYesNo ? MbidYes : MbidOk,
                              details);
    return ShowBox(owner, caption, text, style, details);
}

void AlertTone() {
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
