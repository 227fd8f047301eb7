// The progress window of an extraction from the file manager or the command line: what it
// shows of the readings, how it cancels, and the one box of failures.
#include "batch/progress_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "batch/extract_run.h"
#include "engine/run_owner.h"
#include "support/test_support.h"

namespace {

// The name an assistive tool would get for the object; an object without an accessible interface
// gives an empty string, so a check for real text fails instead of dereferencing null.
std::string Spoken(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name).toStdString() : std::string();
}

// Leaves the reading's unit at its default, which the rate label shows as bytes per second. A
// `left` of nullopt means no estimate, and the time label is then empty.
engine::ProgressReading Reading(uint64_t done, uint64_t total, double rate,
                                std::optional<double> left) {
    engine::ProgressReading r;
    r.done = done;
    r.total = total;
    r.rate = rate;
    r.secondsLeft = left;
    return r;
}

class ProgressWindowTest : public ts::AppTest {};

}  // namespace

TEST_F(ProgressWindowTest, ShowsTheReadingsItIsFed) {
    // No password callback is given, since nothing here asks for one.
    batch::ProgressWindow w({});
    w.Begin("/data/<b>photos<b>.zip", util::kDefaultCodePage);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.ArchiveLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.ArchiveLabel()->text().toStdString(), "Extracting \"<b>photos<b>.zip\"");
    EXPECT_EQ(Spoken(w.ArchiveLabel()), "Extracting \"<b>photos<b>.zip\"");
    EXPECT_EQ(w.Bar()->maximum(), 0) << "busy until a reading has a total";

    // The bar counts in thousandths and cuts the rest off: 12,300,000 of 40,000,000 is 307.5,
    // shown as 307. A total of 0 keeps the maximum at 0, the busy state. The 5.2 seconds left read
    // as "0:05 left".
    const struct {
        engine::ProgressReading reading;
        int maximum, value;
        std::string rate, left;
    } steps[] = {
        {Reading(1'000'000, 0, 0, std::nullopt), 0, -1, "", ""},
        {Reading(12'300'000, 40'000'000, 3'400'000, std::nullopt), 1000, 307, "3.4 MB/s", ""},
        {Reading(20'000'000, 40'000'000, 3'400'000, 5.2), 1000, 500, "3.4 MB/s", "0:05 left"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        w.Progress(s.reading);
        EXPECT_EQ(w.Bar()->maximum(), s.maximum);
        // A busy bar has no value worth comparing, so the -1 of the first row serves only as its
        // trace label.
        if (s.maximum > 0) {
            EXPECT_EQ(w.Bar()->value(), s.value);
        }
        EXPECT_EQ(w.RateLabel()->text().toStdString(), s.rate);
        EXPECT_EQ(w.TimeLeftLabel()->text().toStdString(), s.left);
        EXPECT_EQ(Spoken(w.TimeLeftLabel()), s.left);
    }
    EXPECT_EQ(Spoken(w.CancelButton()), "Cancel");
}

TEST_F(ProgressWindowTest, CancelEscapeAndCloseAllStopTheRun) {
    batch::ProgressWindow w({});
    w.Begin("a.zip", util::kDefaultCodePage);
    int cancels = 0;
    // The callback only counts. It never ends the run, so what the window does by itself on each
    // request can be seen.
    w.onCancel = [&] { ++cancels; };
    w.CancelButton()->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers before it returns, so the count is already raised when the next step
    // runs.
    QCoreApplication::sendEvent(&w, &escape);
    w.close();
    EXPECT_EQ(cancels, 3);
    // The window stays until the run has ended and removed what it made.
    EXPECT_TRUE(w.isVisible());
    // End is what hides the window; a run that did nothing and reported no failure brings up no
    // box.
    w.End(batch::ExitStatus::NothingDone);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(ProgressWindowTest, OneBoxNamesEveryFailedMember) {
    batch::ProgressWindow w({});
    w.Begin("/d/mixed.zip", util::kDefaultCodePage);
    for (const char* member : {"bad.txt", "worse.txt"}) {
        engine::Message m;
        // The text has the shape of a message box: a leading line break, indented lines and a
        // trailing blank. The final box must join each message into one line with single spaces
        // and part the messages by an empty line.
        m.text = "\nNot extracted:\n \"" + std::string(member) + "\"\n Its data are damaged.\n ";
        w.Failed(m);
    }
    EXPECT_TRUE(rec.Boxes().empty()) << "no box while the run goes on";
    w.End(batch::ExitStatus::SomeFailed);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].caption, "Corvane");
    EXPECT_EQ(rec.Boxes()[0].text,
              "Not everything of \"/d/mixed.zip\" was extracted:\n\n"
              "Not extracted: \"bad.txt\" Its data are damaged.\n\n"
              "Not extracted: \"worse.txt\" Its data are damaged.");
    EXPECT_FALSE(w.isVisible());
    // The next archive starts with no failures of its own.
    w.Begin("/d/good.zip", util::kDefaultCodePage);
    // The count of boxes staying at 1 shows that the two failures before were dropped and not
    // reported again.
    w.End(batch::ExitStatus::Extracted);
    EXPECT_EQ(rec.Boxes().size(), 1u);
}

TEST_F(ProgressWindowTest, ThePasswordIsAskedOverTheWindowInTheArchivesCodePage) {
    // Both variables are declared before the window because its callback writes to them by
    // reference.
    QWidget* owner = nullptr;
    util::CodePage page = util::kDefaultCodePage;
    batch::ProgressWindow w([&](QWidget* o, const engine::PasswordRequest& r, util::CodePage p) {
        owner = o;
        page = p;
        return std::optional<std::string>(r.member + "-secret");
    });
    w.Begin("s.zip", util::CodePage::Dos866);
    // The answer is built from the request's member, so "m.txt-secret" proves both that the
    // request reached the callback and that its reply came back unchanged.
    EXPECT_EQ(w.AskPassword({"s.zip", "m.txt", false}), "m.txt-secret");
    EXPECT_EQ(owner, &w);
    EXPECT_EQ(page, util::CodePage::Dos866);
}

// Runs a real extraction with the window as its display; the test itself calls neither Begin nor
// End. The members land in a folder named after the archive, so b.txt of two.zip is found at
// out/two/b.txt.
TEST_F(ProgressWindowTest, ClosesByItselfWhenEverythingIsOut) {
    ts::MakeZip(tmp / "two.zip", tmp / "two", {{"a.txt", "a"}, {"b.txt", "b"}});
    ts::MakeDirs(tmp / "lists");
    engine::RunOwner owner;
    batch::ProgressWindow w({});
    batch::BatchRequest request;
    request.archives = {tmp / "two.zip"};
    request.targetFolder = tmp / "out";
    request.listFolder = tmp / "lists";
    EXPECT_EQ(batch::ExtractArchives(owner, request, w), batch::ExitStatus::Extracted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(rec.Boxes().empty());
    EXPECT_EQ(ts::ReadFile(tmp / "out/two/b.txt"), "b");
}
