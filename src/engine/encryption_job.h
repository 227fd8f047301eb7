// The check that refuses View and Extract when the container's first record is encrypted:
// zipinfo's long line for that one member.
#pragma once

#include <string>

#include "engine/job.h"

namespace engine {

struct EncryptionInput {
    std::string archivePath;
    std::string memberPath;  // the container's first record
    std::string listFile;
};

class EncryptionJob : public Job {
  public:
    explicit EncryptionJob(EncryptionInput input) : in_(std::move(input)) {}
    // Done's `encrypted` tells.
    JobResult Run(JobContext& context) override;

  private:
    EncryptionInput in_;
};

}  // namespace engine
