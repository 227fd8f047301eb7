// The run owner: reports reach the sink in order on the owner's thread, one job at a time,
// and stop and shutdown always finish.
#include "engine/run_owner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <thread>

#include "engine/messages.h"
#include "engine/open_job.h"
#include "state/program.h"
#include "support/engine_support.h"
#include "support/test_support.h"

namespace {

// A job that reports what it is told, from its own thread.
class ScriptedJob : public engine::Job {
  public:
    explicit ScriptedJob(std::function<engine::JobResult(engine::JobContext&)> body)
        : body_(std::move(body)) {}
    engine::JobResult Run(engine::JobContext& context) override { return body_(context); }

  private:
    std::function<engine::JobResult(engine::JobContext&)> body_;
};

// Notes on which thread each report arrived.
class ThreadSink : public ts::RecordingSink {
  public:
    ThreadSink(ts::SinkLog& log, std::atomic<int>& offThread)
        : RecordingSink(log), off_(offThread) {}
    void Status(const std::string& text) override {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++off_;
        RecordingSink::Status(text);
    }

  private:
    std::atomic<int>& off_;
};

class RunOwnerTest : public ts::AppTest {};

TEST_F(RunOwnerTest, ReportsComeInOrderOnTheOwnersThreadAndOneJobRunsAtATime) {
    engine::RunOwner owner;
    std::vector<bool> busy;
    owner.onBusyChanged = [&](bool b) { busy.push_back(b); };
    ts::SinkLog log;
    std::atomic<int> offThread{0};
    auto job = std::make_unique<ScriptedJob>([](engine::JobContext& ctx) {
        for (int i = 0; i < 2000; ++i) ctx.Status(std::to_string(i));
        engine::JobResult r;
        r.ok = true;
        r.entries = 2000;
        return r;
    });
    ASSERT_TRUE(owner.Start(std::move(job), std::make_unique<ThreadSink>(log, offThread)));
    EXPECT_TRUE(owner.Busy());
    ts::SinkLog other;
    EXPECT_FALSE(owner.Start(
        std::make_unique<ScriptedJob>([](engine::JobContext&) { return engine::JobResult{}; }),
        std::make_unique<ts::RecordingSink>(other)));
    ASSERT_TRUE(ts::WaitUntil([&] { return log.done.has_value(); }));
    EXPECT_FALSE(owner.Busy());
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    ASSERT_EQ(log.statuses.size(), 2000u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(log.statuses[i], std::to_string(i));
    EXPECT_EQ(log.order.back(), "done");
    EXPECT_EQ(log.done->entries, 2000);
    EXPECT_EQ(offThread, 0);
    EXPECT_FALSE(other.done.has_value());
}

TEST_F(RunOwnerTest, ShutdownWhileTheJobWaitsForABoxAndForAChildEndsAtOnce) {
    for (bool inBox : {true, false}) {
        SCOPED_TRACE(inBox);
        engine::RunOwner owner;
        ts::SinkLog log;
        // Set when the job is about to block: in the box it asks for, or waiting for its
        // child, which runs by then.
        std::atomic<bool> waiting{false};
        auto job = std::make_unique<ScriptedJob>([&, inBox](engine::JobContext& ctx) {
            if (inBox) {
                waiting = true;
                ctx.Show(engine::ErrorMessage("never answered"));
            } else {
                // A child that ignores SIGTERM: the shutdown kills it after the grace time.
                const auto start =
                    ctx.Children().Start("/bin/sh", {"-c", "trap '' TERM; sleep 30"});
                waiting = true;
                if (start.error == 0) ctx.Children().Wait(start.pid);
            }
            ctx.Status("after");
            return engine::JobResult{};
        });
        // The job waits for its box to be shown and answered on this thread, which does not
        // turn its event loop meanwhile: the box is never answered.
        ASSERT_TRUE(owner.Start(std::move(job), std::make_unique<ts::RecordingSink>(log)));
        while (!waiting) QThread::msleep(1);
        QElapsedTimer t;
        t.start();
        owner.Shutdown(500);
        EXPECT_LT(t.elapsed(), 2000);
        EXPECT_FALSE(owner.Busy());
        ts::ProcessEvents(50);
        EXPECT_FALSE(log.done.has_value()) << "nothing reaches the sink after a shutdown";
    }
}

TEST_F(RunOwnerTest, AStoppedListingEndsWithDoneAndSaysHowFarItGot) {
    // An UnZip whose listing prints its lines and then hangs.
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 50; ++i) files.push_back({"f" + std::to_string(i), "x"});
    ts::MakeZip(tmp / "a.zip", tmp / "src", files);
    ts::FakeUnzip fake(tmp,
                       "if [ \"$1\" = -lqq ]; then \"$REAL_UNZIP\" \"$@\"; exec sleep 60; fi\n"
                       "exec \"$REAL_UNZIP\" \"$@\"\n");
    engine::RunOwner owner;
    engine::OpenInput in;
    in.archivePath = tmp / "a.zip";
    in.readComment = false;
    in.totalsFile = paths.WorkDir + "header.lst";
    ts::SinkLog log;
    ASSERT_TRUE(owner.Start(std::make_unique<engine::OpenJob>(in),
                            std::make_unique<ts::RecordingSink>(log)));
    ASSERT_TRUE(ts::WaitUntil([&] { return log.MemberPaths().size() == 50; }));
    owner.Stop();
    ASSERT_TRUE(ts::WaitUntil([&] { return log.done.has_value(); }, 3000));
    EXPECT_TRUE(log.done->stopped);
    EXPECT_TRUE(log.done->ok);
    EXPECT_EQ(log.statuses.back(), "  Stopped: 50 files listed");
    EXPECT_TRUE(log.messages.empty());
}

}  // namespace
