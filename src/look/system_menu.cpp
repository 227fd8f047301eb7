#include <QWidget>
#include <QWindow>

#include "look/dialog_look.h"

namespace look {

// The window manager builds the window menu from these hints: without the minimize and
// maximize buttons (and a fixed-size hint) only Move and Close remain.
void TrimSystemMenu(QWidget* dialog) {
    if (dialog == nullptr) return;
    Qt::WindowFlags flags = dialog->windowFlags();
    Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    if (!(type & Qt::Window)) type = Qt::Dialog;
    flags &= ~(Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint | Qt::WindowFullscreenButtonHint |
               Qt::WindowShadeButtonHint | Qt::WindowContextHelpButtonHint);
    flags |= type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    // setWindowFlags hides a shown window, and showing it again so soon after its first
    // map can leave it unmapped under a window manager. A shown window keeps its mapping
    // and only the hints the window manager reads change.
    if (dialog->isVisible() && dialog->windowHandle() != nullptr) {
        dialog->overrideWindowFlags(flags);
        dialog->windowHandle()->setFlags(flags);
        return;
    }
    dialog->setWindowFlags(flags);
}

}  // namespace look
