// The one way UnZip is run: argv lists, optional capture of the child's standard output
// into a list file in the working directory, and the platform-error texts with the call
// site's tags. Every failing call shows "\n<Call> <tag>: rc = %u\n " (errno values).
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace unzip {

// The call site's tags: the start message's and the file steps' (DosOpen, DosRead,
// DosWrite, DosClose of the list file).
struct RunTags {
    const char* start;
    const char* file;
};

// How captured lines are rewritten before they reach the list file: the host's listing
// layouts become the short (Mode 1) or verbose (Mode 2) layout the parsers read.
enum class LineDialect { None, ShortListing, VerboseListing };

struct RunResult {
    bool started = false;   // the child was started
    bool waited = false;    // and waited for: termCode and exitCode are valid
    unsigned termCode = 0;  // 0 for a normal end
    unsigned exitCode = 0;
};

// Runs `unzip` with `args` (argv[1..], no quoting). With a non-empty `listFile` the
// child's standard output is captured into it; without one it goes to our own standard
// output. Returns when the child has ended or its start failed.
RunResult UnzipRun(platform::Window* owner, const std::vector<std::string>& args,
                   const std::string& listFile, RunTags tags,
                   LineDialect dialect = LineDialect::None);

// True when UnZip could list the archive ("-l", no capture); reports every other outcome.
bool ProbeArchive(const std::string& archivePath);

}  // namespace unzip
