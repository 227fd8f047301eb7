// The Mode page of the Options notebook: the listing mode and the optional columns.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace options {

// The columns and the mode the page shows, and what "Change" hands back.
struct ModeChoice {
    std::array<int32_t, 8> columnVisible{};  // Method, Size, Ratio, Date, Time, CRC-32, EAs, ACLs
    int32_t listingMode = 1;                 // 1: Mode 1, 0: Mode 2
};
using ModeChanged = std::function<void(const ModeChoice&)>;

// The page starts from `start`; each "Change" hands the boxes to `changed`.
QWidget* ModePage(QWidget* notebook, const ModeChoice& start, ModeChanged changed);

}  // namespace options
