// The frame's place as the profile keeps it: laid over the frame after the settings are
// read, and taken from it before they are written.
#pragma once

#include <optional>
#include <string>

#include "state/profile_blocks.h"
#include "state/settings_file.h"

class QWidget;

namespace mainwin {

// Places (and maximizes) `frame` as the profile recorded; a record that is missing or not
// a sane place leaves the frame where it is.
void RestoreFramePlace(QWidget* frame, const state::ProfileRead& read,
                       const state::Settings& settings);
// The frame's place record, and its restore rectangle into the settings' frame words. Where
// the compositor places windows, the frame's position is unknown: the position of the
// record read at start (`readPlace`, the "Swp" block) and of the frame words is kept, and
// only the size and the state are the frame's.
state::SavedPlace FramePlaceRecord(QWidget* frame, state::Settings& settings,
                                   const std::optional<std::string>& readPlace = {});

}  // namespace mainwin
