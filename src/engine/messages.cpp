#include "engine/messages.h"

#include "platform/box_style.h"
#include "unzip/exit_messages.h"
#include "util/text.h"

namespace engine {

Message ErrorMessage(const std::string& text, bool tone) {
    Message m;
    m.caption = util::ProgramName;
    m.text = text;
    m.style = platform::MbErrorBox;
    m.tone = tone;
    return m;
}

Message ExitMessage(const std::string& archivePath, unsigned exitCode) {
    Message m;
    m.caption = util::ProgramName;
    m.text = unzip::UnzipExitText(archivePath, exitCode);
    m.style = platform::MbMoveable | platform::MbOk;
    m.alarm = true;
    return m;
}

}  // namespace engine
