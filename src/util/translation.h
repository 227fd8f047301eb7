// The texts a user reads, in the language of the translators installed at start. Each text
// is written where it is used as QCoreApplication::translate("context", "English"), so
// lupdate finds it; its English is the text shown when no translation is installed.
// QCoreApplication::translate is thread-safe: the jobs translate on their worker threads,
// since the translators are installed at start, before any job runs, and stay.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace util {

// A translated text as UTF-8 with %1 to %9 replaced by `args`, the n-th for %n. The
// arguments go in as they are: a name or path keeps its bytes whatever their encoding, and
// a '%' in one is never taken for a placeholder. A placeholder without an argument stays.
std::string Fill(const QString& text, std::initializer_list<std::string_view> args = {});

}  // namespace util
