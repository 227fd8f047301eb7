#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include "look/dialog_look.h"

namespace look {

// Asked as each dialog is made: a few dialogs a run, and the font database keeps its list.
int WarpSansAvailable() {
    return QFontDatabase::families().contains(QStringLiteral("WarpSans"), Qt::CaseInsensitive) ? 1
                                                                                               : 0;
}

void ApplyDialogFont(QWidget* window) {
    if (window == nullptr) return;
    // "9.WarpSans Bold" where the face exists, else "8.Helv" (the host substitutes).
    if (WarpSansAvailable() == 1)
        window->setFont(QFont(QStringLiteral("WarpSans"), 9, QFont::Bold));
    else
        window->setFont(QFont(QStringLiteral("Helv"), 8));
}

}  // namespace look
