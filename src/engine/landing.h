// Where an extraction without the window puts an archive's members: decided from the
// listing before anything is written. One top-level item lands as it is; several get a
// new folder named after the archive. A name that is taken is never merged into or
// replaced: the item takes the next free numbered name beside it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// When the members get a folder of their own.
enum class Subfolder {
    Auto,    // only when the archive holds more than one top-level item
    Always,  // a new folder even for a single item
    Never,   // every top-level item straight into the target folder
};

// One name in the target folder: what it is called inside the archive (or, for the new
// folder, the archive's name without its extension) and the free name it gets there.
struct LandingItem {
    std::string wanted;
    std::string name;
    bool folder = false;
};

struct Landing {
    bool newFolder = false;          // the members go into `items.front()`, a new folder
    std::vector<LandingItem> items;  // the new folder, or each top-level item
};

// The top-level items of the members' paths, in the order they first appear: "a/b" and
// "a/" give the folder "a", "x.txt" the file "x.txt". Leading "/" and "./" are dropped, as
// UnZip drops them. Fed a listing's paths as they arrive, so a long listing costs no pause.
class TopLevelScan {
  public:
    void Add(std::string_view path);
    const std::vector<LandingItem>& Items() const { return items_; }

  private:
    std::vector<LandingItem> items_;
    std::unordered_map<std::string, size_t> seen_;
    size_t last_ = 0;  // the item of the path before: members of one folder come together
};
std::vector<LandingItem> TopLevelItems(const std::vector<std::string_view>& members);
// The archive's file name without its last extension ("report.v2.zip" gives "report.v2");
// a name without one, or with only a leading dot, stays whole.
std::string FolderNameOf(const std::string& archiveFileName);
// Where the members land in a folder whose names `taken` knows. Each free name is chosen
// as the move will choose it (util::NumberedName), and also never repeats a name this
// landing gave before.
Landing DecideLanding(const std::vector<std::string_view>& members,
                      const std::string& archiveFileName, Subfolder mode,
                      const std::function<bool(const std::string& name)>& taken);
// The same from the top-level items a scan found.
Landing DecideLanding(std::vector<LandingItem> tops, const std::string& archiveFileName,
                      Subfolder mode, const std::function<bool(const std::string& name)>& taken);

}  // namespace engine
