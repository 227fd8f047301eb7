/*
 * Puts byte values into a translated text, in one pass from left to right over its UTF-8 bytes.
 */
#include "look/texts.h"

#include <vector>

#include "util/display_text.h"

namespace look {

std::string Fill(const QString& text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> list(values);
    const std::string bytes = util::BytesOf(text);
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 1 < bytes.size() && bytes[i + 1] >= '1' && bytes[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(bytes[i + 1] - '1');
            // A number without a value stays as written: with one value, "%2" is copied out as it
            // is, and "%10" becomes that value and a 0.
            if (n < list.size()) {
                out += list[n];
                ++i;
                continue;
            }
        }
        out += bytes[i];
    }
    return out;
}

}  // namespace look
