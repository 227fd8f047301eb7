/*
 * Builds the boxes and texts as plain values and shows nothing itself, so a caller can still add
 * an offer or more text before showing them.
 */
#include "engine/messages.h"

#include "unzip/exit_messages.h"
#include "util/text.h"
#include "util/translation.h"

namespace engine {

Message ErrorMessage(const std::string& text, bool tone) {
    Message m;
    m.caption = util::ProgramName;
    m.text = text;
    m.severity = Severity::Error;
    m.tone = tone;
    return m;
}

std::string AccessErrorText(const std::string& folder) {
    //: A box's text; %1 is the folder an extraction could not open or make.
    return util::Fill(
        QCoreApplication::translate("engine::Messages", "Error accessing: \n\"%1\"\n "), {folder});
}

// Code 0 is not filtered out here: OpenRun asks for this box only after a nonzero exit.
Message ExitMessage(const std::string& archivePath, unsigned exitCode) {
    Message m;
    m.caption = util::ProgramName;
    m.text = unzip::UnzipExitText(archivePath, exitCode);
    m.severity = Severity::Notice;
    m.alarm = true;
    return m;
}

}  // namespace engine
