// Opening an archive: UnZip's probe, comment, listing and totals runs, all started at once.
// The listing is read from its pipe as UnZip writes it and reaches the sink in batches,
// but only once the probe has accepted the archive: a probe failure is the first and only
// thing the user sees.
#pragma once

#include <string>

#include "engine/job.h"

namespace engine {

struct OpenInput {
    std::string archivePath;
    int listingMode = 1;  // 1 short listing, 0 verbose
    bool readComment = true;
    std::string commentFile;  // the comment's file, opened in the editor when not empty
    std::string totalsFile;   // the totals run's list file
    size_t batchSize = 500;
};

class OpenJob : public Job {
  public:
    explicit OpenJob(OpenInput input) : in_(std::move(input)) {}
    JobResult Run(JobContext& context) override;
    bool IsListing() const override { return true; }

  private:
    OpenInput in_;
};

// "  Stopped: N files listed": what a stopped listing leaves in the status line.
std::string ListingStoppedText(int entries);

}  // namespace engine
