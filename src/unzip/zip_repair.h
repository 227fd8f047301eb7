// Info-ZIP Zip's repair (`zip -FF`) and join (`zip -s 0`) of archives UnZip cannot read:
// the argument lists, the reading of what zip says, and the run. Zip asks questions on
// its standard input and, at its end, asks them again without end: a run gets the answer
// to the one question a repair may ask, and is stopped when zip asks for a part it cannot
// find, or when it outlives its time.
#pragma once

#include <string>
#include <string_view>

#include "unzip/runner.h"

namespace unzip {

// True when an executable `zip` is on PATH.
bool FindZip();

// zip -FF ARCHIVE --out COPY: a copy rebuilt from the local headers zip finds.
Args RepairArgs(const std::string& archivePath, const std::string& copyPath);
// zip -s 0 ARCHIVE --out JOINED: the parts of a split set as one archive.
Args JoinArgs(const std::string& lastPartPath, const std::string& joinedPath);
// What a repair reads on its standard input: "yes, it is a single-disk archive".
inline constexpr std::string_view kRepairAnswers = "y\n";

// What zip's lines (standard output and error in one stream) say.
class ZipOutputReader {
  public:
    void Line(std::string_view line);
    // What waits after the last line feed: a question ends without one.
    void Pending(std::string_view text);

    int Copied() const { return copied_; }  // members zip copied (" copying: NAME  (N bytes)")
    // Zip looked for a part of a split set it could not find, and asks where it is.
    bool AskedForPart() const { return askedForPart_; }
    const std::string& MissingPart() const { return missingPart_; }  // its name, as zip gave it
    const std::string& LastWords() const { return lastWords_; }      // zip's last line of its own

  private:
    int copied_ = 0;
    bool askedForPart_ = false;
    bool partNext_ = false;  // the line after "Could not find:" names the part
    std::string missingPart_;
    std::string lastWords_;
};

struct ZipRun {
    RunResult result;
    bool timedOut = false;      // stopped after its time ran out
    bool askedForPart = false;  // stopped while it asked for a missing part
    int copied = 0;
    std::string missingPart;
    std::string lastWords;
};

// Runs zip with `args`, `answers` on its standard input, until it ends, asks for a missing
// part, or `limitMs` passes; a stop of `children` (Escape) ends it too.
ZipRun RunZip(platform::ChildSet& children, const Args& args, std::string_view answers, int limitMs,
              RunTags tags, const Report& report);

// "Cannot start zip" with the system's reason.
std::string ZipStartFailedText(const char* tag, int rc);

}  // namespace unzip
