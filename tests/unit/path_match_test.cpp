// Finding members by text or pattern over their path bytes.
#include "util/path_match.h"

#include <gtest/gtest.h>

#include <QString>

#include "mainwin/find_bar.h"

namespace {

bool Finds(const QString& text, const std::string& path) {
    return mainwin::MatcherFor(text).Matches(path);
}

}  // namespace

TEST(PathMatch, TextsAndPatternsAgainstPaths) {
    struct Case {
        QString text;
        std::string path;
        bool found;
    };
    const Case cases[] = {
        {"readme", "docs/README.txt", true},  // anywhere, either case
        {"DOCS/r", "docs/readme.txt", true},  // across the folder and the name
        {"readme", "docs/read_me.txt", false},
        {"*.txt", "docs/readme.txt", true},  // a pattern covers the whole path
        {"*.txt", "docs/readme.txt.bak", false},
        {"docs/*", "docs/a/b.c", true},
        {"d?cs/*.TXT", "docs/x.txt", true},
        {"readme*", "docs/readme.txt", false},  // anchored at the start
        {"?ber.txt",
         "\xc3\xbc"
         "ber.txt",
         true},                      // '?' is one letter, also a UTF-8 one
        {"p[1]", "p[1].txt", true},  // '[' and '\' stand for themselves
        {"*[1]*", "p[1].txt", true},
        {"*[1]*", "p1.txt", false},
        {"a\\b", "dos\\a\\b.txt", true},
        {QString::fromUtf8("m\xc3\xbcller"), "M\xc3\xbcller.txt", true},  // UTF-8 name
        {QString::fromUtf8("m\xc3\xbcller"), "M\xfcller.txt", true},      // ISO-8859-1 name
        {QString::fromUtf8("M\xc3\x9cLLER"), "m\xc3\xbcller.txt", true},  // all capitals
        {QString(QChar(0)), "a.txt", false},
        {"a\nb", "a\nb", true},
        {"a\nb", "ab", false},
        {QString(10000, 'a'), "aaaa", false},
        {"*" + QString(5000, 'a') + "*b", std::string(3000, 'a'), false},
        {"**", "anything", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString() + " in " + c.path.substr(0, 40));
        EXPECT_EQ(Finds(c.text, c.path), c.found);
    }
}

TEST(PathMatch, OnlyALongerTextNarrowsTheLastOne) {
    const auto a = mainwin::MatcherFor("doc");
    EXPECT_TRUE(mainwin::MatcherFor("docs").Narrows(a));
    EXPECT_TRUE(mainwin::MatcherFor("xdoc").Narrows(a));
    EXPECT_FALSE(mainwin::MatcherFor("do").Narrows(a));
    EXPECT_FALSE(mainwin::MatcherFor("doc*").Narrows(a));
    EXPECT_FALSE(mainwin::MatcherFor("docs").Narrows(mainwin::MatcherFor("d*")));
    EXPECT_TRUE(mainwin::MatcherFor("").Empty());
}
