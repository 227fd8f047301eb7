#include "desktop/screen.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace desktop {

namespace {
QRect ScreenRect() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

int ScreenWidth() {
    return ScreenRect().width();
}
int ScreenHeight() {
    return ScreenRect().height();
}

int MenuBarHeight() {
    QMenuBar bar;
    bar.addAction("Menu");
    return bar.sizeHint().height();
}

bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The place is the window's own rectangle (without the window manager's decorations), so
// what is read back equals what was set.
void SetWindowPlace(QWidget* window, const Place& p) {
    window->setGeometry(p.x, p.y, p.cx, p.cy);
}

Place WindowPlace(QWidget* window) {
    const QRect g = window->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

}  // namespace desktop
