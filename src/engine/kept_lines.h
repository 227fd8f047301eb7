// What an extraction run wrote, kept until its turn comes when several runs go at once:
// every line but a clean member's, which matters only as the member UnZip went on to (the
// last one before another line, or at the end) and as a count. Lines come on the run's own
// thread; Written() may be read from any.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "unzip/extract_lines.h"

namespace engine {

class KeptLines {
  public:
    struct Kept {
        int filesBefore = 0;  // clean files written before this line, their lines dropped
        std::string line;
        bool hasLine = true;  // false: only the files at the end
    };
    void Line(std::string_view line) {
        const auto member = unzip::ParseExtractLine(line);
        if (member && !member->badCrc) {
            if (pendingKnown_ && !pendingFolder_) ++files_;
            pending_.assign(line);
            pendingKnown_ = true;
            pendingFolder_ = member->folder;
            if (!member->folder) written_.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        Flush();
        kept_.push_back({files_, std::string(line)});
        files_ = 0;
    }
    // The run has ended.
    std::vector<Kept> Take() {
        Flush();
        if (files_ > 0) kept_.push_back({files_, {}, false});
        files_ = 0;
        return std::move(kept_);
    }
    int Written() const { return written_.load(std::memory_order_relaxed); }

  private:
    void Flush() {
        if (!pendingKnown_) return;
        kept_.push_back({files_, pending_});
        files_ = 0;
        pendingKnown_ = false;
    }
    std::vector<Kept> kept_;
    std::string pending_;
    bool pendingKnown_ = false;
    bool pendingFolder_ = false;
    int files_ = 0;
    std::atomic<int> written_{0};  // files written so far, for the status line meanwhile
};

}  // namespace engine
