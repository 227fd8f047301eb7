#include "mainwin/window_place.h"

#include <QWidget>

#include "desktop/screen.h"

namespace mainwin {

namespace {

// Larger than any screen; a saved size beyond it is not a place to restore.
constexpr int kLargestSide = 32767;

bool Sane(const desktop::Place& p) {
    return p.cx > 0 && p.cy > 0 && p.cx <= kLargestSide && p.cy <= kLargestSide &&
           p.x >= -kLargestSide && p.x <= kLargestSide && p.y >= -kLargestSide &&
           p.y <= kLargestSide;
}

desktop::Place ScreenPlace(const state::PlaceRecord& r) {
    const state::PlaceRecord s = state::FlipVertically(r, desktop::ScreenHeight());
    return {s.x, s.y, s.cx, s.cy};
}

state::PlaceRecord RecordOf(const desktop::Place& p) {
    return state::FlipVertically({p.x, p.y, p.cx, p.cy}, desktop::ScreenHeight());
}

// The restore rectangle kept in the frame words, x and y as the signed values they hold.
desktop::Place RestorePlace(const std::array<uint16_t, 6>& w) {
    return ScreenPlace({static_cast<int16_t>(w[0]), static_cast<int16_t>(w[1]), w[2], w[3]});
}

uint16_t Word(int v) {
    return static_cast<uint16_t>(static_cast<int16_t>(v));
}

}  // namespace

void RestoreFramePlace(QWidget* frame, const state::ProfileRead& read,
                       const state::Settings& settings) {
    if (frame == nullptr || !read.readable) return;
    state::SavedPlace swp;
    swp.place = RecordOf(desktop::WindowPlace(frame));
    if (read.place) swp = state::DecodeSwp(*read.place, swp);
    const desktop::Place place = ScreenPlace(swp.place);
    const bool placed = read.place && Sane(place);
    if (placed) desktop::SetWindowPlace(frame, place);
    if (placed && (swp.flags & state::kSwpMaximize) != 0) {
        // Placed at the restore rectangle, then maximized: un-maximizing returns there.
        const desktop::Place restore = RestorePlace(settings.SavedFrameWords);
        if (read.frameWords && Sane(restore)) desktop::SetWindowPlace(frame, restore);
        frame->setWindowState((frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
}

state::SavedPlace FramePlaceRecord(QWidget* frame, state::Settings& settings,
                                   const std::optional<std::string>& readPlace) {
    state::SavedPlace swp;
    const Qt::WindowStates windowState = frame->windowState();
    if (windowState & Qt::WindowMaximized) swp.flags |= state::kSwpMaximize;
    if (windowState & Qt::WindowMinimized) swp.flags |= state::kSwpMinimize;
    swp.place = RecordOf(desktop::WindowPlace(frame));
    // Where a maximized or minimized frame returns to.
    QRect normal = frame->geometry();
    if ((windowState & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
        frame->normalGeometry().isValid())
        normal = frame->normalGeometry();
    const state::PlaceRecord r =
        RecordOf({normal.x(), normal.y(), normal.width(), normal.height()});
    settings.SavedFrameWords[2] = Word(r.cx);
    settings.SavedFrameWords[3] = Word(r.cy);
    if (desktop::CompositorPlacesWindows()) {
        // Kept as read, so a session under another window system still finds its place.
        if (readPlace) {
            const state::PlaceRecord before = state::DecodeSwp(*readPlace, swp).place;
            swp.place.x = before.x;
            swp.place.y = before.y;
        }
        return swp;
    }
    settings.SavedFrameWords[0] = Word(r.x);
    settings.SavedFrameWords[1] = Word(r.y);
    return swp;
}

}  // namespace mainwin
