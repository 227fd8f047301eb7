#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include "look/dialog_look.h"

namespace look {

namespace {
// Not yet asked (10), absent (0) or present (1); asked once per run.
int warpSansAnswer = 10;
}  // namespace

int WarpSansAvailable() {
    if (warpSansAnswer == 0 || warpSansAnswer == 1) return warpSansAnswer;
    warpSansAnswer =
        QFontDatabase::families().contains(QStringLiteral("WarpSans"), Qt::CaseInsensitive) ? 1 : 0;
    return warpSansAnswer;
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
