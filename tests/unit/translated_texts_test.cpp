// The texts the jobs and UnZip's runs make come from the installed translators, with the
// values put in where the translation places them; without a translator they are English.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <functional>
#include <string>
#include <thread>

#include "engine/extract_job.h"
#include "engine/messages.h"
#include "engine/open_job.h"
#include "engine/test_job.h"
#include "filetype/identify.h"
#include "unzip/exit_messages.h"
#include "unzip/extract_guard.h"
#include "unzip/member_failures.h"
#include "unzip/password_prompt.h"
#include "unzip/runner.h"
#include "unzip/test_lines.h"
#include "unzip/totals.h"
#include "util/code_pages.h"
#include "util/numbers.h"
#include "util/translation.h"

namespace {

// Installed for its life: answers every text with what `answer` gives (a null QString
// leaves the text to the next translator, or to its English).
class Translator : public QTranslator {
  public:
    using Answer =
        std::function<QString(const std::string& context, const std::string& source, int n)>;
    explicit Translator(Answer answer) : answer_(std::move(answer)) {
        QCoreApplication::installTranslator(this);
    }
    ~Translator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override {
        return answer_(context, source, n);
    }

  private:
    Answer answer_;
};

bool OfTheEngine(const std::string& context) {
    for (const char* layer : {"engine::", "unzip::", "filetype::", "util::"})
        if (context.starts_with(layer)) return true;
    return false;
}

TEST(Fill, PutsTheValuesWhereTheTextPlacesThemAsTheyAre) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        std::string want;
    } cases[] = {
        {"  %1 files extracted to => \"%2\"", {"3", "/d/"}, "  3 files extracted to => \"/d/\""},
        // A translation may turn the order round, or use a value twice.
        {"nach \"%2\": %1", {"3", "/d/"}, "nach \"/d/\": 3"},
        {"%1 %1", {"a"}, "a a"},
        // A value's bytes stay as they are, also when they are no UTF-8.
        {"\"%1\"", {"caf\xe9.txt"}, "\"caf\xe9.txt\""},
        // A placeholder in a value is not filled again.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // A placeholder without a value, and a '%' that is none, stay.
        {"%1 of %3", {"1", "2"}, "1 of %3"},
        {"100% of %1%", {"x"}, "100% of x%"},
        {"no values", {}, "no values"},
        {"\nCannot locate:\n \"%1\"\n ", {"/tmp/a.zip"}, "\nCannot locate:\n \"/tmp/a.zip\"\n "},
        // The translation's letters are UTF-8 around a value that is not.
        {"Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x80\x9e%1\xe2\x80\x9c",
         {"M\x81ller"},
         "Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x80\x9eM\x81ller\xe2\x80\x9c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(util::Fill(QString::fromUtf8(c.text), c.values), c.want) << c.text;
    // The translation's own letters arrive as UTF-8.
    EXPECT_EQ(util::Fill(QStringLiteral(u"%1 Dateien übersprungen"), {"2"}),
              "2 Dateien \xc3\xbc"
              "bersprungen");
}

TEST(TranslatedTexts, EveryTextOfTheEngineComesFromTheTranslation) {
    // Each text the translator gives is bracketed: a text made without it would start or end
    // without a bracket.
    Translator marks([](const std::string& context, const std::string& source, int) {
        return OfTheEngine(context) ? QString::fromUtf8("[" + source + "]") : QString();
    });
    unzip::RunResult two;
    two.started = two.waited = true;
    two.exitCode = 2;
    unzip::RunResult signalled = two;
    signalled.exitCode = 0;
    signalled.termCode = 9;
    unzip::TestLineReader sound;
    sound.Line("    testing: a.txt                    OK");
    unzip::TestLineReader broken = sound;
    broken.Line("    testing: b.txt                    bad CRC 00000000  (should be 11111111)");
    unzip::TestLineReader cut;
    cut.Line("    testing: c.txt   ");
    cut.Finish();
    const struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"extracted count", engine::ExtractedCountText(3, "/d/")},
        {"extracted one", engine::ExtractedCountText(1, "/d/")},
        {"stopped", engine::StoppedText(engine::ExtractedCountText(3, "/d/"))},
        {"extracting", engine::ExtractingText("a.txt")},
        {"endless password", engine::EndlessPasswordText("a.txt")},
        {"access error", engine::AccessErrorText("/d")},
        {"listing stopped", engine::ListingStoppedText(7)},
        {"tested count", engine::TestedCountText(7)},
        {"tested one", engine::TestedCountText(1)},
        {"sound test", engine::SoundTestMessage(7).text},
        {"sound test of one", engine::SoundTestMessage(1).text},
        {"report, archive", engine::TestReport("/a/x.zip", sound, two).text},
        {"report, member", engine::TestReport("/a/x.zip", broken, two).text},
        {"report, signal", engine::TestReport("/a/x.zip", broken, signalled).text},
        {"report, no result", engine::TestReport("/a/x.zip", cut, signalled).text},
        {"exit explained", unzip::UnzipExitText("/a/x.zip", 2)},
        {"exit unknown", unzip::UnzipExitText("/a/x.zip", 99)},
        {"start failed", unzip::StartFailedText("4", ENOENT)},
        {"wait failed", unzip::WaitFailedText(ECHILD)},
        {"refused outside", unzip::ExtractRefusalText("../a", "/d")},
        {"password too long", unzip::PasswordProblem(std::string(81, 'p')).value_or("")},
        {"password with a line feed", unzip::PasswordProblem("a\nb").value_or("")},
        {"totals", unzip::TotalsStatusText("2 files, 7 bytes uncompressed, 7 bytes "
                                           "compressed:  0.0%",
                                           2)},
        {"type", filetype::ArchiveTypeShownName(0)},
        {"code page", util::CodePageTitle(util::CodePage::Koi8R).toStdString()},
        {"name refused", util::DiskNameRefusalText("..", util::CodePage::Dos866)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.text.empty());
        EXPECT_EQ(c.text.front(), '[') << c.text;
        EXPECT_EQ(c.text.back(), ']') << c.text;
    }
    using unzip::FailureKind;
    for (FailureKind kind :
         {FailureKind::Refused, FailureKind::WrongPassword, FailureKind::NoPassword,
          FailureKind::NeedsPassword, FailureKind::Aes, FailureKind::Unsupported,
          FailureKind::BadCrc, FailureKind::BadData, FailureKind::Overlapped}) {
        for (const char* detail : {"", "its reason"}) {
            const std::string text = unzip::FailureText({"a.txt", kind, detail});
            EXPECT_EQ(text.front(), '[') << text;
            EXPECT_EQ(text.back(), ']') << text;
        }
    }
    // The parts a composed text is made of are translated too.
    EXPECT_NE(unzip::StartFailedText("4", ENOENT).find("[Cannot start unzip] 4: "),
              std::string::npos);
    EXPECT_NE(unzip::UnzipExitText("/a/x.zip", 2).find("\n[A generic error"), std::string::npos);
    EXPECT_NE(engine::TestReport("/a/x.zip", cut, signalled).text.find(" c.txt: [no result]\n"),
              std::string::npos);
    // The formats' names are no words: they stay.
    EXPECT_EQ(filetype::ArchiveTypeShownName(13), "ZIP 1.x");
    EXPECT_EQ(filetype::ArchiveTypeShownName(-1), "");
}

TEST(TranslatedTexts, ValuesGoWhereTheTranslationPutsThemInTheLocalesDigits) {
    Translator russian([](const std::string& context, const std::string& source, int) {
        if (context == "engine::Test" && source == "  %1 files tested")
            return QString::fromUtf8("  Проверено файлов: %1");
        if (context == "engine::Extraction" && source == "  %1 files extracted to => \"%2\"")
            return QString::fromUtf8("  В «%2» извлечено файлов: %1");
        return QString();
    });
    util::UseNumberLocale(QLocale(QStringLiteral("ru_RU")));
    EXPECT_EQ(engine::TestedCountText(1005),
              "  Проверено файлов: 1\xc2\xa0"
              "005");
    // The folder before the count, as the translation has it; a '%' in the folder stays.
    EXPECT_EQ(engine::ExtractedCountText(2000, "/d/%1/"),
              "  В «/d/%1/» извлечено файлов: 2\xc2\xa0"
              "000");
    // Stopped work keeps the translated text it showed.
    EXPECT_EQ(engine::StoppedText(engine::TestedCountText(5)), "  Stopped: Проверено файлов: 5");
    util::UseNumberLocale(QLocale::c());
}

TEST(TranslatedTexts, AJobsWorkerThreadGetsTheTranslation) {
    Translator german([](const std::string& context, const std::string& source, int) {
        if (context == "engine::Extraction" && source == "  Extracting - \"%1\"")
            return QString::fromUtf8("  Entpacke „%1“");
        return QString();
    });
    std::string text;
    std::thread worker([&] { text = engine::ExtractingText("a.txt"); });
    worker.join();
    EXPECT_EQ(text, "  Entpacke „a.txt“");
}

TEST(TranslatedTexts, WithoutATranslatorTheNamesAreEnglish) {
    EXPECT_EQ(util::CodePageTitle(util::CodePage::Dos850), QStringLiteral("Western DOS (&850)"));
    EXPECT_EQ(filetype::ArchiveTypeShownName(0), "Unknown");
}

}  // namespace
