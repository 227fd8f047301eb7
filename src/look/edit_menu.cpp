#include "look/edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "resources/maindef.h"

namespace look {

namespace {

QPointer<QMenu> editMenu;
// Each popup names its field; the chosen command goes there.
QPointer<QLineEdit> menuField;

constexpr char kFilterName[] = "EditMenuFilter";

QAction* ActionFor(QMenu* menu, int command) {
    for (QAction* a : menu->actions())
        if (a->data().toInt() == command) return a;
    return nullptr;
}

// Takes the field's context-menu request and gives it the focus on a button-2 release.
class EditFieldFilter : public QObject {
  public:
    explicit EditFieldFilter(QLineEdit* field) : QObject(field), field_(field) {
        setObjectName(kFilterName);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_) return false;
        if (event->type() == QEvent::ContextMenu) {
            ShowEditMenu(field_, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            field_->setFocus(Qt::MouseFocusReason);
        return false;
    }

  private:
    QLineEdit* field_;
};

}  // namespace

void AttachEditMenu(QLineEdit* field) {
    if (field == nullptr) return;
    if (field->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly)) return;
    field->installEventFilter(new EditFieldFilter(field));
}

QMenu* EditMenu() {
    if (editMenu) return editMenu;
    // No parent: the menu outlives every dialog whose fields use it.
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("EditMenu"));
    menu->setAccessibleName(QStringLiteral("Edit"));
    menu->setFont(QFont(QStringLiteral("Helv"), 8));
    const struct {
        int id;
        const char* text;
    } items[] = {
        {id::EditCut, "Cu&t"},
        {id::EditCopy, "&Copy"},
        {id::EditPaste, "&Paste"},
        {id::EditDelete, "&Delete"},
        {id::EditSelectAll, "Select &All"},
    };
    for (const auto& item : items) menu->addAction(QString::fromUtf8(item.text))->setData(item.id);
    // Light grey background, also behind disabled items, whose text is red.
    menu->setStyleSheet(
        QStringLiteral("QMenu { background-color: #CCCCCC; }"
                       "QMenu::item:disabled { background-color: #CCCCCC;"
                       " color: #FF0000; }"));
    menu->setCursor(Qt::PointingHandCursor);
    // QMenu tracks the pointer itself, so the item under it is highlighted without a
    // button held.
    menu->setMouseTracking(true);
    QObject::connect(menu, &QMenu::triggered, menu, [](QAction* action) {
        if (menuField && action->isEnabled()) EditCommand(menuField, action->data().toInt());
    });
    editMenu = menu;
    return menu;
}

void EnableEditMenuItems(QLineEdit* field, QMenu* menu) {
    if (field == nullptr || menu == nullptr) return;
    const bool selection = field->hasSelectedText();
    const bool readOnly = field->isReadOnly();
    const bool textPresent = !field->text().isEmpty();
    bool clipboardText = false;
    if (!readOnly) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        clipboardText = data != nullptr && data->hasText();
    }
    const struct {
        int id;
        bool enabled;
    } states[] = {
        {id::EditCut, !readOnly && selection},
        {id::EditCopy, selection},
        {id::EditPaste, !readOnly && clipboardText},
        {id::EditDelete, !readOnly && selection},
        {id::EditSelectAll, textPresent},
    };
    for (const auto& s : states)
        if (QAction* a = ActionFor(menu, s.id)) a->setEnabled(s.enabled);
}

void ShowEditMenu(QLineEdit* field, const QPoint& globalPos) {
    if (field == nullptr) return;
    QMenu* menu = EditMenu();
    if (menu->isVisible()) menu->hide();
    menuField = field;
    EnableEditMenuItems(field, menu);
    // "Select All" under the pointer; QMenu keeps itself inside the screen.
    menu->popup(globalPos, ActionFor(menu, id::EditSelectAll));
}

QLineEdit* EditMenuField() {
    return menuField;
}

void EditCommand(QLineEdit* field, int command) {
    if (field == nullptr) return;
    const bool writable = !field->isReadOnly();
    switch (command) {
        case id::EditCut:
            if (writable) field->cut();
            break;
        case id::EditCopy:
            field->copy();
            break;
        case id::EditPaste:
            if (writable) field->paste();
            break;
        case id::EditDelete:
            // Only the selection goes; without one nothing changes.
            if (writable && field->hasSelectedText()) field->del();
            break;
        case id::EditSelectAll:
            // The old range 0 to 32000 meant the whole text; Qt's fields may hold a little
            // more (up to 32767), so the whole text is selected whatever its length.
            field->selectAll();
            break;
        default:
            break;
    }
}

}  // namespace look
