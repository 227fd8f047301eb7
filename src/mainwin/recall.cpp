/*
 * Binds a menu's items to a list of paths that the settings own: the items are made once, and
 * after each change only their texts are rewritten.
 */
#include "mainwin/recall.h"

#include <QAction>
#include <QMenu>

#include "mainwin/command.h"
#include "util/display_text.h"

namespace mainwin {

RecallMenu::RecallMenu(QMenu* menu, std::vector<std::string>& list) : menu_(menu), list_(list) {
    for (int i = 0; i < static_cast<int>(kRecallSize); ++i)
        menu_->addAction(QString())->setData(static_cast<int>(RecallItem(i)));
    Update();
}

std::string RecallMenu::Entry(size_t index) const {
    return index < list_.size() ? list_[index] : std::string();
}

void RecallMenu::Update() {
    // Items are matched to entries by position, so these must stay the menu's first actions.
    const QList<QAction*> items = menu_->actions();
    for (size_t i = 0; i < kRecallSize && i < static_cast<size_t>(items.size()); ++i) {
        // The number is the mnemonic; an '&' of the path must show as itself.
        QString path = util::DisplayText(Entry(i)).replace('&', "&&");
        // With two entries, the third item reads "&3. " and no path.
        items[static_cast<int>(i)]->setText(QString("&%1. ").arg(i + 1) + path);
    }
}

void RecallMenu::Add(const std::string& path) {
    state::PutOnRecall(list_, path);
    Update();
}

}  // namespace mainwin
