// The progress bar beside the status line: it shows while an extraction or a test runs,
// rises with how far UnZip has read the archive, is read by a screen reader, and goes when
// the work ends or is stopped.
#include "mainwin/progress_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>

#include "mainwin/archive_test.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

using namespace std::chrono_literals;

// What the bar showed at each change of its value.
struct Shown {
    int value;
    int accessibleValue;
    QString name;
    QString valueText;
    QString description;
};

// An UnZip that reads its archive 2,500 bytes at a time, pausing after each read, before
// the real one does the work: the bar's readings are known in advance.
constexpr char kSteppingUnzip[] =
    "case \"$1\" in -o|-oj|-tqq)\n"
    "  exec 3<\"$2\"\n"
    "  for step in 1 2 3 4; do dd bs=2500 count=1 <&3 >/dev/null 2>&1; sleep 0.3; done\n"
    "  exec 3<&-;;\n"
    "esac\n"
    "exec \"$REAL_UNZIP\" \"$@\"\n";

class ProgressBar : public ts::WindowTest {
  protected:
    // Four stored members of 3,000 bytes: member i's data lie at [3036 i + 36, 3036 (i + 1)).
    void SetUp() override {
        ts::WindowTest::SetUp();
        std::vector<ts::ZipMember> members;
        for (int i = 0; i < 4; ++i)
            members.push_back({"m" + std::to_string(i) + ".bin", std::string(3000, char('a' + i))});
        ts::WriteZip(archive_, members);
        List(archive_);
        ASSERT_EQ(Archive().EntryCount, 4);
        Jobs().SetProgressEvery(20ms);
        Archive().ExtractTarget = tmp / "out/";
        ts::MakeDirs(tmp / "out");
        Frame()->show();
        QObject::connect(Bar(), &QProgressBar::valueChanged, Bar(), [this](int value) {
            if (!Bar()->isVisible()) return;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Bar());
            shown_.push_back({value, a->valueInterface()->currentValue().toInt(),
                              a->text(QAccessible::Name), a->text(QAccessible::Value),
                              a->text(QAccessible::Description)});
        });
    }
    QProgressBar* Bar() const { return Client()->ProgressBar(); }
    std::vector<int> Values() const {
        std::vector<int> v;
        for (const Shown& s : shown_) v.push_back(s.value);
        return v;
    }
    // The bar showed `want` in this order, never going back, and was read as it showed.
    void ExpectRose(const std::vector<int>& want, const QString& name) {
        const std::vector<int> values = Values();
        ASSERT_GE(values.size(), want.size());
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_TRUE(std::equal(want.begin(), want.end(), values.begin()))
            << ::testing::PrintToString(values);
        for (const Shown& s : shown_) {
            EXPECT_EQ(s.accessibleValue, s.value);
            EXPECT_EQ(s.name, name);
            EXPECT_EQ(s.valueText, QString::number(s.value));
            EXPECT_TRUE(s.description.startsWith(QString::number(s.value) + "%"))
                << s.description.toStdString();
        }
        EXPECT_TRUE(Bar()->isHidden());
    }

    const std::string archive_ = tmp / "four.zip";
    std::vector<Shown> shown_;
};

TEST_F(ProgressBar, RisesDuringAnExtractionOfAllAndGoesAtItsEnd) {
    ts::FakeUnzip fake(tmp, kSteppingUnzip);
    ASSERT_TRUE(Jobs().StartExtraction(false));
    ASSERT_TRUE(WaitIdle());
    // Offsets 2,500, 5,000, 7,500 and 10,000 of 12,000 member bytes; then the real UnZip.
    ExpectRose({20, 41, 61, 82}, "Extracting");
    EXPECT_EQ(StatusText(), "  4 files extracted to => \"" + Archive().ExtractTarget + "\"");
}

TEST_F(ProgressBar, ExtractingSelectedMembersCountsOnlyTheirBytes) {
    ts::FakeUnzip fake(tmp, kSteppingUnzip);
    SelectMembers({"m0.bin", "m2.bin"});
    ASSERT_TRUE(Jobs().StartExtraction(true));
    ASSERT_TRUE(WaitIdle());
    // Of 6,000 bytes: 2,464 at 2,500; m0's 3,000 at 5,000 (inside m1); 4,392 at 7,500; all
    // at 10,000 (inside m3).
    ExpectRose({41, 50, 73, 100}, "Extracting");
    EXPECT_EQ(StatusText(), "  2 files extracted to => \"" + Archive().ExtractTarget + "\"");
}

TEST_F(ProgressBar, RisesDuringATest) {
    ts::FakeUnzip fake(tmp, kSteppingUnzip);
    ASSERT_TRUE(mainwin::StartArchiveTest(Jobs(), Archive(), *Container()));
    ASSERT_TRUE(WaitIdle());
    ExpectRose({20, 41, 61, 82}, "Testing");
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(StatusText(), "  4 files tested");
}

TEST_F(ProgressBar, EscapeStopsTheRunAndTheBarGoes) {
    // An UnZip that reads a little of the archive and then never ends.
    ts::FakeUnzip fake(tmp,
                       "exec 3<\"$2\"\ndd bs=2500 count=1 <&3 >/dev/null 2>&1\nexec sleep 60\n");
    ASSERT_TRUE(Jobs().StartExtraction(false));
    ASSERT_TRUE(ts::WaitUntil([&] { return Bar()->isVisible(); }));
    EXPECT_EQ(Bar()->value(), 20);
    QApplication::setActiveWindow(Frame());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &escape);
    ASSERT_TRUE(WaitIdle(5000));
    EXPECT_TRUE(Bar()->isHidden());
    EXPECT_EQ(StatusText(),
              "  Stopped: 0 file extracted to => \"" + Archive().ExtractTarget + "\"");
}

TEST(ProgressTexts, TimeLeftAndRateInTheLocalesUnits) {
    using Unit = engine::ProgressReading::Unit;
    const struct {
        double seconds;
        const char* want;
    } times[] = {{0, "0 s left"},
                 {59.4, "59 s left"},
                 {185, "3 min 5 s left"},
                 {7800, "2 h 10 min left"},
                 {-3, "0 s left"}};
    for (const auto& t : times) EXPECT_EQ(mainwin::TimeLeftText(t.seconds), t.want) << t.seconds;
    // The units of the progress window and of the free-space box.
    EXPECT_EQ(mainwin::RateText(1536, Unit::Bytes), "1.5 kB/s");
    EXPECT_EQ(mainwin::RateText(61'500'000, Unit::Bytes), "61.5 MB/s");
    EXPECT_EQ(mainwin::RateText(2500, Unit::Records), "2,500 entries/s");
    engine::ProgressReading r;
    EXPECT_EQ(mainwin::ProgressFormat(r), "%p%");  // nothing known yet but the share
    r.rate = 1536;
    r.secondsLeft = 185;
    EXPECT_EQ(mainwin::ProgressFormat(r),
              QString("%p% \u2013 3 min 5 s left \u2013 ") + mainwin::RateText(1536, Unit::Bytes));
}

}  // namespace
