#include "look/edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

#include "look/dialog_look.h"

namespace look {

namespace {

constexpr char kFilterName[] = "EditMenuFilter";
constexpr char kOwnerName[] = "EditMenuOwner";

// The menu and the field it was last popped up for, kept by the application object: the
// menu outlives every dialog whose fields use it, and goes with the application.
class EditMenuOwner : public QObject {
  public:
    explicit EditMenuOwner(QObject* app) : QObject(app) { setObjectName(kOwnerName); }
    std::unique_ptr<QMenu> menu;
    // Each popup names its field; the chosen command goes there.
    QPointer<QLineEdit> field;
};

EditMenuOwner* Owner() {
    QCoreApplication* app = QCoreApplication::instance();
    auto* owner = app->findChild<EditMenuOwner*>(kOwnerName, Qt::FindDirectChildrenOnly);
    return owner ? owner : new EditMenuOwner(app);
}

QAction* ActionFor(QMenu* menu, EditCommand command) {
    for (QAction* a : menu->actions())
        if (a->data().toInt() == static_cast<int>(command)) return a;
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
    EditMenuOwner* owner = Owner();
    if (owner->menu) return owner->menu.get();
    owner->menu = std::make_unique<QMenu>();
    QMenu* menu = owner->menu.get();
    menu->setObjectName(QStringLiteral("EditMenu"));
    menu->setAccessibleName(QCoreApplication::translate("look::EditMenu", "Edit"));
    menu->setFont(SmallFont());
    // Cut, Copy and Paste read as in every text field's own menu, whose words Qt's
    // translations carry; Delete and Select All have letters of their own here, which
    // that menu does not give them.
    const struct {
        EditCommand command;
        const char* context;
        const char* text;
    } items[] = {
        {EditCommand::Cut, "QLineEdit", "Cu&t"},
        {EditCommand::Copy, "QLineEdit", "&Copy"},
        {EditCommand::Paste, "QLineEdit", "&Paste"},
        {EditCommand::Delete, "look::EditMenu", QT_TRANSLATE_NOOP("look::EditMenu", "&Delete")},
        {EditCommand::SelectAll, "look::EditMenu",
         QT_TRANSLATE_NOOP("look::EditMenu", "Select &All")},
    };
    for (const auto& item : items)
        menu->addAction(QCoreApplication::translate(item.context, item.text))
            ->setData(static_cast<int>(item.command));
    // Light grey background, also behind disabled items, whose text is red.
    menu->setStyleSheet(
        QStringLiteral("QMenu { background-color: #CCCCCC; }"
                       "QMenu::item:disabled { background-color: #CCCCCC;"
                       " color: #FF0000; }"));
    menu->setCursor(Qt::PointingHandCursor);
    // QMenu tracks the pointer itself, so the item under it is highlighted without a
    // button held.
    menu->setMouseTracking(true);
    QObject::connect(menu, &QMenu::triggered, menu, [owner](QAction* action) {
        if (owner->field && action->isEnabled())
            RunEditCommand(owner->field, static_cast<EditCommand>(action->data().toInt()));
    });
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
        EditCommand command;
        bool enabled;
    } states[] = {
        {EditCommand::Cut, !readOnly && selection},
        {EditCommand::Copy, selection},
        {EditCommand::Paste, !readOnly && clipboardText},
        {EditCommand::Delete, !readOnly && selection},
        {EditCommand::SelectAll, textPresent},
    };
    for (const auto& s : states)
        if (QAction* a = ActionFor(menu, s.command)) a->setEnabled(s.enabled);
}

void ShowEditMenu(QLineEdit* field, const QPoint& globalPos) {
    if (field == nullptr) return;
    QMenu* menu = EditMenu();
    if (menu->isVisible()) menu->hide();
    Owner()->field = field;
    EnableEditMenuItems(field, menu);
    // "Select All" under the pointer; QMenu keeps itself inside the screen.
    menu->popup(globalPos, ActionFor(menu, EditCommand::SelectAll));
}

QLineEdit* EditMenuField() {
    return Owner()->field;
}

void RunEditCommand(QLineEdit* field, EditCommand command) {
    if (field == nullptr) return;
    const bool writable = !field->isReadOnly();
    switch (command) {
        case EditCommand::Cut:
            if (writable) field->cut();
            break;
        case EditCommand::Copy:
            field->copy();
            break;
        case EditCommand::Paste:
            if (writable) field->paste();
            break;
        case EditCommand::Delete:
            // Only the selection goes; without one nothing changes.
            if (writable && field->hasSelectedText()) field->del();
            break;
        case EditCommand::SelectAll:
            // The old range 0 to 32000 meant the whole text; Qt's fields may hold a little
            // more (up to 32767), so the whole text is selected whatever its length.
            field->selectAll();
            break;
    }
}

}  // namespace look
