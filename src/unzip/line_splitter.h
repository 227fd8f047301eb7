// Cuts a child's output into whole lines as it arrives: a read may end in the middle of a
// line, and a last line may lack its line feed. Listing lines are rewritten on the way.
#pragma once

#include <functional>
#include <string>

namespace unzip {

// How captured lines are rewritten: the host's listing layouts become the short (Mode 1)
// or verbose (Mode 2) layout the parsers read.
enum class LineDialect { None, ShortListing, VerboseListing };

class LineSplitter {
  public:
    using LineFn = std::function<void(std::string&& line)>;
    LineSplitter(LineDialect dialect, LineFn line) : dialect_(dialect), line_(std::move(line)) {}

    void Add(const char* data, size_t size);
    // The rest after the last line feed, if any.
    void Finish();

  private:
    void Emit(std::string&& line);
    LineDialect dialect_;
    LineFn line_;
    std::string pending_;
};

}  // namespace unzip
