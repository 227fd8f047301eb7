// Extraction of the selected or of all members: as many members per UnZip run as fit a
// budget of argument bytes, in the container's order, every member checked against the
// destination before its run. Each run writes into a staging folder of its own inside the
// destination; its files are then moved into place. With Overwrite off, the files that were
// there already are kept, and one question at the end settles their new copies.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/job.h"
#include "engine/member_split.h"
#include "engine/progress.h"
#include "unzip/entry_record.h"
#include "unzip/member_layout.h"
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
    // For the progress bar: where the archive's members lie (finished), and beside each of
    // `members` its index there. Without them the status line's count is all there is.
    std::shared_ptr<const unzip::MemberLayout> layout;
    std::vector<uint32_t> memberIndex;
    std::chrono::milliseconds progressEvery = ProgressMeter::kEvery;
    // Without a password the members go to several runs at once, each into a staging folder
    // of its own, as many as `split` allows on `cpus` processors (0: this machine's); the
    // runs' boxes and moves follow in the runs' order, as if they had run one by one.
    SplitLimits split;
    unsigned cpus = 0;
    // What each member of the layout costs to write: its length (the compressed size when
    // larger). Without it the compressed sizes of the layout stand for it.
    std::vector<uint64_t> work;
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
