// The commands of the popup menu. The values are the menu items' ids, which the items carry
// as their data.
#pragma once

namespace mainwin {

enum class Command {
    OpenZipfile = 101,
    Options = 102,
    Extract = 103,
    View = 24,
    SortMenu = 154,
    SortName = 155,
    SortLength = 156,
    SortDateTime = 157,
    RecallMenu = 126,
    RecallFirst = 600,  // the nine recall items, 600 to 608
    RecallLast = 608,
    CodePageMenu = 700,
    CodePageFirst = 701,  // one item per code page, in the menu's order, 701 to 710
    CodePageLast = 710,
    // The items after the code pages.
    Find = 720,
    Test = 721,
};

// The recall item `index` (0 to 8).
constexpr Command RecallItem(int index) {
    return static_cast<Command>(static_cast<int>(Command::RecallFirst) + index);
}
// The recall index of a command, -1 when it is no recall item.
constexpr int RecallIndex(Command command) {
    const int v = static_cast<int>(command);
    return v >= static_cast<int>(Command::RecallFirst) && v <= static_cast<int>(Command::RecallLast)
               ? v - static_cast<int>(Command::RecallFirst)
               : -1;
}

// The code page item `index` (the page's place in the menu).
constexpr Command CodePageItem(int index) {
    return static_cast<Command>(static_cast<int>(Command::CodePageFirst) + index);
}
// The code page index of a command, -1 when it is no code page item.
constexpr int CodePageIndex(Command command) {
    const int v = static_cast<int>(command);
    return v >= static_cast<int>(Command::CodePageFirst) &&
                   v <= static_cast<int>(Command::CodePageLast)
               ? v - static_cast<int>(Command::CodePageFirst)
               : -1;
}

}  // namespace mainwin
