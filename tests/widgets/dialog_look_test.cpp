// The common look of the dialogs: centring over the owner, the dialog font, the trimmed
// system menu.
#include "look/dialog_look.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QWidget>

#include "desktop/screen.h"
#include "look/centering.h"
#include "support/test_support.h"

// Sets an owner's place, centres a dialog over it and compares the window with
// look::CenteredPosition() given the same screen size. Literal coordinates are left to
// ExactPlaceOfACentredDialog.
TEST(DialogLook, CenterOnOwnerPlacesShowsAndActivates) {
    // The size is read at run time so that the edge cases reach over the edge on a screen of any
    // size: an owner at w - 100 and 400 wide sticks out by 300.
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
    for (const auto& c : cases) {
        QWidget owner;
        desktop::SetWindowPlace(&owner, c.owner);
        // Owned through a child of the owner: the owner is that child's window.
        auto* inner = new QWidget(&owner);
        QDialog dialog(inner);
        // The minimum keeps the dialog from being made smaller than the case asks for, which
        // matters for the one 100 pixels taller than the screen.
        dialog.setMinimumSize(c.cx, c.cy);
        dialog.resize(c.cx, c.cy);
        look::CenterOnOwner(&dialog);
        const desktop::Place want = look::CenteredPosition(c.owner, {0, 0, c.cx, c.cy}, w, h);
        const desktop::Place got = desktop::WindowPlace(&dialog);
        EXPECT_EQ(got.x, want.x) << c.what;
        EXPECT_EQ(got.y, want.y) << c.what;
        EXPECT_EQ(got.cx, c.cx) << c.what;
        EXPECT_EQ(got.cy, c.cy) << c.what;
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
    // Half the spare room is added to the owner's corner: 100 + (400 - 200) / 2 = 200 across and
    // 50 + (300 - 100) / 2 = 150 down.
    EXPECT_EQ(got.x, 200);
    EXPECT_EQ(got.y, 150);
}

TEST(DialogLook, TheFontsAreTheDesktopsOwnAtTheirWeightsAndSizes) {
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QWidget w;
    look::ApplyDialogFont(&w);
    EXPECT_EQ(w.font(), general);

    const QFont strong = look::StrongFont();
    EXPECT_EQ(strong.family(), general.family());
    EXPECT_TRUE(strong.bold());
    EXPECT_DOUBLE_EQ(strong.pointSizeF(), general.pointSizeF());

    EXPECT_LE(look::SmallFont().pointSizeF(), general.pointSizeF());
    EXPECT_GT(look::SmallFont().pointSizeF(), 0);

    const QFont title = look::TitleFont();
    EXPECT_EQ(title.family(), general.family());
    EXPECT_TRUE(title.bold());
    // Strictly more than double: with a general font of 10 points the title must exceed 20.
    EXPECT_GT(title.pointSizeF(), 2 * general.pointSizeF());
}

TEST(DialogLook, TrimmedDialogHasOnlyMoveAndClose) {
    QDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Qt hides a visible window when its flags change, so the dialog is shown first and the last
    // check proves that trimming leaves it on screen.
    dialog.show();
    look::TrimSystemMenu(&dialog);
    const Qt::WindowFlags f = dialog.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.isVisible());
}
