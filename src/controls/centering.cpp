#include "controls/centering.h"

#include <QWidget>

#include "controls/dialog_look.h"

namespace controls {

platform::Place CenteredPosition(const platform::Place& owner, const platform::Place& dialog,
                                 int screenWidth, int screenHeight) {
    platform::Place p = dialog;
    p.x = owner.x + owner.cx / 2 - dialog.cx / 2;
    p.y = owner.y + owner.cy / 2 - dialog.cy / 2;
    if (p.x < 0) p.x = 0;
    if (p.y < 0) p.y = 0;
    if (p.x + dialog.cx > screenWidth) {
        p.x = screenWidth - dialog.cx;
        if (p.x < 0) p.x = 0;
    }
    // Not raised to 0 again: the top edge stays on the screen, the bottom part is lost.
    if (p.y + dialog.cy > screenHeight) p.y = screenHeight - dialog.cy;
    return p;
}

void CenterOnOwner(QWidget* dialog) {
    if (dialog == nullptr) return;
    const int w = platform::ScreenWidth();
    const int h = platform::ScreenHeight();
    QWidget* parent = dialog->parentWidget();
    // Without an owner the desktop stands for it.
    const platform::Place owner =
        parent ? platform::WindowPlace(parent->window()) : platform::Place{0, 0, w, h};
    platform::SetWindowPlace(dialog, CenteredPosition(owner, platform::WindowPlace(dialog), w, h));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace controls

namespace controls {

void PlaceDialog(QWidget* dialog) {
    SubclassTitleBar(TitleBarOf(dialog));
    CenterOnOwner(dialog);
}

}  // namespace controls
