#include "util/numbers.h"

#include <QLocale>
#include <QStringList>
#include <cstring>
#include <limits>

namespace util {

namespace {

// How a locale groups digits, read once from QLocale so a drawn cell costs no QLocale call.
struct Grouping {
    char separator[8] = {','};  // UTF-8; empty: no grouping
    uint8_t separatorSize = 1;
    uint8_t first = 3;            // digits of the rightmost group
    uint8_t higher = 3;           // digits of every group left of it
    uint8_t least = 1;            // digits beyond the first group a number needs to be grouped
    uint64_t groupedFrom = 1000;  // the smallest number grouped: first + least digits
};

// Written once at start (UseNumberLocale), read from then on.
Grouping g_grouping;

bool Grouped(size_t digits) {
    return g_grouping.separatorSize > 0 && digits >= size_t{g_grouping.first} + g_grouping.least;
}

// Whether the separator goes left of the digit `position` places from the right.
bool GroupStartsAt(size_t position) {
    return position >= g_grouping.first && (position - g_grouping.first) % g_grouping.higher == 0;
}

// Code points, so a locale whose digits lie beyond the BMP still counts one per digit.
size_t Length(const QString& group) {
    return static_cast<size_t>(group.toUcs4().size());
}

// A locale whose numbers cannot be read keeps the comma.
Grouping GroupingOf(const QLocale& chosen) {
    if (chosen.language() == QLocale::C || chosen.language() == QLocale::English) return {};
    QLocale locale = chosen;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString separator = locale.groupSeparator();
    const QByteArray utf8 = separator.toUtf8();
    if (utf8.size() >= static_cast<qsizetype>(sizeof Grouping::separator)) return {};
    if (utf8.isEmpty()) {
        Grouping none;
        none.separatorSize = 0;
        return none;
    }
    // The groups' sizes from the largest number, which has groups left of the first.
    const QStringList groups =
        locale.toString(std::numeric_limits<qulonglong>::max()).split(separator);
    if (groups.size() < 3) return {};
    size_t digits = 0;
    for (const QString& group : groups) digits += Length(group);
    Grouping g;
    std::copy(utf8.begin(), utf8.end(), g.separator);
    g.separatorSize = static_cast<uint8_t>(utf8.size());
    g.first = static_cast<uint8_t>(Length(groups.back()));
    g.higher = static_cast<uint8_t>(Length(groups[groups.size() - 2]));
    // Nothing but its 20 digits between the separators.
    if (digits != 20 || g.first == 0 || g.higher == 0 || g.first > 9 || g.higher > 9) return {};
    // The fewest digits grouped: the smallest power of ten the locale writes with a
    // separator. Only this is read from it, since Qt 6.4 leaves out the leftmost separators
    // of a longer number in such a locale (Spanish 1234.567 instead of 1.234.567).
    qulonglong power = 1;
    for (int count = 1; count <= 19; ++count, power *= 10) {
        if (count > g.first && locale.toString(power).contains(separator)) {
            g.least = static_cast<uint8_t>(count - g.first);
            g.groupedFrom = power;
            return g;
        }
    }
    return {};
}

}  // namespace

void UseNumberLocale(const QLocale& locale) {
    g_grouping = GroupingOf(locale);
}

std::string& GroupDigits(std::string& text) {
    const size_t size = text.size();
    if (!Grouped(size)) return text;
    std::string out;
    out.reserve(size + size / g_grouping.higher * g_grouping.separatorSize);
    for (size_t i = 0; i < size; ++i) {
        if (i > 0 && GroupStartsAt(size - i))
            out.append(g_grouping.separator, g_grouping.separatorSize);
        out += text[i];
    }
    text = std::move(out);
    return text;
}

std::string FormatCount(uint32_t value) {
    return GroupedNumber(value);
}

std::string GroupedNumber(uint64_t value) {
    // Written from the end: 20 digits and 19 separators at most (groups of one).
    char buf[20 + 19 * sizeof g_grouping.separator];
    char* const end = buf + sizeof buf;
    char* at = end;
    const bool grouped = g_grouping.separatorSize > 0 && value >= g_grouping.groupedFrom;
    int left = g_grouping.first;  // digits before the next separator
    for (;;) {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
        if (value == 0) break;
        if (grouped && --left == 0) {
            at -= g_grouping.separatorSize;
            std::memcpy(at, g_grouping.separator, g_grouping.separatorSize);
            left = g_grouping.higher;
        }
    }
    return std::string(at, end);
}

}  // namespace util
