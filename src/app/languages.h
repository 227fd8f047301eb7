// The user's language: Qt's own texts (the dialog buttons) and Corvane's, loaded before
// any window. English loads nothing and keeps the program's texts as they are written.
#pragma once

#include <QLocale>
#include <QString>

namespace app {

// The language Corvane speaks for `locale`: empty for English (and for the C and POSIX
// locales), else the first of the locale's languages for which `folder` holds
// corvane_<language>.qm ("de", "pt_BR"); empty when it holds none.
QString ChosenLanguage(const QLocale& locale, const QString& folder);
// Where this binary's translations are: beside the installed program
// (<bin>/../share/corvane/translations), or the build's own folder for a binary of the
// build folder.
QString TranslationsFolder(const QString& exePath);
// Installs the translators of the user's language into the application: Qt's own
// qtbase_<lang>.qm and Corvane's. Returns the language loaded, empty for none.
QString LoadLanguage(const QLocale& locale, const QString& folder);

}  // namespace app
