// Every byte of a name through the real unzip and each code page, against the C library's
// own tables (iconv): a FAT-host byte comes back to its letter in the chosen DOS or Windows
// page wherever UnZip's conversion kept it, and shows as UnZip gave it where it did not; a
// Unix-host byte is read straight in the Unix pages.
#include <gtest/gtest.h>

#include <map>

#include "platform/charset.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "util/code_pages.h"

using util::CodePage;

namespace {

// The C library's name of each table page, and whether it takes UnZip's conversion back.
struct Page {
    CodePage page;
    const char* iconvName;
    bool dos;
};
constexpr Page kPages[] = {
    {CodePage::Dos850, "CP850", true},   {CodePage::Dos437, "CP437", true},
    {CodePage::Dos852, "CP852", true},   {CodePage::Dos866, "CP866", true},
    {CodePage::Dos737, "CP737", true},   {CodePage::Win1252, "CP1252", true},
    {CodePage::Win1251, "CP1251", true}, {CodePage::Iso8859_2, "ISO-8859-2", false},
    {CodePage::Koi8R, "KOI8-R", false},
};

// One byte's letter in `charset`; a byte the set leaves undefined reads as the C1
// control of its number, as Windows reads it.
QString Letter(const char* charset, unsigned char byte) {
    const platform::Converted c =
        platform::ToUtf8(charset, std::string(1, static_cast<char>(byte)));
    if (!c.complete) return QString(QChar(char16_t(byte)));
    return QString::fromUtf8(c.utf8.data(), static_cast<qsizetype>(c.utf8.size()));
}

// The names UnZip prints for an archive of one member per byte 0x80 to 0xFF, by byte.
std::map<int, std::string> Listed(const ts::TempDir& tmp, ts::ZipHost host) {
    std::vector<ts::ZipMember> members;
    for (int b = 0x80; b <= 0xFF; ++b)
        members.push_back(
            {"n" + std::to_string(b) + "_" + std::string(1, static_cast<char>(b)), "x", host});
    const std::string archive = tmp / "bytes.zip";
    ts::WriteZip(archive, members);
    EXPECT_EQ(ts::Shell("unzip -Z1 " + ts::ShellQuote(archive) + " > " +
                        ts::ShellQuote(tmp / "names.txt")),
              0);
    std::map<int, std::string> names;
    const std::string text = ts::ReadFile(tmp / "names.txt");
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        const size_t bar = line.find('_');
        names[std::stoi(line.substr(1, bar - 1))] = line.substr(bar + 1);
        at = end + 1;
    }
    return names;
}

TEST(CodePageTables, EveryByteOfAFatHostNameReadsInEachPageAsTheCLibraryReadsIt) {
    ts::TempDir tmp;
    const std::map<int, std::string> listed = Listed(tmp, ts::ZipHost::Fat);
    ASSERT_EQ(listed.size(), 128u);
    // Which stored byte each printed byte stands for: the one whose 850 letter it is.
    std::map<unsigned char, unsigned char> storedOf;
    for (const auto& [stored, printed] : listed) {
        ASSERT_EQ(printed.size(), 1u) << stored;
        const auto p = static_cast<unsigned char>(printed[0]);
        const QString own = Letter(p >= 0xA0 ? "ISO-8859-1" : "CP1252", p);
        if (p >= 0x80 && Letter("CP850", static_cast<unsigned char>(stored)) == own)
            storedOf[p] = static_cast<unsigned char>(stored);
    }
    for (const Page& page : kPages) {
        if (!page.dos) continue;
        SCOPED_TRACE(page.iconvName);
        for (const auto& [stored, printed] : listed) {
            const auto p = static_cast<unsigned char>(printed[0]);
            const auto back = storedOf.find(p);
            const QString expected = p < 0x80                 ? QString(QChar(char16_t(p)))
                                     : back != storedOf.end() ? Letter(page.iconvName, back->second)
                                                              : QString(QChar(char16_t(p)));
            EXPECT_EQ(util::NameLetters(printed, page.page), expected) << "stored byte " << stored;
        }
    }
    // Where UnZip kept the letter, the default page shows just what UnZip printed.
    for (const auto& [stored, printed] : listed) {
        const auto p = static_cast<unsigned char>(printed[0]);
        if (storedOf.count(p) && p >= 0xA0) {
            EXPECT_EQ(util::NameLetters(printed, CodePage::Dos850), QString(QChar(char16_t(p))));
        }
    }
}

TEST(CodePageTables, EveryByteOfAUnixHostNameReadsStraightInTheUnixPages) {
    ts::TempDir tmp;
    const std::map<int, std::string> listed = Listed(tmp, ts::ZipHost::Unix);
    ASSERT_EQ(listed.size(), 128u);
    for (const Page& page : kPages) {
        if (page.dos) continue;
        SCOPED_TRACE(page.iconvName);
        for (const auto& [stored, printed] : listed) {
            ASSERT_EQ(printed, std::string(1, static_cast<char>(stored)));
            EXPECT_EQ(util::NameLetters(printed, page.page),
                      Letter(page.iconvName, static_cast<unsigned char>(stored)))
                << stored;
        }
    }
}

}  // namespace
