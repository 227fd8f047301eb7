#include "app/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#ifndef CORVANE_TRANSLATIONS_FROM_BINDIR
#error "CORVANE_TRANSLATIONS_FROM_BINDIR is set in cmake/translations.cmake"
#endif

namespace app {

namespace {

bool IsEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) ||
           language.startsWith(QLatin1String("en-"));
}

// A translator that lives as long as the application, installed into it.
bool Install(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator)) return true;
    delete translator;
    return false;
}

}  // namespace

QString ChosenLanguage(const QLocale& locale, const QString& folder) {
    // As the C library does, a C or POSIX locale speaks English whatever LANGUAGE says.
    if (locale.language() == QLocale::C || IsEnglish(locale.name())) return {};
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The user put English before any language Corvane has.
        if (IsEnglish(language)) return {};
        for (QString tried = language; !tried.isEmpty();) {
            if (QFileInfo::exists(folder + QStringLiteral("/corvane_%1.qm").arg(tried)))
                return tried;
            const qsizetype cut = tried.lastIndexOf(QLatin1Char('_'));
            tried = cut > 0 ? tried.left(cut) : QString();
        }
    }
    return {};
}

QString TranslationsFolder(const QString& exePath) {
    const QString bin = QFileInfo(exePath).absolutePath();
#ifdef CORVANE_BUILD_BINDIR
    if (QDir(bin) == QDir(QStringLiteral(CORVANE_BUILD_BINDIR)))
        return QStringLiteral(CORVANE_BUILD_TRANSLATIONS);
#endif
    return QDir::cleanPath(bin + QLatin1Char('/') +
                           QStringLiteral(CORVANE_TRANSLATIONS_FROM_BINDIR));
}

QString LoadLanguage(const QLocale& locale, const QString& folder) {
    const QString language = ChosenLanguage(locale, folder);
    if (language.isEmpty()) return {};
    // Qt's own texts first, in the nearest language Debian's Qt translations hold.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (QString tried = language; !tried.isEmpty();) {
        if (Install(qtFolder + QStringLiteral("/qtbase_%1.qm").arg(tried))) break;
        const qsizetype cut = tried.lastIndexOf(QLatin1Char('_'));
        tried = cut > 0 ? tried.left(cut) : QString();
    }
    Install(folder + QStringLiteral("/corvane_%1.qm").arg(language));
    return language;
}

}  // namespace app
