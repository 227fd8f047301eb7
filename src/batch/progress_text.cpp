/*
 * Turns a progress reading into display strings, and flattens message text to one line. TextsOf
 * builds the figures through AmountText, which follows the reading's unit, and DurationText; a
 * figure that is not known leaves its field at the default.
 */
#include "batch/progress_text.h"

#include <cmath>
#include <cstdio>

#include "engine/space_check.h"
#include "util/numbers.h"
#include "util/translation.h"

namespace batch {

namespace {

// Counts above UINT32_MAX are shown as that maximum, because the cast alone would wrap to a small
// number.
std::string AmountText(const engine::ProgressReading& r, uint64_t amount) {
    if (r.unit == engine::ProgressReading::Unit::Bytes) return engine::SpaceText(amount);
    return util::FormatCount(static_cast<uint32_t>(amount > UINT32_MAX ? UINT32_MAX : amount));
}

}  // namespace

std::string DurationText(double seconds) {
    // Rounding to whole seconds before splitting carries over correctly: 59.6 becomes 60 and
    // prints "1:00". Negative input counts as zero.
    const long long total = seconds <= 0 ? 0 : std::llround(seconds);
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char text[48];
    if (h > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    return text;
}

ProgressTexts TextsOf(const engine::ProgressReading& r) {
    ProgressTexts t;
    // Work beyond the announced total is capped, so the bar and the "of" text never pass it.
    const uint64_t done = r.total > 0 && r.done > r.total ? r.total : r.done;
    if (r.total > 0) {
        // The division truncates, so 2 of 3 gives 666; an ended reading fills the bar even if done
        // fell short of the total.
        t.permille =
            r.ended ? 1000 : static_cast<int>(done * 1000.0 / static_cast<double>(r.total));
        //: How much of an extraction is done; %1 and %2 are amounts, as "12.3 MB of 40.0 MB".
        t.done = util::Fill(QCoreApplication::translate("batch::Progress", "%1 of %2"),
                            {AmountText(r, done), AmountText(r, r.total)});
    } else {
        t.done = AmountText(r, done);
    }
    if (r.rate > 0) {
        const uint64_t perSecond = static_cast<uint64_t>(std::llround(r.rate));
        //: The rate of an extraction; %1 is an amount, as "3.4 MB".
        t.rate = util::Fill(QCoreApplication::translate("batch::Progress", "%1/s"),
                            {AmountText(r, perSecond)});
    }
    if (r.secondsLeft && !r.ended)
        //: The time an extraction still needs; %1 is minutes and seconds, as "0:05".
        t.timeLeft = util::Fill(QCoreApplication::translate("batch::Progress", "%1 left"),
                                {DurationText(*r.secondsLeft)});
    return t;
}

std::string OneLine(const std::string& text) {
    std::string out;
    size_t pos = 0;
    // The <= lets the piece after the last newline through, and an empty text passes once and adds
    // nothing.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        size_t first = pos, last = end;
        while (first < last && (text[first] == ' ' || text[first] == '\t' || text[first] == '\r'))
            ++first;
        while (last > first &&
               (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r'))
            --last;
        // Blank lines are dropped here, so "a \n\n b" becomes "a b" with a single space.
        if (last > first) {
            if (!out.empty()) out += ' ';
            out.append(text, first, last - first);
        }
        pos = end + 1;
    }
    return out;
}

}  // namespace batch
