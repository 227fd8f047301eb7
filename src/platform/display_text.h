// Only what is drawn on screen is decoded: UTF-8 where the bytes are valid UTF-8, else
// code page 437, the ZIP format's default for names without the UTF-8 flag.
#pragma once

#include <QString>
#include <string>

namespace platform {

QString DisplayText(const std::string& bytes);
// The bytes of a text typed or chosen on screen (UTF-8).
std::string BytesOf(const QString& text);

}  // namespace platform
