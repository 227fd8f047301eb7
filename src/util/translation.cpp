/*
 * Fills placeholders in one pass, appending each argument straight to the output, which is not
 * scanned again.
 */
#include "util/translation.h"

namespace util {

std::string Fill(const QString& text, std::initializer_list<std::string_view> args) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view in(utf8.constData(), static_cast<size_t>(utf8.size()));
    std::string out;
    out.reserve(in.size() + 64);
    for (size_t i = 0; i < in.size(); ++i) {
        const char next = i + 1 < in.size() ? in[i + 1] : '\0';
        const size_t n = static_cast<size_t>(next - '1');
        // Only one digit is read: with one argument, "%12" gives that argument and then a 2.
        if (in[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}

}  // namespace util
