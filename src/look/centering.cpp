#include "look/centering.h"

#include <QWidget>

#include "look/dialog_look.h"

namespace look {

desktop::Place CenteredPosition(const desktop::Place& owner, const desktop::Place& dialog,
                                int screenWidth, int screenHeight) {
    desktop::Place p = dialog;
    p.x = owner.x + owner.cx / 2 - dialog.cx / 2;
    p.y = owner.y + owner.cy / 2 - dialog.cy / 2;
    if (p.x < 0) p.x = 0;
    if (p.x + dialog.cx > screenWidth) {
        p.x = screenWidth - dialog.cx;
        if (p.x < 0) p.x = 0;
    }
    // The lower edge first, then the upper one, which wins: the title bar stays reachable.
    if (p.y + dialog.cy > screenHeight) p.y = screenHeight - dialog.cy;
    if (p.y < 0) p.y = 0;
    return p;
}

void CenterOnOwner(QWidget* dialog) {
    if (dialog == nullptr) return;
    const int w = desktop::ScreenWidth();
    const int h = desktop::ScreenHeight();
    QWidget* parent = dialog->parentWidget();
    // Without an owner the desktop stands for it.
    const desktop::Place owner =
        parent ? desktop::WindowPlace(parent->window()) : desktop::Place{0, 0, w, h};
    desktop::SetWindowPlace(dialog, CenteredPosition(owner, desktop::WindowPlace(dialog), w, h));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace look
