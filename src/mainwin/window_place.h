// The frame's place as the profile keeps it: laid over the frame after the settings are
// read, and taken from it before they are written.
#pragma once

#include "state/profile_blocks.h"
#include "state/settings_file.h"

class QWidget;

namespace mainwin {

// Places (and maximizes) `frame` as the profile recorded; a record that is missing or not
// a sane place leaves the frame where it is.
void RestoreFramePlace(QWidget* frame, const state::ProfileRead& read,
                       const state::Settings& settings);
// The frame's place record, and its restore rectangle into the settings' frame words.
state::SavedPlace FramePlaceRecord(QWidget* frame, state::Settings& settings);

}  // namespace mainwin
