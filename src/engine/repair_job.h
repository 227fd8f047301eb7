// Making an archive UnZip can read out of one it cannot: a repaired copy of a damaged
// archive (zip -FF), or the parts of a split set joined into one (zip -s 0, or the
// byte-split parts put back together). The original is only read; the job's result names
// the copy, which the window then opens like any archive.
#pragma once

#include <string>
#include <vector>

#include "engine/job.h"

namespace engine {

enum class RepairWork {
    Repair,        // zip -FF
    JoinSpanned,   // zip -s 0 of a set made by zip -s
    JoinNumbered,  // name.zip.001, .002, ... one after another
};

struct RepairInput {
    RepairWork work = RepairWork::Repair;
    std::string archivePath;           // the archive, the set's last part, or the part opened
    std::string copyPath;              // the copy to make (a free name)
    std::vector<std::string> parts;    // JoinNumbered: every part, in order
    std::vector<std::string> missing;  // JoinNumbered: the names of the parts not found
    int limitMs = 0;                   // zip's time; 0: by the archive's size
};

class RepairJob : public Job {
  public:
    explicit RepairJob(RepairInput input) : in_(std::move(input)) {}
    JobResult Run(JobContext& context) override;

  private:
    JobResult RunZipWork(JobContext& context);
    JobResult Concatenate(JobContext& context);
    RepairInput in_;
};

// "name (repaired).zip" beside the archive when its folder can be written, else in
// `workDir`; a numbered name when that is taken.
std::string RepairedCopyPath(const std::string& archivePath, const std::string& workDir);
// `fileName` in `workDir`, or a numbered name when that is taken.
std::string JoinedCopyPath(const std::string& fileName, const std::string& workDir);
// The time zip may take over an archive of `bytes`: minutes, more for a larger one.
int ZipTimeLimitMs(int64_t bytes);
// The time zip may take for `in`: its own limit, else by what zip reads (a repair the
// archive, a join every part of the set).
int ZipTimeLimitMs(const RepairInput& in);

// The box that names the parts of a byte-split file that are not there.
std::string MissingPartsText(const std::string& opened, const std::vector<std::string>& missing);
// The box that says zip is needed for `what` ("repair", "join"), when it is not installed.
std::string ZipNeededText();

}  // namespace engine
