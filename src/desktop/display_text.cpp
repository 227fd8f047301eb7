#include "desktop/display_text.h"

#include <QStringDecoder>

namespace desktop {

namespace {

QString Decode(const std::string& s) {
    const QByteArrayView bytes(s.data(), static_cast<qsizetype>(s.size()));
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

// C0 controls and DEL become their symbols of the Control Pictures block (a tab reads
// U+2409); C1 controls and the line and paragraph separators, which have no symbol, read
// U+FFFD.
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

std::string BytesOf(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace desktop
