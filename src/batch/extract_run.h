// One archive extracted without the main window: the listing the window would make, the
// landing rule over it, the free-space check, then the window's own extraction job into a
// private folder inside the target, whose contents move to their free names at the end.
// A cancel removes the private folder, so the target is left as it was.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "batch/batch_view.h"
#include "batch/exit_status.h"
#include "engine/landing.h"
#include "util/code_pages.h"

namespace engine {
class RunOwner;
}

namespace batch {

struct ExtractRequest {
    std::string archive;       // as the user named it
    std::string targetFolder;  // empty: the folder that holds the archive
    engine::Subfolder subfolder = engine::Subfolder::Auto;
    util::CodePage codePage = util::kDefaultCodePage;  // how names that are not UTF-8 read
    std::string listFolder;                            // a private folder for UnZip's list files
};

struct ExtractOutcome {
    ExitStatus status = ExitStatus::NothingDone;
    bool cancelled = false;
    std::vector<std::string> placed;  // full paths of what landed in the target
};

// Runs the jobs on `owner` (idle), waiting in a local event loop; the view sees it all.
ExtractOutcome ExtractArchive(engine::RunOwner& owner, const ExtractRequest& request,
                              BatchView& view);

// Every archive after the other, each with its own target as `targetOf` gives it, until
// one is cancelled. The worst status counts.
struct BatchRequest {
    std::vector<std::string> archives;
    std::string targetFolder;  // empty: each archive's own folder
    engine::Subfolder subfolder = engine::Subfolder::Auto;
    std::map<std::string, util::CodePage> codePages;  // remembered for archives, by path
    std::string listFolder;
};
ExitStatus ExtractArchives(engine::RunOwner& owner, const BatchRequest& request, BatchView& view);

}  // namespace batch
