// Opening an archive: UnZip's listing, comment and totals runs, all started at once. The
// listing is the check that UnZip can read the archive: its exit code and messages decide,
// and a refusal is the first and only thing the user sees. The totals run reads the same
// directory and prints one line, so when it ends cleanly the records, read from the
// listing's pipe as UnZip writes them, start to reach the sink in batches before the
// listing has ended.
#pragma once

#include <chrono>
#include <string>

#include "engine/job.h"
#include "engine/progress.h"

namespace engine {

struct OpenInput {
    std::string archivePath;
    int listingMode = 1;  // 1 short listing, 0 verbose
    bool readComment = true;
    std::string commentFile;  // the comment's file, opened in the editor when not empty
    std::string totalsFile;   // the totals run's list file
    // Records go to the window in batches of this many, whole blocks of the member list's.
    size_t batchSize = 4 * unzip::kRecordBlock;
    // An open that takes longer than this shows a bar: the records received against the
    // totals run's count, at most every `progressEvery`.
    std::chrono::milliseconds progressAfter{500};
    std::chrono::milliseconds progressEvery = ProgressMeter::kEvery;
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
