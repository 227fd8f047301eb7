// Members dragged out of the list: extracted with their folder names into a private
// folder of the working directory, through the extraction and its guards, so the program
// they are dropped on gets real files. A failed or stopped extraction leaves nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/job.h"
#include "unzip/member_layout.h"
#include "util/code_pages.h"

namespace engine {

// The private folder of drags in the working directory; it goes with the next drag and at
// the end.
inline constexpr char kDragOutFolderName[] = "drag/";

struct DragOutInput {
    std::string archivePath;
    std::string folder;                // the private folder, ending in '/'; made anew
    std::vector<std::string> members;  // member paths, in the container's order
    // The members are every file of the archive: one run without names, since UnZip
    // matches each named member against every entry of the archive.
    bool all = false;
    std::string viewCopy;                              // removed first, as by every extraction
    util::CodePage codePage = util::kDefaultCodePage;  // how names that are not UTF-8 read
    std::string password;  // kept for the archive: UnZip's first question
    // For the progress bar, as the extraction's: where the members lie, and beside each of
    // `members` its index there.
    std::shared_ptr<const unzip::MemberLayout> layout;
    std::vector<uint32_t> memberIndex;
    std::vector<uint64_t> work;  // as ExtractInput's
};

class DragOutJob : public Job {
  public:
    explicit DragOutJob(DragOutInput input) : in_(std::move(input)) {}
    ~DragOutJob() override;
    // ok: at least one member was extracted and nothing failed; `extracted` counts them.
    JobResult Run(JobContext& context) override;

  private:
    DragOutInput in_;
};

// What the drop gets: the folder's top entries (the extracted files and top folders), the
// members' own first (their names on disk as read in `page`), in their order, then any the
// extraction named otherwise.
std::vector<std::string> DragOutTopEntries(const std::string& folder,
                                           const std::vector<std::string>& members,
                                           util::CodePage page = util::kDefaultCodePage);

}  // namespace engine
