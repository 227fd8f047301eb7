/*
 * Tests the popup menu that entry fields share: its items and their enabled states, the field a
 * command acts on, and its highlighting and colours. Mouse and context menu events are built by
 * hand and sent straight to the widgets. A typical test asks for the menu on a field, clicks an
 * item and then reads the field's text and the clipboard. Both the menu and the clipboard outlive
 * a single test, so the fixture hides the one and clears the other at the end.
 */
#include "look/edit_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "control_ids/control_ids.h"
#include "look/dialog_look.h"
#include "support/test_support.h"

namespace {

// Finds an item by the command number stored in its data, so neither its text nor its position
// matters. Returns null when the menu has no such item.
QAction* Item(look::EditCommand command) {
    for (QAction* a : look::EditMenu()->actions())
        if (a->data().toInt() == static_cast<int>(command)) return a;
    return nullptr;
}

// Enabled states in menu order: Cut, Copy, Paste, Delete, Select All.
std::string EnabledPattern() {
    // A missing item counts as disabled, so the pattern has five characters either way: "EE-EE"
    // means that Paste alone cannot be used.
    std::string s;
    for (look::EditCommand command :
         {look::EditCommand::Cut, look::EditCommand::Copy, look::EditCommand::Paste,
          look::EditCommand::Delete, look::EditCommand::SelectAll})
        s += Item(command) && Item(command)->isEnabled() ? 'E' : '-';
    return s;
}

// Null empties the clipboard altogether, while a string, even an empty one, is set as text.
void SetClipboard(const char* text) {
    if (text)
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    else
        QGuiApplication::clipboard()->clear();
}

void RequestMenu(QLineEdit* field) {
    const QPoint pos = field->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, field->mapToGlobal(pos));
    // sendEvent() returns once the field has handled the request. The tests carry on right after
    // it with the menu open, so the menu must not be run in a blocking loop.
    QApplication::sendEvent(field, &e);
}

// As in Qt's own events, button is the one that changed and buttons those still held afterwards: a
// left release has LeftButton and then NoButton.
void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
           Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Moves the pointer onto an item (no button held) and clicks it with button 1, as a user
// does.
void HoverAndClick(QMenu* menu, QAction* item) {
    // The geometry is in the menu's own coordinates, as Mouse() expects; it works out the global
    // position itself.
    const QPoint c = menu->actionGeometry(item).center();
    for (int i = 0; i < 8; ++i) Mouse(menu, QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
    Mouse(menu, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    Mouse(menu, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
}

// A shown window with two entry fields that have the menu.
class EditMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.setGeometry(250, 200, 300, 120);
        auto* layout = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        look::AttachEditMenu(first);
        look::AttachEditMenu(second);
        window.show();
        // Lets the showing and the layout take effect before a test uses the fields' rectangles.
        ts::ProcessEvents();
    }
    void TearDown() override {
        // A menu left open would still be the active popup in the next test.
        look::EditMenu()->hide();
        SetClipboard(nullptr);
    }

    QWidget window;
    // Both fields are children of window, which deletes them; these pointers own nothing.
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
};

}  // namespace

TEST_F(EditMenuTest, MenuHasTheFiveItemsInOrder) {
    QMenu* menu = look::EditMenu();
    // Has to stop the test on failure, because the loop below indexes five actions.
    ASSERT_EQ(menu->actions().size(), 5);
    const std::pair<look::EditCommand, const char*> want[] = {
        {look::EditCommand::Cut, "Cu&t"},
        {look::EditCommand::Copy, "&Copy"},
        {look::EditCommand::Paste, "&Paste"},
        {look::EditCommand::Delete, "&Delete"},
        {look::EditCommand::SelectAll, "Select &All"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(menu->actions()[i]->data().toInt(), static_cast<int>(want[i].first));
        EXPECT_EQ(menu->actions()[i]->text().toStdString(), want[i].second);
    }
    EXPECT_EQ(menu->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(menu->font(), look::SmallFont());
}

TEST_F(EditMenuTest, ItemsFollowSelectionReadOnlyTextAndClipboard) {
    // The cases pin down what each item needs: Cut and Delete a selection in an editable field,
    // Copy any selection, Paste an editable field and clipboard text, Select All some text. A
    // read-only field with three characters selected thus gives "-E--E".
    struct Case {
        const char* what;
        bool readOnly;
        const char* text;
        int selStart, selLength;  // length 0: no selection
        const char* clipboard;    // null: empty clipboard
        const char* want;         // Cut Copy Paste Delete SelectAll
    } cases[] = {
        {"read-only with selection", true, "archive.zip", 0, 3, "text", "-E--E"},
        {"read-only, text, no selection", true, "archive.zip", 0, 0, "text", "----E"},
        {"read-only and empty", true, "", 0, 0, "text", "-----"},
        {"empty editable, text on the clipboard", false, "", 0, 0, "text", "--E--"},
        {"selection, empty clipboard", false, "archive.zip", 2, 4, nullptr, "EE-EE"},
        {"selection and clipboard text", false, "archive.zip", 2, 4, "x", "EEEEE"},
        {"text without selection, empty clipboard", false, "archive.zip", 0, 0, nullptr, "----E"},
    };
    for (const auto& c : cases) {
        // One field serves all the cases, so its state, text and selection are set anew each time
        // and nothing carries over.
        first->setReadOnly(c.readOnly);
        first->setText(c.text);
        first->deselect();
        if (c.selLength > 0) first->setSelection(c.selStart, c.selLength);
        SetClipboard(c.clipboard);
        // Called directly, without opening the menu, so only the enabling rules are tested here.
        look::EnableEditMenuItems(first, look::EditMenu());
        EXPECT_EQ(EnabledPattern(), c.want) << c.what;
    }
}

TEST_F(EditMenuTest, ContextRequestPopsUpTheMenuWithSelectAllUnderThePointer) {
    first->setText("archive.zip");
    first->setSelection(0, 3);
    RequestMenu(first);
    QMenu* menu = look::EditMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), menu);  // not the standard menu
    EXPECT_EQ(look::EditMenuField(), first);
    // The items were set for this field before the menu showed.
    EXPECT_EQ(EnabledPattern(), "EE-EE");
    // The same point that RequestMenu() sent, taken through screen coordinates into those of the
    // menu.
    const QPoint pointer = menu->mapFromGlobal(first->mapToGlobal(first->rect().center()));
    EXPECT_TRUE(menu->actionGeometry(Item(look::EditCommand::SelectAll)).contains(pointer));
    menu->hide();

    // The same menu serves every request.
    RequestMenu(second);
    EXPECT_EQ(look::EditMenu(), menu);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(EditMenuTest, CommandsReachTheFieldTheMenuWasOpenedFrom) {
    first->setText("first.zip");
    second->setText("second.zip");
    // Opening the menu on first and closing it again leaves an earlier field behind, so the
    // commands below show that the latest request decides the target.
    RequestMenu(first);
    look::EditMenu()->hide();

    RequestMenu(second);
    QMenu* menu = look::EditMenu();
    ASSERT_TRUE(menu->isVisible());
    HoverAndClick(menu, Item(look::EditCommand::SelectAll));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(second->selectedText(), "second.zip");
    EXPECT_FALSE(first->hasSelectedText());

    // The text is still selected from Select All, so Cut takes the whole of it and leaves the
    // field empty.
    RequestMenu(second);
    HoverAndClick(menu, Item(look::EditCommand::Cut));
    EXPECT_EQ(second->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "second.zip");
    EXPECT_EQ(first->text(), "first.zip");

    first->setSelection(0, 5);  // "first"
    RequestMenu(first);
    HoverAndClick(menu, Item(look::EditCommand::Paste));
    // The clipboard holds "second.zip" from the Cut, and it replaces "first" in "first.zip".
    EXPECT_EQ(first->text(), "second.zip.zip");

    // Positions 10 to 13 are the second ".zip" of "second.zip.zip".
    first->setSelection(10, 4);  // ".zip"
    RequestMenu(first);
    HoverAndClick(menu, Item(look::EditCommand::Delete));
    EXPECT_EQ(first->text(), "second.zip");

    first->setSelection(0, 6);
    RequestMenu(first);
    HoverAndClick(menu, Item(look::EditCommand::Copy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "second");
    EXPECT_EQ(first->text(), "second.zip");
}

TEST_F(EditMenuTest, ReadOnlyFieldIsNeverChanged) {
    first->setText("keep.zip");
    first->setReadOnly(true);
    SetClipboard("other");
    for (look::EditCommand command :
         {look::EditCommand::Cut, look::EditCommand::Paste, look::EditCommand::Delete}) {
        // Gives Cut and Delete something they could remove, and Paste something it could replace.
        first->selectAll();
        // Skips the menu, whose items would be disabled here, to show that the command itself
        // respects a read-only field.
        look::RunEditCommand(first, command);
        EXPECT_EQ(first->text(), "keep.zip") << static_cast<int>(command);
    }
    // Cut must not even copy: the selected "keep.zip" would otherwise have replaced "other".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "other");
}

TEST_F(EditMenuTest, HoverHighlightsTheItemUnderThePointerWithoutAButton) {
    first->setText("archive.zip");
    first->setSelection(0, 3);
    SetClipboard("text");
    RequestMenu(first);
    QMenu* menu = look::EditMenu();
    // Needs a selection and clipboard text together, so that no step of the loop lands on a
    // disabled item.
    ASSERT_EQ(EnabledPattern(), "EEEEE");
    // The order differs from the menu's and each step goes to another item, so a highlight that
    // stays where it was fails at once.
    for (look::EditCommand command :
         {look::EditCommand::Cut, look::EditCommand::Delete, look::EditCommand::Copy,
          look::EditCommand::SelectAll, look::EditCommand::Paste}) {
        const QPoint c = menu->actionGeometry(Item(command)).center();
        for (int i = 0; i < 8; ++i) Mouse(menu, QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(menu->activeAction(), Item(command)) << static_cast<int>(command);
    }
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(EditMenuTest, GreyBackgroundAndRedTextForDisabledItems) {
    first->setText("");
    SetClipboard("text");  // only Paste enabled
    RequestMenu(first);
    QMenu* menu = look::EditMenu();
    const QImage image = menu->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    // The image is in device pixels and the geometry in logical ones: at a ratio of 2, point (10,
    // 5) is read from pixel (20, 10).
    auto at = [&](QPoint p) { return image.pixelColor(QPoint(p.x() * dpr, p.y() * dpr)); };
    const QRect cut = menu->actionGeometry(Item(look::EditCommand::Cut));
    const QRect paste = menu->actionGeometry(Item(look::EditCommand::Paste));
    // Two pixels in from the right edge, at mid height, the sample is meant to meet background and
    // not lettering.
    EXPECT_EQ(at({cut.right() - 2, cut.center().y()}), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(at({paste.right() - 2, paste.center().y()}), QColor(0xCC, 0xCC, 0xCC));
    auto hasRed = [&](const QRect& r) {
        // QRect's bottom() and right() are the last row and column inside it, hence <=. One pixel
        // of exactly full red is enough; the blended edges of letters do not count.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (at({x, y}) == QColor(0xFF, 0, 0)) return true;
        return false;
    };
    EXPECT_TRUE(hasRed(cut));
    EXPECT_FALSE(hasRed(paste));
}

TEST_F(EditMenuTest, ButtonTwoReleaseFocusesTheField) {
    first->setFocus();
    // Asks the window for its own focus child, which does not depend on the window being the
    // active one.
    ASSERT_EQ(window.focusWidget(), first);
    const QPoint c = second->rect().center();
    // No press comes before it, so the focus can only move through the handling of the release.
    Mouse(second, QEvent::MouseButtonRelease, c, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(window.focusWidget(), second);
    // Other buttons are the field's own business.
    Mouse(first, QEvent::MouseButtonRelease, first->rect().center(), Qt::MiddleButton,
          Qt::NoButton);
    EXPECT_EQ(window.focusWidget(), second);
}
