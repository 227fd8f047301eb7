#include "platform/charset.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace platform {

namespace {

constexpr char kReplacement[] = "\xef\xbf\xbd";  // U+FFFD

// One converter per character set and thread: iconv_t may not be shared by threads, and
// opening one for every name would cost more than the conversion.
class Converters {
  public:
    ~Converters() {
        for (auto& [name, cd] : open_)
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
    iconv_t For(const char* charset) {
        auto it = open_.find(charset);
        if (it == open_.end()) it = open_.emplace(charset, iconv_open("UTF-8", charset)).first;
        return it->second;
    }

  private:
    std::map<std::string, iconv_t> open_;
};

}  // namespace

Converted ToUtf8(const char* charset, std::string_view bytes) {
    thread_local Converters converters;
    Converted out;
    const iconv_t cd = converters.For(charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        out.complete = false;
        for (size_t i = 0; i < bytes.size(); ++i) out.utf8 += kReplacement;
        return out;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.utf8.reserve(bytes.size() * 3);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[256];
    while (inLeft > 0) {
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        const size_t rc = iconv(cd, &in, &inLeft, &to, &toLeft);
        out.utf8.append(buffer, static_cast<size_t>(to - buffer));
        if (rc != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ, or EINVAL for a character cut off at the end: one byte is skipped.
        out.complete = false;
        out.utf8 += kReplacement;
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace platform
