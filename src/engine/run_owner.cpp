/*
 * Runs a job on a worker thread while its reports reach the sink on the owner's thread. The
 * worker's context turns reports into closures, Post queues them under the mutex and wakes
 * Deliver, and Deliver calls them in order with the current sink. A question makes the worker wait
 * until its own closure has written the reply. The job's result travels as the last closure, so
 * Finished joins the thread and calls Done after the earlier reports. Shutdown cuts the sink off
 * before it stops and joins the worker.
 */
#include "engine/run_owner.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "unzip/password_prompt.h"

namespace engine {

namespace {

constexpr int kKillDelayMs = 1000;
// A delivery hands the GUI thread back after this long, so no event waits behind it.
constexpr qint64 kDeliverySliceMs = 20;

// The context of a job run by the owner: every report goes through the channel.
class RelayContext : public JobContext {
  public:
    RelayContext(JobSink& sink, RunOwner* owner) : JobContext(sink), channel_(owner) {}

    void Cleared() override {
        channel_->Post([](JobSink& s) { s.Cleared(); });
    }
    void Records(unzip::RecordBatch batch) override {
        // The closure is mutable so that it can give its batch away, which works because a report
        // is called once.
        channel_->Post([b = std::move(batch)](JobSink& s) mutable { s.Records(std::move(b)); });
    }
    void Status(const std::string& text) override {
        channel_->Post([text](JobSink& s) { s.Status(text); });
    }
    void OpenInEditor(const std::string& path) override {
        channel_->Post([path](JobSink& s) { s.OpenInEditor(path); });
    }
    void Progress(const ProgressReading& reading) override {
        channel_->Post([reading](JobSink& s) { s.Progress(reading); });
    }
    // The job waits for the answer, unless it is asked to stop meanwhile.
    void Show(const Message& message) override {
        // Held by both the job and the closure: after a stop the job returns while the closure may
        // still be queued or running, and its writes need memory that still exists.
        auto answered = std::make_shared<Answer>();
        channel_->Post([message, answered](JobSink& s) {
            s.Show(message);
            std::lock_guard lock(answered->mutex);
            answered->done = true;
            answered->cv.notify_all();
        });
        std::unique_lock lock(answered->mutex);
        // A stop does not signal this condition variable, so the wait ends every 50 ms to look at
        // Stopping() again.
        while (!answered->done && !Stopping())
            answered->cv.wait_for(lock, std::chrono::milliseconds(50));
    }

    // Like a message, the question is answered on the owner's thread while the job waits;
    // a stop meanwhile counts as a cancel.
    std::optional<std::string> AskPassword(const PasswordRequest& request) override {
        auto answered = std::make_shared<Reply>();
        channel_->Post([request, answered](JobSink& s) {
            std::optional<std::string> given = s.AskPassword(request);
            std::lock_guard lock(answered->mutex);
            // Copied and wiped: a moved short string would keep its bytes.
            answered->password = given;
            if (given) unzip::Wipe(*given);
            answered->done = true;
            answered->cv.notify_all();
        });
        std::unique_lock lock(answered->mutex);
        while (!answered->done && !Stopping())
            answered->cv.wait_for(lock, std::chrono::milliseconds(50));
        // A stop wins even over a password that has already arrived.
        if (!answered->done || Stopping()) return std::nullopt;
        std::optional<std::string> out = answered->password;  // the reply wipes its own
        return out;
    }

    // Answered on the owner's thread like a password; a stop meanwhile presses Escape.
    int AskChoice(const Message& message, const platform::OwnButtons& buttons) override {
        auto answered = std::make_shared<Choice>();
        channel_->Post([message, buttons, answered](JobSink& s) {
            const int pressed = s.AskChoice(message, buttons);
            std::lock_guard lock(answered->mutex);
            answered->pressed = pressed;
            answered->done = true;
            answered->cv.notify_all();
        });
        std::unique_lock lock(answered->mutex);
        while (!answered->done && !Stopping())
            answered->cv.wait_for(lock, std::chrono::milliseconds(50));
        if (!answered->done || Stopping()) return buttons.escapeIndex;
        return answered->pressed;
    }

  private:
    struct Choice {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        int pressed = -1;
    };
    // The password's bytes are overwritten when the last holder lets go.
    struct Reply {
        ~Reply() {
            if (password) unzip::Wipe(*password);
        }
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        std::optional<std::string> password;
    };
    struct Answer {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
    };
    RunOwner* channel_;
};

}  // namespace

// Members are destroyed in reverse order, so the context goes before the sink it was built on. The
// thread must be joined before this is destroyed, as a joinable std::thread ends the program in
// its destructor.
struct RunOwner::Running {
    uint64_t serial = 0;  // tells this run from a later one at the same address
    std::unique_ptr<Job> job;
    std::unique_ptr<JobSink> sink;
    std::unique_ptr<RelayContext> context;
    std::thread thread;
};

RunOwner::RunOwner(QObject* parent) : QObject(parent) {}

RunOwner::~RunOwner() {
    Shutdown();
}

bool RunOwner::ListingRuns() const {
    return running_ && running_->job->IsListing();
}

bool RunOwner::Start(std::unique_ptr<Job> job, std::unique_ptr<JobSink> sink) {
    if (running_ || !job || !sink) return false;
    auto run = std::make_unique<Running>();
    run->serial = ++serials_;
    run->job = std::move(job);
    run->sink = std::move(sink);
    run->context = std::make_unique<RelayContext>(*run->sink, this);
    {
        // Set before the thread starts, because Post drops reports while there is no sink.
        std::lock_guard lock(mutex_);
        sink_ = run->sink.get();
    }
    // The object stays where it is on the heap when `run` is moved into running_ below, so the
    // worker may keep this pointer.
    Running* r = run.get();
    try {
        run->thread = std::thread([this, r] {
            JobResult result = r->job->Run(*r->context);
            // Even a job that ends at once cannot reach Finished before running_ is set: the call
            // waits in the queue for this object's thread.
            Post([this, result](JobSink&) { Finished(result); });
        });
    } catch (const std::system_error&) {
        std::lock_guard lock(mutex_);
        sink_ = nullptr;
        return false;
    }
    running_ = std::move(run);
    if (onBusyChanged) onBusyChanged(true);
    return true;
}

void RunOwner::Finished(JobResult result) {
    if (!running_) return;
    // Taken out first, so Busy() is already false when onBusyChanged and Done are called, and Done
    // can start another job.
    std::unique_ptr<Running> done = std::move(running_);
    done->thread.join();
    // Kept apart from the rest of the run, which is destroyed before the sink gets Done.
    std::unique_ptr<JobSink> sink = std::move(done->sink);
    done.reset();
    {
        std::lock_guard lock(mutex_);
        if (sink_ == sink.get()) sink_ = nullptr;
    }
    if (onBusyChanged) onBusyChanged(false);
    // Last, so the sink may start the next job from here.
    sink->Done(result);
}

void RunOwner::Stop() {
    if (!running_) return;
    running_->context->Children().Stop();
    // The children's groups that outlive the grace time are killed.
    QPointer<RunOwner> self(this);
    // If run 3 is stopped and run 4 has begun when the timer fires, the serials differ and run 4's
    // children are left alone.
    const uint64_t serial = running_->serial;
    QTimer::singleShot(kKillDelayMs, this, [self, serial] {
        if (self && self->running_ && self->running_->serial == serial)
            self->running_->context->Children().KillAfter(0);
    });
}

void RunOwner::Shutdown(int graceMs) {
    if (!running_) return;
    std::unique_ptr<Running> run = std::move(running_);
    auto detach = [this] {
        std::lock_guard lock(mutex_);
        sink_ = nullptr;
        queue_.clear();
    };
    // This thread delivers nothing while it waits in the join below, so a job waiting for an
    // answer can leave only through its Stopping() check.
    detach();
    run->context->Children().Stop();
    // Arranged before the join, which would otherwise last as long as a child that ignores the
    // stop.
    run->context->Children().KillAfter(graceMs);
    run->thread.join();
    detach();
    if (onBusyChanged) onBusyChanged(false);
}

void RunOwner::Post(std::function<void(JobSink&)> report) {
    std::lock_guard lock(mutex_);
    if (sink_ == nullptr) return;
    queue_.push_back(std::move(report));
    // One wake-up serves the whole queue: of ten reports posted before Deliver runs, the first
    // alone queues a call.
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
}

void RunOwner::Deliver() {
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        std::function<void(JobSink&)> report;
        JobSink* sink = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty() || sink_ == nullptr) {
                // Cleared under the same lock that found the queue empty, so a report posted right
                // afterwards queues a new wake-up and is not stranded.
                posted_ = false;
                return;
            }
            // Looked at between reports, so a long one is not cut short. posted_ stays true here
            // because the next wake-up is already queued.
            if (slice.elapsed() > kDeliverySliceMs) {
                QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
                return;
            }
            report = std::move(queue_.front());
            queue_.pop_front();
            sink = sink_;
        }
        // Called with the mutex free, so a report may post or start a job, and Finished can join a
        // worker that is still leaving Post. The sink is read afresh for the next report, since
        // this one may have changed it.
        report(*sink);
    }
}

// Runs the job on the caller's thread with no queue between it and the sink; the result is
// returned and Done is not called here.
JobResult RunHere(Job& job, JobSink& sink) {
    JobContext context(sink);
    return job.Run(context);
}

}  // namespace engine
