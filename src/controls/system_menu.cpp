#include <QWidget>

#include "controls/dialog_look.h"

namespace controls {

// The window manager builds the window menu from these hints: without the minimize and
// maximize buttons (and a fixed-size hint) only Move and Close remain.
void TrimSystemMenu(QWidget* dialog) {
    if (dialog == nullptr) return;
    const bool wasVisible = dialog->isVisible();
    Qt::WindowFlags flags = dialog->windowFlags();
    Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    if (!(type & Qt::Window)) type = Qt::Dialog;
    flags &= ~(Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint | Qt::WindowFullscreenButtonHint |
               Qt::WindowShadeButtonHint | Qt::WindowContextHelpButtonHint);
    flags |= type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    dialog->setWindowFlags(flags);
    // Changing the flags of a window hides it.
    if (wasVisible) dialog->show();
}

}  // namespace controls
