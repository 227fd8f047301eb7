// The one owner of jobs: starts each on a thread of its own, carries its reports to the
// sink on the owner's thread, stops it, and joins every thread it started.
#pragma once

#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/job.h"

namespace engine {

class RunOwner : public QObject {
    Q_OBJECT
  public:
    explicit RunOwner(QObject* parent = nullptr);
    ~RunOwner() override;

    bool Busy() const { return running_ != nullptr; }
    bool ListingRuns() const;

    // Starts `job`; its reports reach `sink` on this object's thread, Done last, and the
    // sink is dropped after Done. False when a job runs already or no thread can start.
    bool Start(std::unique_ptr<Job> job, std::unique_ptr<JobSink> sink);
    // Asks the running job to stop: its children's process groups get SIGTERM now and
    // SIGKILL after a second. The job still ends with Done.
    void Stop();
    // The end of the program: stops the job, kills what outlives `graceMs` and joins the
    // thread. Nothing more reaches the sink.
    void Shutdown(int graceMs = 1000);

    // Called when a job starts (true) and when it has ended and been joined (false).
    std::function<void(bool busy)> onBusyChanged;

    // Any thread: queues a report for the sink of the running job, delivered in order on
    // this object's thread.
    void Post(std::function<void(JobSink&)> report);

  private:
    struct Running;
    void Finished(JobResult result);
    Q_INVOKABLE void Deliver();
    std::unique_ptr<Running> running_;

    // Reports on their way; only the mutex guards them, so nothing of the hand-over rests on
    // the event queue but the wake-up call.
    std::mutex mutex_;
    std::deque<std::function<void(JobSink&)>> queue_;
    JobSink* sink_ = nullptr;  // of the running job; null after a shutdown
    bool posted_ = false;
    uint64_t serials_ = 0;
};

}  // namespace engine
