// What a name's bytes become on disk in each code page, and which letters may name a file.
#include "util/code_pages.h"

#include <gtest/gtest.h>

using util::CodePage;

namespace {

// Bytes that are valid UTF-8 are kept whatever the page. Otherwise the rows for 850, 866 and 1252
// first turn the printed letters back into bytes of page 850 and read those in the chosen page:
// \xc5 is 0x8f in 850, which is the first letter of the result in 866. KOI8-R, ISO-8859-2 and
// Shift_JIS are read directly.
TEST(CodePages, DiskNames) {
    struct Case {
        const char* what;
        std::string bytes;
        CodePage page;
        std::string name;
        // A refused name is still filled in. In 1252, \xfc goes back to 0x81, which that page
        // leaves undefined, and the result is a control character.
        bool refused;
    };
    const Case cases[] = {
        {"ASCII", "plain.txt", CodePage::Dos866, "plain.txt", false},
        {"valid UTF-8 stays byte for byte", "\xd0\x9c\xd0\xb8\xd1\x80", CodePage::Koi8R,
         "\xd0\x9c\xd0\xb8\xd1\x80", false},
        {"a C1 control in UTF-8 is still UTF-8", "nel\xc2\x85", CodePage::Dos850, "nel\xc2\x85",
         false},
        {"ISO-8859-1 from UnZip", "M\xfcller", CodePage::Dos850, "M\xc3\xbcller", false},
        {"back through 850, read in 866", "\xc5\xd3\xbf", CodePage::Dos866,
         "\xd0\x9f\xd1\x80\xd0\xb8", false},
        {"UnZip's florin byte", "\x83", CodePage::Dos866, "\xd0\xaf", false},
        {"a byte 850 never gave stays as it is", "nel\x85", CodePage::Dos866, "nel\x85", false},
        {"read in KOI8-R", "\xed\xc9\xd2", CodePage::Koi8R, "\xd0\x9c\xd0\xb8\xd1\x80", false},
        {"a C1 control of ISO-8859-2", "nel\x85", CodePage::Iso8859_2, "nel\xc2\x85", true},
        {"a byte 1252 leaves undefined", "\xfc", CodePage::Win1252, "\xc2\x81", true},
        {"Shift_JIS", "\x93\xfa\x96\x7b.txt", CodePage::ShiftJis, "\xe6\x97\xa5\xe6\x9c\xac.txt",
         false},
        {"a Shift_JIS trail byte that is '\\' in ASCII", "\x95\x5c", CodePage::ShiftJis,
         "\xe8\xa1\xa8", false},
        {"no Shift_JIS character: kept", "\x82.txt", CodePage::ShiftJis, "\x82.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const util::DiskName name = util::DiskNameOf(c.bytes, c.page);
        EXPECT_EQ(name.name, c.name);
        EXPECT_EQ(name.refused, c.refused);
    }
}

TEST(CodePages, LettersThatMayNameAFile) {
    // U+00A0 follows directly after the C1 controls, so it marks where refusal ends. Dots are
    // refused only when they are the whole name.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"name", true},     {u"..name", true}, {u"\u00a0", true}, {u"", false},
        {u".", false},       {u"..", false},    {u"a/b", false},   {u"a\u0085", false},
        {u"a\u007f", false}, {u"a\tb", false},
    };
    for (const auto& [letters, safe] : cases)
        EXPECT_EQ(util::SafeOnDisk(QString::fromUtf16(letters)), safe)
            << QString::fromUtf16(letters).toStdString();
}

// Each component is judged alone. Tested as a whole, the path would not be valid UTF-8, and the
// first folder would be read in the wrong page.
TEST(CodePages, AComponentThatIsUtf8StaysUtf8InAPathOfAnotherPage) {
    // "été/" in UTF-8, then "Привет" as UnZip prints it from code page 866.
    EXPECT_EQ(util::NameLetters("\xc3\xa9t\xc3\xa9/\xc5\xd3\xbf\xf3\xd1\xd4", CodePage::Dos866),
              QString::fromUtf8("été/Привет"));
}

TEST(CodePages, EveryPageIsFoundByItsKeyAndNoOtherName) {
    // The round trip also fails if two pages share a key, since a lookup can return only one of
    // them.
    for (CodePage page : util::kCodePages)
        EXPECT_EQ(util::CodePageFromKey(util::CodePageKey(page)), page);
    EXPECT_EQ(util::CodePageFromKey("UTF-8"), std::nullopt);
    EXPECT_EQ(util::CodePageFromKey(""), std::nullopt);
}

}  // namespace
