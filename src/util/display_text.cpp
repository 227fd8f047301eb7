#include "util/display_text.h"

#include <QStringDecoder>

namespace util {

namespace {

QString Decode(const std::string& s) {
    const QByteArrayView bytes(s.data(), static_cast<qsizetype>(s.size()));
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

// The marks drawn for the bidirectional controls, which would otherwise reorder what is
// around them ("photo\u202Egpj.exe" would read "photoexe.jpg"): a small triangle pointing
// the way the control sets (left-to-right marks, embeddings, overrides and isolates ▸,
// right-to-left ones and the Arabic letter mark ◂), ◇ for the first-strong isolate and ▪
// for the pops that end an embedding or an isolate. None of the marks is itself a control.
char16_t BidiMark(char16_t u) {
    switch (u) {
        case 0x200E:  // left-to-right mark
        case 0x202A:  // left-to-right embedding
        case 0x202D:  // left-to-right override
        case 0x2066:  // left-to-right isolate
            return 0x25B8;
        case 0x200F:  // right-to-left mark
        case 0x061C:  // Arabic letter mark
        case 0x202B:  // right-to-left embedding
        case 0x202E:  // right-to-left override
        case 0x2067:  // right-to-left isolate
            return 0x25C2;
        case 0x2068:  // first strong isolate
            return 0x25C7;
        case 0x202C:  // pop directional formatting
        case 0x2069:  // pop directional isolate
            return 0x25AA;
        default:
            return 0;
    }
}

// C0 controls and DEL become their symbols of the Control Pictures block (a tab reads
// U+2409); C1 controls and the line and paragraph separators, which have no symbol, read
// U+FFFD; the bidirectional controls read as their marks.
QString Visible(QString text, bool keepLineFeeds) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' && keepLineFeeds) continue;
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            c = QChar(char16_t(0x2421));
        else if ((u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029)
            c = QChar(QChar::ReplacementCharacter);
        else if (const char16_t mark = BidiMark(u))
            c = QChar(mark);
    }
    return text;
}

}  // namespace

QString DisplayText(const std::string& bytes) {
    return Visible(Decode(bytes), false);
}

QString VisibleText(QString letters) {
    return Visible(std::move(letters), false);
}

QString DisplayLines(const std::string& bytes) {
    return Visible(Decode(bytes), true);
}

QString DisplayTextCut(const std::string& bytes, size_t most) {
    if (bytes.size() <= most) return DisplayText(bytes);
    const QString whole = Decode(bytes);
    // Decoded as the whole text is: ISO-8859-1 has one byte a character; in UTF-8 the cut
    // steps back to the start of the character it would split.
    // (A valid UTF-8 text with any character beyond ASCII decodes to fewer code units than
    // it has bytes.)
    if (whole.size() == static_cast<qsizetype>(bytes.size()))
        return Visible(whole.left(static_cast<qsizetype>(most)), false);
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
    return Visible(Decode(bytes.substr(0, cut)), false);
}

std::string BytesOf(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace util
