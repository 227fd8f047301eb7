/*
 * Extracts dragged members into a folder made for the drag and works out which top-level entries
 * to hand over. Run clears and remakes the folder, lets an ExtractJob fill it under the same
 * context, and removes it again unless the extraction succeeded. DragOutTopEntries compares the
 * member names with what is on disk in such a folder.
 */
#include "engine/drag_out_job.h"

#include <unordered_set>

#include "engine/extract_job.h"
#include "engine/messages.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "unzip/password_prompt.h"
#include "util/paths.h"

namespace engine {

DragOutJob::~DragOutJob() {
    unzip::Wipe(in_.password);
}

JobResult DragOutJob::Run(JobContext& ctx) {
    JobResult result;
    std::string dir = in_.folder;
    util::StripTrailingSeparators(dir);
    // The folder of the last drag goes with this one.
    platform::RemoveTree(dir);
    // Mode 0700 gives access to the folder's owner alone.
    if (platform::MakeDirectory(dir, 0700) != 0) {
        ctx.Show(ErrorMessage(AccessErrorText(dir), true));
        return result;
    }
    ExtractInput in;
    in.archivePath = in_.archivePath;
    in.destination = in_.folder;
    in.overwrite = false;
    // Members keep their folders, so the first component of a member's path is what appears at the
    // top of the folder, as DragOutTopEntries expects.
    in.folderNames = true;
    in.members = in_.members;
    in.all = in_.all;
    in.viewCopy = in_.viewCopy;
    in.codePage = in_.codePage;
    in.password = in_.password;
    in.layout = in_.layout;
    in.memberIndex = in_.memberIndex;
    in.work = in_.work;
    ExtractJob extract(std::move(in));
    const JobResult done = extract.Run(ctx);
    result.stopped = done.stopped;
    result.extracted = done.extracted;
    // A drop gets all it asked for or nothing: half an extraction is no drag.
    result.ok = done.ok && done.extracted > 0;
    if (!result.ok) platform::RemoveTree(dir);
    return result;
}

std::vector<std::string> DragOutTopEntries(const std::string& folder,
                                           const std::vector<std::string>& members,
                                           util::CodePage page) {
    std::string dir = folder;
    util::StripTrailingSeparators(dir);
    const std::vector<std::string> entries = platform::FolderEntries(dir);
    std::unordered_set<std::string> present(entries.begin(), entries.end());
    std::vector<std::string> out;
    std::unordered_set<std::string> taken;
    for (const std::string& m : members) {
        // "docs/a.txt" and "docs/b.txt" both give "docs", listed once at its first place; a name
        // without '/' is taken whole, because substr with npos runs to the end.
        const std::string component = m.substr(0, m.find('/'));
        if (component.empty()) continue;
        const std::string top = util::DiskNameOf(component, page).name;
        if (top.empty() || !present.count(top) || !taken.insert(top).second) continue;
        out.push_back(top);
    }
    // Entries on disk that no member name led to follow in the order FolderEntries gave them, so
    // none is left out and `taken` prevents repeats.
    for (const std::string& e : entries)
        if (taken.insert(e).second) out.push_back(e);
    return out;
}

}  // namespace engine
