// Viewing: one member extracted alone into an empty private folder of the working folder;
// the one file UnZip writes there is the copy the editor opens, whatever separators the
// member's name holds.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/job.h"
#include "engine/progress.h"
#include "unzip/member_layout.h"
#include "util/code_pages.h"

namespace engine {

struct ViewInput {
    std::string archivePath;
    std::string memberPath;
    std::string viewFolder;  // the private folder for the copy, ending in '/'
    util::CodePage codePage = util::kDefaultCodePage;  // how a name that is not UTF-8 reads
    std::string password;  // kept for the archive: UnZip's first question
    // For the progress bar: where the archive's members lie (finished), and the member's
    // index there. Without them no bar shows.
    std::shared_ptr<const unzip::MemberLayout> layout;
    uint32_t memberIndex = 0;
    std::chrono::milliseconds progressEvery = ProgressMeter::kEvery;
};

class ViewJob : public Job {
  public:
    explicit ViewJob(ViewInput input) : in_(std::move(input)) {}
    ~ViewJob() override;
    JobResult Run(JobContext& context) override;

  private:
    ViewInput in_;
};

// Removes the view folder and what it holds (the copy of the last view).
void RemoveViewFolder(const std::string& viewFolder);

}  // namespace engine
