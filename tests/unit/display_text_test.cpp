#include "desktop/display_text.h"

#include <gtest/gtest.h>

namespace {

std::string Utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

}  // namespace

TEST(DisplayText, Utf8AsUtf8ElseLatin1AndControlsVisible) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;  // UTF-8
    } cases[] = {
        {"ASCII", "docs/a b.txt", "docs/a b.txt"},
        {"valid UTF-8", "caf\xc3\xa9 \xe2\x82\xac.txt", "caf\xc3\xa9 \xe2\x82\xac.txt"},
        {"a leading byte order mark stays", "\xef\xbb\xbfx", "\xef\xbb\xbfx"},
        {"Latin-1, as UnZip prints DOS names", "M\xfc\xc4\xd6\xdcller.txt",
         "M\xc3\xbc\xc3\x84\xc3\x96\xc3\x9cller.txt"},
        {"one bad byte makes the whole text Latin-1", "\xc3\xa9\xe9", "\xc3\x83\xc2\xa9\xc3\xa9"},
        {"tab, line feed, CR, escape", std::string("a\tb\nc\rd\x1b"),
         "a\xe2\x90\x89"
         "b\xe2\x90\x8a"
         "c\xe2\x90\x8d"
         "d\xe2\x90\x9b"},
        {"NUL", std::string("a\0b", 3),
         "a\xe2\x90\x80"
         "b"},
        {"DEL", "del\x7f", "del\xe2\x90\xa1"},
        {"C1 from a Latin-1 byte", "c1\x85\x9b", "c1\xef\xbf\xbd\xef\xbf\xbd"},
        {"C1 in UTF-8", "nel\xc2\x85", "nel\xef\xbf\xbd"},
        {"line and paragraph separators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a\xef\xbf\xbd"
         "b\xef\xbf\xbd"},
        {"markup is text", "<b>x</b>", "<b>x</b>"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8(desktop::DisplayText(c.bytes)), c.shown) << c.what;
}

TEST(DisplayText, LinesKeepTheirLineFeedsOnly) {
    EXPECT_EQ(Utf8(desktop::DisplayLines("\nCannot locate:\n \"/t/a\tb\xe9\"\n ")),
              "\nCannot locate:\n \"/t/a\xe2\x90\x89"
              "b\xc3\xa9\"\n ");
    EXPECT_EQ(Utf8(desktop::DisplayLines("cr\r\n")), "cr\xe2\x90\x8d\n");
}
