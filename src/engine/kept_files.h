// Files an extraction kept because they were in the destination already (Overwrite off):
// the one question of what becomes of their new copies, and the answer carried out.
#pragma once

#include <string>
#include <vector>

#include "engine/job.h"
#include "platform/box_style.h"
#include "platform/staging.h"

namespace engine {

// What becomes of the new copies, in the order of the box's buttons.
enum class KeptChoice { KeepBoth, Replace, Leave };

// The box: how many files were kept in `destination`, the first ten by name, and all of
// them under Show Details.
Message KeptFilesMessage(const std::vector<std::string>& kept, const std::string& destination);
// "Keep both", "Replace" and "Leave", which is the default and Escape's button.
platform::OwnButtons KeptFilesButtons();
// A file of the extraction that did not reach its place: a folder there, a failed move, or
// a link or file where one of its folders should be.
std::string PlacementRefusalText(const platform::Refusal& refusal, const std::string& destination);

// Asks once about every file `staged` kept, unless there is none or the job is stopping
// (then the new copies are dropped), and carries the choice out; what it cannot do is shown.
// Returns how many new copies were dropped: those files were not extracted.
size_t SettleKeptFiles(JobContext& ctx, platform::StagedDestination& staged,
                       const std::string& destination);

}  // namespace engine
