/*
 * Converts between raw bytes and Qt text: DisplayText asks IsValidUtf8 first and hands bytes it
 * turns down to FromCp437, while BytesOf goes the other way.
 */
#include "platform/display_text.h"

#include <iconv.h>

#include <QStringDecoder>

namespace platform {

namespace {

bool IsValidUtf8(const std::string& s) {
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    return !decoder.hasError();
}

QString FromCp437(const std::string& s) {
    iconv_t cd = iconv_open("UTF-8", "CP437");
    if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(s.data(), s.size());
    // A code page 437 character takes at most three bytes in UTF-8, so four per input byte is
    // enough. For "a" and 0xC4 the buffer has 12 bytes, 1 + 3 are used, outLeft ends at 8 and the
    // text is cut to 4.
    std::string out(s.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(s.data());
    size_t inLeft = s.size();
    char* o = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1)) {
            if (outLeft == 0) break;
            // A byte the table lacks is shown as '?', never dropped silently.
            *o++ = '?';
            --outLeft;
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace

QString DisplayText(const std::string& bytes) {
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return FromCp437(bytes);
}

// This does not undo FromCp437: byte 0x81 is shown as "ü" and comes back as 0xC3 0xBC. Keep the
// original bytes where they are needed again.
std::string BytesOf(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace platform
