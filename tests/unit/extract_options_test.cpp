#include <gtest/gtest.h>

#include "unzip/extract.h"

namespace {

TEST(ExtractOptions, OverwriteAndFolderNamesGiveTheFourOptionWords) {
    struct Case {
        int overwrite;
        int folderNames;
        const char* word;
    };
    const Case cases[] = {
        {1, 1, "-qqo"},
        {0, 1, "-qqn"},
        {1, 0, "-qqoj"},
        {0, 0, "-qqnj"},
        // Any non-zero flag is on, as the check boxes store it.
        {7, -1, "-qqo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(unzip::BuildExtractOptions(c.overwrite, c.folderNames), c.word);
    }
}

}  // namespace
