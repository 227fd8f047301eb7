#include "desktop/folder_chooser.h"

#include <QFileDialog>

namespace desktop {

namespace {
FolderChoice g_choice;  // GUI thread only
}

std::optional<std::string> ChooseFolder(QWidget* owner, const std::string& caption,
                                        const std::string& start) {
    if (g_choice) return g_choice(start);
    // The desktop's own dialog (a portal where there is one), as the file manager shows.
    const QString chosen = QFileDialog::getExistingDirectory(
        owner, QString::fromUtf8(caption), QString::fromUtf8(start), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

FolderChoiceScope::FolderChoiceScope(FolderChoice choice) : previous_(std::move(g_choice)) {
    g_choice = std::move(choice);
}

FolderChoiceScope::~FolderChoiceScope() {
    g_choice = std::move(previous_);
}

}  // namespace desktop
