#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include "look/dialog_look.h"

namespace look {

QFont DesktopFont() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

QFont StrongFont() {
    QFont font = DesktopFont();
    font.setBold(true);
    return font;
}

QFont SmallFont() {
    // The desktop's small font, never smaller than it can read, nor larger than the general.
    QFont font = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    const QFont general = DesktopFont();
    if (font.pointSizeF() <= 0 || font.pointSizeF() > general.pointSizeF()) return general;
    return font;
}

QFont TitleFont() {
    // A large bold title: about two and a half times the general size.
    QFont font = StrongFont();
    const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    font.setPointSizeF(size * 24 / 9);
    return font;
}

void ApplyDialogFont(QWidget* window) {
    if (window != nullptr) window->setFont(DesktopFont());
}

}  // namespace look
