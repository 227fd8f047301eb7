#include "engine/messages.h"

#include "unzip/exit_messages.h"
#include "util/text.h"

namespace engine {

Message ErrorMessage(const std::string& text, bool tone) {
    Message m;
    m.caption = util::ProgramName;
    m.text = text;
    m.severity = Severity::Error;
    m.tone = tone;
    return m;
}

Message ExitMessage(const std::string& archivePath, unsigned exitCode) {
    Message m;
    m.caption = util::ProgramName;
    m.text = unzip::UnzipExitText(archivePath, exitCode);
    m.severity = Severity::Notice;
    m.alarm = true;
    return m;
}

}  // namespace engine
