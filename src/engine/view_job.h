// Viewing: one member extracted alone into an empty private folder of the working folder;
// the one file UnZip writes there is the copy the editor opens, whatever separators the
// member's name holds.
#pragma once

#include <string>

#include "engine/job.h"
#include "util/code_pages.h"

namespace engine {

struct ViewInput {
    std::string archivePath;
    std::string memberPath;
    std::string viewFolder;  // the private folder for the copy, ending in '/'
    util::CodePage codePage = util::kDefaultCodePage;  // how a name that is not UTF-8 reads
    std::string password;  // kept for the archive: UnZip's first question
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
