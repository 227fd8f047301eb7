// Extraction of the selected or of all members: as many members per UnZip run as fit a
// budget of argument bytes, in the container's order, every member checked against the
// destination before its run. Each run writes into a staging folder of its own inside the
// destination; its files are then moved into place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/job.h"
#include "unzip/entry_record.h"
#include "util/code_pages.h"

namespace engine {

struct ExtractInput {
    std::string archivePath;
    std::string destination;  // as chosen, ending in '/'
    bool overwrite = false;
    bool folderNames = true;
    bool all = false;                                  // every member of the archive
    unzip::MemberList members;                         // member paths, in the container's order
    size_t argBudget = 256 * 1024;                     // bytes of member arguments per run
    std::string viewCopy;                              // the view copy, removed first
    util::CodePage codePage = util::kDefaultCodePage;  // how names that are not UTF-8 read
    std::string password;  // kept for the archive: UnZip's first question
    uint64_t bytes = 0;    // the members' uncompressed size, checked against the free space
};

class ExtractJob : public Job {
  public:
    explicit ExtractJob(ExtractInput input) : in_(std::move(input)) {}
    ~ExtractJob() override;
    JobResult Run(JobContext& context) override;

  private:
    ExtractInput in_;
};

// "  N files extracted to => "target"" (one file: "file").
std::string ExtractedCountText(int count, const std::string& target);
std::string ExtractingText(const std::string& member);
// A status text of work that was stopped: "  Stopped: ...".
std::string StoppedText(const std::string& statusText);
// UnZip asked for one member's password more often than it ever does, and was stopped.
std::string EndlessPasswordText(const std::string& member);
// The runs' member lists: consecutive members whose escaped arguments fit `budget` bytes
// together (a member alone over the budget gets a run of its own).
std::vector<std::vector<std::string>> SplitIntoRuns(const std::vector<std::string>& members,
                                                    size_t budget);

}  // namespace engine
