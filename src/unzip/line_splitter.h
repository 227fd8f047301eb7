// Cuts a child's output into whole lines as it arrives: a read may end in the middle of a
// line, and a last line may lack its line feed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace unzip {

class LineSplitter {
  public:
    // The line without its line feed; the view lasts until the call returns.
    using LineFn = std::function<void(std::string_view line)>;
    explicit LineSplitter(LineFn line) : line_(std::move(line)) {}

    void Add(const char* data, size_t size);
    // The rest after the last line feed, if any.
    void Finish();
    // What came after the last line feed so far (a question that waits for its answer),
    // and its removal once it has been answered.
    const std::string& Pending() const { return pending_; }
    void DropPending() { pending_.clear(); }

  private:
    LineFn line_;
    std::string pending_;
};

}  // namespace unzip
