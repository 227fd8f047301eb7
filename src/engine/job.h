// Work that runs UnZip off the GUI thread. A job copies everything it reads when it is
// made and reports only through its sink; it never sees a window or the program's state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/box_style.h"
#include "platform/process.h"
#include "unzip/entry_record.h"
#include "unzip/member_layout.h"

namespace engine {

// How grave a message is; the window picks the box's look from it.
enum class Severity {
    Error,   // a failure: the error box
    Notice,  // UnZip's exit explanation: a plain box, with the alarm
};

// What a failure box offers to do about an archive UnZip cannot read as it is.
enum class Offer {
    None,
    RepairCopy,  // a damaged archive: zip -FF makes a repaired copy
    JoinParts,   // one part of a split set: the parts joined into one archive
};

// A box for the user: caption and text exactly as shown.
struct Message {
    std::string caption;
    std::string text;
    Severity severity = Severity::Error;
    bool tone = false;    // the short alarm tone before the box
    bool alarm = false;   // UnZip's exit texts: tone, a copy on standard error, warning alarm
    std::string details;  // a long list behind the text, shown in a scrollable part of the box
    Offer offer = Offer::None;  // an extra button of the box
};

// What a job ended with. Fields that a kind of job does not set keep their defaults.
struct JobResult {
    bool ok = false;         // the work was done (an open: UnZip could list the archive)
    bool stopped = false;    // ended early because it was asked to stop
    int entries = 0;         // listing: members counted (folder entries are not)
    int extracted = 0;       // extraction: files counted
    bool encrypted = false;  // encryption check
    std::string totals;      // listing: the status text of the totals
    std::string viewCopy;    // view: the copy to open
    std::string madeCopy;    // repair or join: the archive made, to be opened
    // listing: where the members lie in the archive, in the order listed (finished), for
    // the progress bars of the work that follows
    std::shared_ptr<const unzip::MemberLayout> layout;
};

// How far a job's work has got, for a progress bar: bytes of the archive UnZip has read
// against the bytes of the members in the run (an open: records received against the
// totals' count).
struct ProgressReading {
    enum class Unit { Bytes, Records };
    // What the work is, for the bar's name.
    enum class Work { Extraction, Test, Listing, View };
    Unit unit = Unit::Bytes;
    Work work = Work::Extraction;
    uint64_t done = 0;
    uint64_t total = 0;                 // 0: nothing to set the work against (no bar, only a count)
    double rate = 0;                    // units per second; 0 until known
    std::optional<double> secondsLeft;  // once known (after about two seconds), smoothed
    bool ended = false;                 // the work is over: the bar goes
};

// A question for the password of one member of an encrypted archive.
struct PasswordRequest {
    std::string archivePath;
    std::string member;
    bool wrong = false;  // the password tried before did not fit
};

// Where a job's reports go. A job run by the RunOwner calls it on the owner's (GUI) thread.
class JobSink {
  public:
    virtual ~JobSink() = default;
    // The old records go: the new listing's first records follow.
    virtual void Cleared() {}
    virtual void Records(unzip::RecordBatch batch) { (void)batch; }
    virtual void Status(const std::string& text) { (void)text; }
    // Shown to the user; the job goes on once it has been answered.
    virtual void Show(const Message& message) { (void)message; }
    // A file for the editor (an archive comment).
    virtual void OpenInEditor(const std::string& path) { (void)path; }
    // The password the user gives, or nothing when they cancel; the job waits for it.
    virtual std::optional<std::string> AskPassword(const PasswordRequest& request) {
        (void)request;
        return std::nullopt;
    }
    virtual void Progress(const ProgressReading& reading) { (void)reading; }
    // A question shown as `message` with `buttons` of its own; the index of the button the
    // user pressed. The job waits for it. A sink that cannot ask gives Escape's button.
    virtual int AskChoice(const Message& message, const platform::OwnButtons& buttons) {
        (void)message;
        return buttons.escapeIndex;
    }
    virtual void Done(const JobResult& result) { (void)result; }
};

// What a running job reports through and is stopped by.
class JobContext {
  public:
    explicit JobContext(JobSink& sink) : sink_(sink) {}
    virtual ~JobContext() = default;

    virtual void Cleared() { sink_.Cleared(); }
    virtual void Records(unzip::RecordBatch batch) { sink_.Records(std::move(batch)); }
    virtual void Status(const std::string& text) { sink_.Status(text); }
    virtual void Show(const Message& message) { sink_.Show(message); }
    virtual void OpenInEditor(const std::string& path) { sink_.OpenInEditor(path); }
    virtual std::optional<std::string> AskPassword(const PasswordRequest& request) {
        return sink_.AskPassword(request);
    }
    virtual void Progress(const ProgressReading& reading) { sink_.Progress(reading); }
    virtual int AskChoice(const Message& message, const platform::OwnButtons& buttons) {
        return sink_.AskChoice(message, buttons);
    }

    platform::ChildSet& Children() { return children_; }
    bool Stopping() const { return children_.Stopping(); }

  protected:
    JobSink& sink_;
    platform::ChildSet children_;
};

class Job {
  public:
    virtual ~Job() = default;
    // Does the work on the calling thread and returns what Done reports.
    virtual JobResult Run(JobContext& context) = 0;
    // A listing job: a change of listing mode waits for it or stops it.
    virtual bool IsListing() const { return false; }
};

// Runs `job` on this thread, the sink called directly (tests, and nothing else).
JobResult RunHere(Job& job, JobSink& sink);

}  // namespace engine
