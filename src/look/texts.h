// Translated texts that go into the program's byte strings (message boxes, titles): the
// translation's letters as UTF-8, and the values put in as the bytes they are, so a path
// that is not UTF-8 reaches the box exactly as it does in English.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace look {

// `text` as UTF-8 with %1, %2, ... replaced by the bytes of `values` in one pass (a value
// that holds "%2" stays as it is).
std::string Fill(const QString& text, std::initializer_list<std::string_view> values);
}  // namespace look
