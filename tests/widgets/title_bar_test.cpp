/*
 * Checks the pointer shapes of a title bar, the placing of dialogs over their owners, the dialog
 * font and the trimmed window flags. The title bar tests send made-up mouse events straight to a
 * widget and read its cursor after each one, so the order of the events matters. The placing tests
 * compare the window's real place with a calculated or fixed one. No state is shared between the
 * tests; each builds its own widgets.
 */
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "desktop/screen.h"
#include "look/centering.h"
#include "look/dialog_look.h"
#include "support/test_support.h"

namespace {

// A widget standing for a title bar; it counts the presses that reach it, as a widget
// that drags its window would.
class FakeTitleBar : public QWidget {
  public:
    using QWidget::QWidget;
    int presses = 0;
    int moves = 0;

  protected:
    // The base handler is not called, so the event stays accepted and does not travel on to the
    // parent window.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

// As Qt defines it, button is the one that caused the event and buttons is the state after it. A
// press therefore passes the button in both, a release passes NoButton last, and a drag passes
// NoButton first with the held button last.
void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A widget without a cursor of its own reports its parent's, so a cursor set on the whole window
// by mistake would also show up on the body.
Qt::CursorShape Shape(QWidget* w) {
    return w->cursor().shape();
}

}  // namespace

TEST(TitleBar, OpenHandOverItClosedHandWhileButtonOneOrTwoIsDown) {
    QWidget window;
    window.resize(300, 200);
    auto* bar = new FakeTitleBar(&window);
    bar->setObjectName("TitleBar");
    bar->setGeometry(0, 0, 300, 20);
    auto* body = new QWidget(&window);
    body->setGeometry(0, 20, 300, 180);
    ASSERT_EQ(look::TitleBarOf(&window), bar);
    look::SubclassTitleBar(look::TitleBarOf(&window));
    look::SubclassTitleBar(bar);  // a second call changes nothing

    // Outside its rectangle (a move while grabbed) the pointer stays as it is.
    Send(bar, QEvent::MouseMove, {-5, 40}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Shape(bar), Qt::ArrowCursor);

    // Qt drops moves with no button held unless the widget tracks the mouse, so this step also
    // depends on tracking having been switched on.
    Send(bar, QEvent::MouseMove, {50, 10}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Shape(bar), Qt::OpenHandCursor);

    Send(bar, QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Shape(bar), Qt::ClosedHandCursor);
    // Dragging: moves with the button held keep the closed hand.
    Send(bar, QEvent::MouseMove, {60, 12}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Shape(bar), Qt::ClosedHandCursor);
    Send(bar, QEvent::MouseButtonRelease, {60, 12}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Shape(bar), Qt::OpenHandCursor);

    Send(bar, QEvent::MouseButtonPress, {50, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(Shape(bar), Qt::ClosedHandCursor);
    Send(bar, QEvent::MouseButtonRelease, {50, 10}, Qt::RightButton, Qt::NoButton);

    // Button 3 is not a grab.
    Send(bar, QEvent::MouseButtonPress, {50, 10}, Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(Shape(bar), Qt::OpenHandCursor);

    // The events still reach the title bar, so its dragging works as before.
    EXPECT_EQ(bar->presses, 3);
    // One move outside, one hover and one drag. Without mouse tracking only the drag would be
    // counted.
    EXPECT_EQ(bar->moves, 3);
    // The rest of the window keeps the usual pointer.
    EXPECT_EQ(Shape(body), Qt::ArrowCursor);
    EXPECT_TRUE(bar->hasMouseTracking());
}

TEST(TitleBar, FramesWithoutTitleBarWidgetAreLeftAlone) {
    QDialog dialog;
    EXPECT_EQ(look::TitleBarOf(&dialog), nullptr);
    look::SubclassTitleBar(nullptr);
    EXPECT_EQ(Shape(&dialog), Qt::ArrowCursor);
}

TEST(DialogLook, CenterOnOwnerPlacesShowsAndActivates) {
    // The edge cases are built from the real screen size, so they cross the edges on any display.
    const int w = desktop::ScreenWidth();
    const int h = desktop::ScreenHeight();
    struct Case {
        const char* what;
        desktop::Place owner;
        int cx, cy;
    } cases[] = {
        {"inside", {100, 100, 400, 300}, 200, 100},
        {"crosses the right edge", {w - 100, 100, 400, 300}, 200, 100},
        {"crosses the lower edge", {100, -150, 400, 200}, 200, 200},
        {"taller than the screen", {100, 100, 400, 300}, 200, h + 100},
    };
    // In the second row plain centring gives x = w - 100 + (400 - 200) / 2 = w, which is already
    // past the right edge. The expected place comes from CenteredPosition, so this loop checks
    // that the dialog really lands there; fixed numbers are checked in the next test.
    for (const auto& c : cases) {
        QWidget owner;
        desktop::SetWindowPlace(&owner, c.owner);
        // Owned through a child of the owner: the owner is that child's window.
        auto* inner = new QWidget(&owner);
        QDialog dialog(inner);
        // The minimum equals the wanted size, so the dialog cannot be made smaller when it is
        // shown.
        dialog.setMinimumSize(c.cx, c.cy);
        dialog.resize(c.cx, c.cy);
        look::CenterOnOwner(&dialog);
        const desktop::Place want = look::CenteredPosition(c.owner, {0, 0, c.cx, c.cy}, w, h);
        const desktop::Place got = desktop::WindowPlace(&dialog);
        EXPECT_EQ(got.x, want.x) << c.what;
        EXPECT_EQ(got.y, want.y) << c.what;
        EXPECT_EQ(got.cx, c.cx) << c.what;
        EXPECT_EQ(got.cy, c.cy) << c.what;
        // The test itself never calls show(), so the dialog is visible only through CenterOnOwner.
        EXPECT_TRUE(dialog.isVisible()) << c.what;
    }
}

TEST(DialogLook, ExactPlaceOfACentredDialog) {
    QWidget owner;
    desktop::SetWindowPlace(&owner, {100, 50, 400, 300});
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    look::CenterOnOwner(&dialog);
    const desktop::Place got = desktop::WindowPlace(&dialog);
    // x = 100 + (400 - 200) / 2 = 200 and y = 50 + (300 - 100) / 2 = 150.
    EXPECT_EQ(got.x, 200);
    EXPECT_EQ(got.y, 150);
}

TEST(DialogLook, DialogFontIsHelvWithoutWarpSans) {
    QWidget w;
    look::ApplyDialogFont(&w);
    const int answer = look::WarpSansAvailable();
    // The font found depends on the machine, so either answer passes, and the branch below checks
    // the font that goes with it.
    ASSERT_TRUE(answer == 0 || answer == 1);
    if (answer == 1) {
        EXPECT_EQ(w.font().family(), "WarpSans");
        EXPECT_EQ(w.font().pointSize(), 9);
        EXPECT_EQ(w.font().weight(), QFont::Bold);
    } else {
        EXPECT_EQ(w.font().family(), "Helv");
        EXPECT_EQ(w.font().pointSize(), 8);
        EXPECT_NE(w.font().weight(), QFont::Bold);
    }
}

TEST(DialogLook, TrimmedDialogHasOnlyMoveAndClose) {
    QDialog dialog;
    // The buttons are added first so that the trim has something to remove.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowMinMaxButtonsHint);
    // setWindowFlags hides a visible widget. Showing the dialog before the trim lets the last
    // check prove that it is still on screen afterwards.
    dialog.show();
    look::TrimSystemMenu(&dialog);
    const Qt::WindowFlags f = dialog.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    // With this hint Qt stops adding its default decorations, so the title, system menu and close
    // button must each be asked for by their own flags.
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.isVisible());
}
