// Counts and sizes grouped as the chosen locale groups digits.
#include "util/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdint>
#include <limits>
#include <string>

#include "unzip/totals.h"

namespace {

// Each test chooses its locale; the program's default (no choice) is back afterwards.
class NumberLocale : public ::testing::Test {
  protected:
    void TearDown() override { util::UseNumberLocale(QLocale::c()); }
};

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
#define NNBSP "\xE2\x80\xAF"  // U+202F narrow no-break space
#define NBSP "\xC2\xA0"       // U+00A0 no-break space

TEST_F(NumberLocale, CountsAndSizesInEachLocalesGrouping) {
    const uint64_t values[] = {0, 999, 1000, 1234567, 4294967296u, kMax};
    struct Case {
        const char* locale;
        const char* want[6];
    } cases[] = {
        {"C", {"0", "999", "1,000", "1,234,567", "4,294,967,296", "18,446,744,073,709,551,615"}},
        {"en_US",
         {"0", "999", "1,000", "1,234,567", "4,294,967,296", "18,446,744,073,709,551,615"}},
        // English keeps groups of three also where the locale groups by two.
        {"en_IN",
         {"0", "999", "1,000", "1,234,567", "4,294,967,296", "18,446,744,073,709,551,615"}},
        {"de_DE",
         {"0", "999", "1.000", "1.234.567", "4.294.967.296", "18.446.744.073.709.551.615"}},
        {"fr_FR",
         {"0", "999", "1" NNBSP "000", "1" NNBSP "234" NNBSP "567",
          "4" NNBSP "294" NNBSP "967" NNBSP "296",
          "18" NNBSP "446" NNBSP "744" NNBSP "073" NNBSP "709" NNBSP "551" NNBSP "615"}},
        {"ru_RU",
         {"0", "999", "1" NBSP "000", "1" NBSP "234" NBSP "567",
          "4" NBSP "294" NBSP "967" NBSP "296",
          "18" NBSP "446" NBSP "744" NBSP "073" NBSP "709" NBSP "551" NBSP "615"}},
        // Spanish groups a number of five digits or more, and then every group.
        {"es_ES", {"0", "999", "1000", "1.234.567", "4.294.967.296", "18.446.744.073.709.551.615"}},
        // Groups of two left of the first three.
        {"hi_IN",
         {"0", "999", "1,000", "12,34,567", "4,29,49,67,296", "1,84,46,74,40,73,70,95,51,615"}},
    };
    for (const Case& c : cases) {
        util::UseNumberLocale(QLocale(QString::fromLatin1(c.locale)));
        for (size_t i = 0; i < std::size(values); ++i) {
            SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(values[i]));
            EXPECT_EQ(util::GroupedNumber(values[i]), c.want[i]);
            // The totals group UnZip's digits by the same rule.
            std::string digits = std::to_string(values[i]);
            EXPECT_EQ(util::GroupDigits(digits), c.want[i]);
            if (values[i] <= std::numeric_limits<uint32_t>::max()) {
                EXPECT_EQ(util::FormatCount(static_cast<uint32_t>(values[i])), c.want[i]);
            }
        }
    }
}

TEST_F(NumberLocale, TheTotalsLineGroupsItsNumbersInTheLocale) {
    const std::string line = "12 files, 1234567 bytes uncompressed, 45678 bytes compressed:  96.3%";
    util::UseNumberLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(unzip::TotalsStatusText(line, 1234),
              "  1.234 files, 1.234.567 bytes uncompressed, 45.678 bytes compressed:  96.3%");
    util::UseNumberLocale(QLocale(QStringLiteral("es_ES")));
    EXPECT_EQ(unzip::TotalsStatusText(line, 1234),
              "  1234 files, 1.234.567 bytes uncompressed, 45.678 bytes compressed:  96.3%");
    // Back to the default: the comma of today.
    util::UseNumberLocale(QLocale::c());
    EXPECT_EQ(unzip::TotalsStatusText(line, 1234),
              "  1,234 files, 1,234,567 bytes uncompressed, 45,678 bytes compressed:  96.3%");
}

}  // namespace
