// The desktop's folder dialog, for an extraction whose target the user chooses. Tests put
// an answer of their own in its place.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace desktop {

using FolderChoice = std::function<std::optional<std::string>(const std::string& start)>;

// The folder chosen, starting at `start`, or nothing when the user cancels.
std::optional<std::string> ChooseFolder(QWidget* owner, const std::string& caption,
                                        const std::string& start);

// While it lives, ChooseFolder answers with `choice` and shows nothing.
class FolderChoiceScope {
  public:
    explicit FolderChoiceScope(FolderChoice choice);
    ~FolderChoiceScope();
    FolderChoiceScope(const FolderChoiceScope&) = delete;
    FolderChoiceScope& operator=(const FolderChoiceScope&) = delete;

  private:
    FolderChoice previous_;
};

}  // namespace desktop
