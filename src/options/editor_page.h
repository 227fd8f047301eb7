// The Editor page of the Options notebook: the editor program, the desktop icon and the
// default program for ZIP files.
#pragma once

class QWidget;

namespace options {

QWidget* EditorPage(QWidget* notebook);
// "~Editor": the Select Editor dialog; 1 when a program was chosen (EditorPath set).
int ChooseEditor(QWidget* page);
// "~Create a DeskTop Icon": the desktop object, then the default for the ZIP patterns
// when "~Set Corvane Default" is checked.
void DesktopIconCommand(QWidget* page);

}  // namespace options
