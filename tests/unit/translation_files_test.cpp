// The shipped translations: every message finished, with the source's placeholders, its
// leading line feeds, trailing blanks and mnemonic kept; and no text in the sources that
// the .ts files do not hold yet.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

// Each entry names a file corvane_<language>.ts; a language missing here is checked by neither
// test below.
const char* const kLanguages[] = {"de", "fr", "es", "ru"};

struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

// Collects the messages of a .ts file in document order. A context's name is read once and carried
// to the messages after it, and a message is stored when its translation element is reached, so
// its source has to come before that. An unreadable file is a test failure and gives an empty
// list.
std::vector<Message> ReadTs(const QString& path) {
    std::vector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts afresh, so that a message without a source cannot keep the one before it.
            m = {context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes must be read first: readElementText moves the reader on to the end
            // tag. A finished message has no type, which gives an empty string here.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            m.unfinished = type == QLatin1String("unfinished") ||
                           type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            m.translation = xml.readElementText();
            out.push_back(m);
        }
    }
    // atEnd is also true after an error, so broken XML ends the loop early and would otherwise
    // look like a shorter file.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

QString TsPath(const char* language) {
    return QStringLiteral(CORVANE_TS_DIR "/corvane_%1.ts").arg(QLatin1String(language));
}

// The distinct placeholders of a text, in order: "%1 %2".
std::string Placeholders(const QString& text) {
    // "%2 of %1, %2" gives "%1 %2": a translation may reorder or repeat placeholders, but not drop
    // one or bring in a new one.
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    QStringList out;
    for (const auto& match : re.globalMatch(text)) out << match.captured();
    out.removeDuplicates();
    out.sort();
    return out.join(u' ').toStdString();
}

QString Leading(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n] == u'\n') ++n;
    return text.left(n);
}

// Counts blanks only, so a text ending in "\n " gives one blank and a text ending in a line feed
// gives none. The size check stops the loop on a text that is all blanks.
QString Trailing(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == u' ') ++n;
    return text.right(n);
}

// True for "Western DOS (&850)", false for "A && B". An '&' as the last character marks no letter
// and does not count, which is why the loop stops one short.
bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return true;
        ++i;  // "&&" is a literal '&'
    }
    return false;
}

std::string Where(const char* language, const Message& m) {
    return std::string(language) + " " + m.context.toStdString() + " \"" + m.source.toStdString() +
           "\" -> \"" + m.translation.toStdString() + "\"";
}

}  // namespace

TEST(TranslationFiles, EveryMessageIsTranslatedAndKeepsTheSourcesForm) {
    for (const char* language : kLanguages) {
        const std::vector<Message> messages = ReadTs(TsPath(language));
        // An empty list would pass the loop below without a single check.
        EXPECT_GT(messages.size(), 100u) << language;
        for (const Message& m : messages) {
            EXPECT_FALSE(m.unfinished) << "unfinished: " << Where(language, m);
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << "empty: " << Where(language, m);
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source))
                << "placeholders: " << Where(language, m);
            EXPECT_EQ(Leading(m.translation), Leading(m.source))
                << "leading line feeds: " << Where(language, m);
            EXPECT_EQ(Trailing(m.translation), Trailing(m.source))
                << "trailing blanks: " << Where(language, m);
            EXPECT_EQ(HasMnemonic(m.translation), HasMnemonic(m.source))
                << "mnemonic: " << Where(language, m);
        }
    }
}

// A new text in the sources joins the .ts files unfinished: lupdate over today's sources
// into a copy must find nothing to add.
TEST(TranslationFiles, TheSourcesHoldNoTextTheTranslationsLack) {
    // lupdate rewrites the files it is given, so it works on copies and the shipped ones stay as
    // they are.
    ts::TempDir dir;
    // One run updates all the copies: the loop appends each path after -ts. The quoting keeps a
    // path with blanks a single argument.
    std::string command = ts::ShellQuote(CORVANE_LUPDATE) + " -silent -locations none " +
                          ts::ShellQuote(CORVANE_SOURCE_DIR) + " -ts";
    for (const char* language : kLanguages) {
        const std::string copy = dir / ("corvane_" + std::string(language) + ".ts");
        ts::WriteFile(copy, ts::ReadFile(TsPath(language).toStdString()));
        command += " " + ts::ShellQuote(copy);
    }
    // Must stop the test: after a failed run the copies could still equal the originals, and the
    // comparison below would prove nothing.
    ASSERT_EQ(ts::Shell(command + " >/dev/null 2>&1"), 0) << command;
    for (const char* language : kLanguages) {
        const std::vector<Message> before = ReadTs(TsPath(language));
        const std::vector<Message> after =
            ReadTs(QString::fromStdString(dir / ("corvane_" + std::string(language) + ".ts")));
        // A text new in the sources arrives here as unfinished. One that is gone from the sources
        // is marked vanished, which ReadTs counts as unfinished too, so a removed text also has to
        // leave the .ts files.
        for (const Message& m : after)
            EXPECT_FALSE(m.unfinished) << "not in the .ts file: " << Where(language, m);
        EXPECT_EQ(after.size(), before.size()) << language;
    }
}
