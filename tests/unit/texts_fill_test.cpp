// A translated text with its values put in as bytes.
#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

#include "look/texts.h"

TEST(TextsFill, ValuesGoInAsTheirBytesInOnePass) {
    const struct {
        QString text;
        std::initializer_list<std::string_view> values;
        std::string want;
    } cases[] = {
        {QStringLiteral("\nCannot locate:\n \"%1\"\n "),
         {"/tmp/a.zip"},
         "\nCannot locate:\n \"/tmp/a.zip\"\n "},
        {QStringLiteral("%2 before %1"), {"one", "two"}, "two before one"},
        {QStringLiteral("%1 is still busy. Exit %1?\n"),
         {"Corvane"},
         "Corvane is still busy. Exit Corvane?\n"},
        // A value is never read again: a path holding "%2" stays as it is.
        {QStringLiteral("%1 and %2"), {"100%2", "x"}, "100%2 and x"},
        // A name that is not UTF-8 keeps its bytes; the text's own letters are UTF-8.
        {QStringLiteral("Größe \u201e%1\u201c"),
         {"M\x81ller"},
         "Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x80\x9eM\x81ller\xe2\x80\x9c"},
        // A mark without a value, and a lone '%', stay.
        {QStringLiteral("%3 at 100%"), {"a"}, "%3 at 100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(look::Fill(c.text, c.values), c.want) << c.text.toStdString();
}
