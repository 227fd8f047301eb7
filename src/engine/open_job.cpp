#include "engine/open_job.h"

#include <chrono>
#include <optional>

#include "engine/messages.h"
#include "engine/repair_job.h"
#include "platform/files.h"
#include "unzip/args.h"
#include "unzip/exit_messages.h"
#include "unzip/list_file.h"
#include "unzip/listing_parser.h"
#include "unzip/runner.h"
#include "unzip/totals.h"
#include "unzip/zip_repair.h"
#include "util/numbers.h"
#include "util/translation.h"

namespace engine {

namespace {

// Above this many files the status line shows the count as it grows.
constexpr int kQuietCount = 100;
// Records waiting longer than this are handed over even when a batch is not full.
constexpr int kFlushAfterMs = 100;

std::string CountText(int count) {
    return util::FormatCount(static_cast<uint32_t>(count < 0 ? 0 : count));
}

bool Clean(const platform::WaitResult& w) {
    return w.error == 0 && w.exitCode == 0 && w.termCode == 0;
}

// UnZip's exit codes of a damaged archive: a format error (2), a severe one (3), no
// directory found (9), an end of file too soon (51). Zip -FF may recover its members.
bool Damaged(unsigned exitCode) {
    return exitCode == 2 || exitCode == 3 || exitCode == 9 || exitCode == 51;
}

// UnZip's explanation, offering a repaired copy when the archive is damaged, or saying
// in plain words that zip is needed for one.
Message ExitBox(const std::string& archivePath, unsigned exitCode) {
    Message m = ExitMessage(archivePath, exitCode);
    if (!Damaged(exitCode)) return m;
    if (unzip::FindZip())
        m.offer = Offer::RepairCopy;
    else
        m.text += ZipNeededText().substr(1);
    return m;
}

}  // namespace

std::string ListingStoppedText(int entries) {
    //: The status line of a listing the user stopped; %1 is the number of files listed.
    return util::Fill(QCoreApplication::translate("engine::Listing", "  Stopped: %1 files listed"),
                      {CountText(entries)});
}

namespace {

// One open of an archive, from the start of its three runs to the totals in the status line.
class OpenRun {
  public:
    OpenRun(const OpenInput& in, JobContext& ctx)
        : in_(in),
          ctx_(ctx),
          children_(ctx.Children()),
          bytes_(std::make_shared<unzip::RecordBytes>()),
          layout_(std::make_shared<unzip::MemberLayout>()),
          meter_(ProgressReading::Unit::Records, ProgressReading::Work::Listing, {},
                 in.progressEvery, in.progressAfter) {}
    JobResult Run();

  private:
    // The comment and totals runs read the same directory as the listing: they start first.
    void StartSideRuns();
    // The listing's lines become records as UnZip writes them.
    unzip::RunResult ReadListing();
    void TakeLine(std::string_view line);
    // Between reads: a clean end of the totals run accepts the archive early, the comment's
    // end opens the editor, and records that waited too long go out.
    void WhileListing();
    // The archive is readable: the held messages and the records may now be shown.
    void Accept();
    // Hands the waiting records over; before the archive is accepted they are only kept.
    void Flush();
    // Records also go out when UnZip pauses, so a slow listing shows what it has.
    void FlushIfDue();
    void Send(std::vector<unzip::EntryRecord>&& records);
    // Messages of the other runs wait until the archive is accepted.
    void Report(const std::string& text);
    // The listing's own (its start and its wait) are the refusal's.
    void ReportListing(const std::string& text);
    // UnZip could not list the archive, or the open was stopped before it could.
    JobResult Refuse(const unzip::RunResult& listing);
    // The comment run's end, waited for once the listing has ended.
    void FinishComment();
    // A stop after the archive was accepted keeps the records listed so far.
    JobResult StopAccepted();
    // The last line of the totals run decides what the status line shows.
    void ShowTotals();
    // The totals run has ended cleanly: its count is what the records are set against.
    void ReadTotalsCount();
    // The bar, when the open has taken long enough and the count is known.
    void ShowProgress();
    // The bar goes.
    void EndProgress();

    const OpenInput& in_;
    JobContext& ctx_;
    platform::ChildSet& children_;
    JobResult result_;
    bool accepted_ = false;
    std::vector<std::string> held_, listingTexts_;
    unzip::Started comment_;
    unzip::Started totals_;
    std::optional<platform::WaitResult> totalsEnd_;
    bool commentDone_ = true;
    // The records' paths, kept once for the whole listing; every batch shares them.
    const std::shared_ptr<unzip::RecordBytes> bytes_;
    // Where the records' members lie, made here rather than on the GUI thread.
    const std::shared_ptr<unzip::MemberLayout> layout_;
    // Records held back until the archive is accepted wait in batches of the usual size:
    // one vector of them all would grow by doubling, holding up to three times their size.
    std::vector<std::vector<unzip::EntryRecord>> heldBatches_;
    std::vector<unzip::EntryRecord> pending_;
    int count_ = 0;
    std::chrono::steady_clock::time_point lastFlush_;
    uint64_t received_ = 0;  // records, folder entries included, as the totals count them
    uint64_t expected_ = 0;  // the totals run's count (0: not known)
    ProgressMeter meter_;
    bool progressShown_ = false;
};

JobResult OpenRun::Run() {
    StartSideRuns();
    const unzip::RunResult listing = ReadListing();
    EndProgress();
    const bool listed = listing.waited && listing.termCode == 0 && listing.exitCode == 0;
    if (!accepted_ && listed && !ctx_.Stopping()) Accept();
    if (!accepted_) return Refuse(listing);
    result_.ok = true;
    Flush();
    result_.entries = count_;
    const int64_t size = platform::FileSize(in_.archivePath);
    layout_->Finish(size > 0 ? static_cast<uint64_t>(size) : 0);
    result_.layout = layout_;
    FinishComment();
    if (ctx_.Stopping()) return StopAccepted();
    if (listing.waited && listing.exitCode != 0)
        ctx_.Show(ExitBox(in_.archivePath, listing.exitCode));
    ShowTotals();
    return result_;
}

void OpenRun::Report(const std::string& text) {
    if (accepted_)
        ctx_.Show(ErrorMessage(text));
    else
        held_.push_back(text);
}

void OpenRun::ReportListing(const std::string& text) {
    if (accepted_)
        ctx_.Show(ErrorMessage(text));
    else
        listingTexts_.push_back(text);
}

void OpenRun::StartSideRuns() {
    const unzip::Report report = [this](const std::string& text) { Report(text); };
    if (in_.readComment)
        comment_ = unzip::StartToFile(children_, unzip::CommentArgs(in_.archivePath),
                                      in_.commentFile, {"1", "1"}, report);
    totals_ = unzip::StartToFile(children_, unzip::HeaderArgs(in_.archivePath), in_.totalsFile,
                                 {"6", "3"}, report);
    commentDone_ = !comment_.started;
}

unzip::RunResult OpenRun::ReadListing() {
    lastFlush_ = std::chrono::steady_clock::now();
    pending_.reserve(in_.batchSize);
    return unzip::RunLines(
        children_, unzip::ListingArgs(in_.listingMode, in_.archivePath), {"1", "2"},
        [this](const std::string& text) { ReportListing(text); },
        [this](std::string_view line) { TakeLine(line); }, [this] { WhileListing(); });
}

void OpenRun::TakeLine(std::string_view line) {
    unzip::RecordBytes& into = *bytes_;
    pending_.push_back(in_.listingMode != 0 ? unzip::ParseMode1Line(line, into)
                                            : unzip::ParseMode2Line(line, into));
    const unzip::EntryRecord& r = pending_.back();
    if (!r.Hidden()) ++count_;
    ++received_;
    // The short listing gives no compressed sizes.
    if (r.Verbose())
        layout_->Append(r.pathSize, r.size);
    else
        layout_->AppendUnsized(r.pathSize, r.length);
    if (pending_.size() >= in_.batchSize) Flush();
}

void OpenRun::WhileListing() {
    platform::WaitResult w;
    if (!totalsEnd_ && totals_.started && children_.Poll(totals_.pid, w)) {
        totalsEnd_ = w;
        if (Clean(w)) ReadTotalsCount();
        // A clean end of the totals run lets the records show before the listing ends;
        // anything else waits for the listing's own verdict.
        if (!accepted_ && Clean(w)) Accept();
    }
    if (accepted_ && !commentDone_ && children_.Poll(comment_.pid, w)) {
        commentDone_ = true;
        // An archive without a comment leaves an empty file: no editor then.
        if (platform::FileSize(in_.commentFile) > 0) ctx_.OpenInEditor(in_.commentFile);
    }
    FlushIfDue();
    ShowProgress();
}

void OpenRun::ReadTotalsCount() {
    unzip::ReadListLines(in_.totalsFile, [&](const std::string& line) {
        if (const auto count = unzip::TotalsCount(line)) expected_ = *count;
        return true;
    });
}

void OpenRun::ShowProgress() {
    if (expected_ == 0 || !accepted_ || !meter_.Due()) return;
    meter_.Set(received_, expected_);
    progressShown_ = true;
    ctx_.Progress(meter_.Reading());
}

void OpenRun::EndProgress() {
    if (progressShown_) ctx_.Progress(meter_.End());
    progressShown_ = false;
}

void OpenRun::Accept() {
    accepted_ = true;
    //: The status line while an archive is listed; %1 is the archive's path.
    ctx_.Status(util::Fill(QCoreApplication::translate("engine::Listing", "  Accessing - \"%1\""),
                           {in_.archivePath}));
    ctx_.Cleared();
    for (const std::string& text : held_) ctx_.Show(ErrorMessage(text));
    held_.clear();
}

void OpenRun::Send(std::vector<unzip::EntryRecord>&& records) {
    ctx_.Records({std::move(records), bytes_});
}

void OpenRun::Flush() {
    if (!accepted_) {
        if (pending_.size() >= in_.batchSize) {
            heldBatches_.push_back(std::move(pending_));
            pending_ = {};
            pending_.reserve(in_.batchSize);
        }
        return;
    }
    if (heldBatches_.empty() && pending_.empty()) return;
    for (std::vector<unzip::EntryRecord>& batch : heldBatches_) Send(std::move(batch));
    heldBatches_.clear();
    if (!pending_.empty()) {
        Send(std::move(pending_));
        pending_ = {};
        pending_.reserve(in_.batchSize);
    }
    if (count_ > kQuietCount)
        //: The status line while a long listing is taken in; %1 is the number of files.
        ctx_.Status(
            util::Fill(QCoreApplication::translate("engine::Listing", "  Sorting  %1 files"),
                       {CountText(count_)}));
}

void OpenRun::FlushIfDue() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastFlush_ < std::chrono::milliseconds(kFlushAfterMs)) return;
    lastFlush_ = now;
    Flush();
}

JobResult OpenRun::Refuse(const unzip::RunResult& listing) {
    result_.stopped = ctx_.Stopping();
    // Nothing of this open is shown but why UnZip could not list the archive.
    children_.Stop();
    if (comment_.started && !commentDone_) children_.Wait(comment_.pid);
    if (totals_.started && !totalsEnd_) children_.Wait(totals_.pid);
    platform::DeleteFile(in_.totalsFile);
    if (result_.stopped) {
        ctx_.Status(ListingStoppedText(0));
        return result_;
    }
    for (const std::string& text : listingTexts_) ctx_.Show(ErrorMessage(text));
    if (listing.waited && listing.exitCode != 0)
        ctx_.Show(ExitBox(in_.archivePath, listing.exitCode));
    return result_;
}

void OpenRun::FinishComment() {
    if (commentDone_) return;
    children_.Wait(comment_.pid);
    commentDone_ = true;
    if (!ctx_.Stopping() && platform::FileSize(in_.commentFile) > 0)
        ctx_.OpenInEditor(in_.commentFile);
}

JobResult OpenRun::StopAccepted() {
    if (totals_.started && !totalsEnd_) children_.Wait(totals_.pid);
    platform::DeleteFile(in_.totalsFile);
    result_.stopped = true;
    ctx_.Status(ListingStoppedText(count_));
    return result_;
}

void OpenRun::ShowTotals() {
    if (totals_.started && !totalsEnd_) {
        const platform::WaitResult w = children_.Wait(totals_.pid);
        if (w.error != 0) Report(unzip::WaitFailedText(w.error));
    }
    // Every line is taken for a totals line: the last one decides what is shown.
    std::string text;
    bool any = false;
    if (!unzip::ReadListLines(in_.totalsFile, [&](const std::string& line) {
            text = unzip::TotalsStatusText(line, count_);
            any = true;
            return true;
        })) {
        //: A box's text: the file the totals were written to could not be read.
        ctx_.Show(ErrorMessage(
            util::Fill(QCoreApplication::translate("engine::Listing", "\nOpening list file.\n "))));
    } else {
        platform::DeleteFile(in_.totalsFile);
    }
    if (any) {
        result_.totals = text;
        ctx_.Status(text);
    }
}

}  // namespace

JobResult OpenJob::Run(JobContext& ctx) {
    return OpenRun(in_, ctx).Run();
}

}  // namespace engine
