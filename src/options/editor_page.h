// The Editor page of the Options notebook: the editor program, the desktop icon and the
// default program for ZIP files.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace options {

// The page shows `editorPath`; a program chosen with "Editor" goes to `chosen`. `exePath`
// is the program the desktop icon starts.
QWidget* EditorPage(QWidget* notebook, const std::string& editorPath, const std::string& exePath,
                    std::function<void(const std::string&)> chosen);
// The Select Editor dialog over `owner`: the chosen program's path, none when cancelled or
// longer than a path field holds.
std::optional<std::string> SelectEditor(QWidget* owner);
// "~Editor": the Select Editor dialog; 1 when a program was chosen (the page's field shows
// it and the page hands it on).
int ChooseEditor(QWidget* page);
// "~Create a DeskTop Icon": the desktop object, then the default for the ZIP patterns
// when "~Set Corvane Default" is checked.
void DesktopIconCommand(QWidget* page);

}  // namespace options
