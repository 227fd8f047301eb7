#include "engine/open_job.h"

#include <chrono>
#include <optional>

#include "engine/messages.h"
#include "platform/files.h"
#include "unzip/args.h"
#include "unzip/exit_messages.h"
#include "unzip/list_file.h"
#include "unzip/listing_parser.h"
#include "unzip/runner.h"
#include "unzip/totals.h"
#include "util/numbers.h"
#include "util/text.h"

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

}  // namespace

std::string ListingStoppedText(int entries) {
    return util::Format("  Stopped: %s files listed", CountText(entries).c_str());
}

JobResult OpenJob::Run(JobContext& ctx) {
    JobResult result;
    platform::ChildSet& children = ctx.Children();
    bool accepted = false;
    // Messages of the other runs wait until the archive is accepted; the listing's own
    // (its start and its wait) are the refusal's.
    std::vector<std::string> held, listingTexts;
    auto report = [&](const std::string& text) {
        if (accepted)
            ctx.Show(ErrorMessage(text));
        else
            held.push_back(text);
    };
    auto listingReport = [&](const std::string& text) {
        if (accepted)
            ctx.Show(ErrorMessage(text));
        else
            listingTexts.push_back(text);
    };

    unzip::Started comment;
    if (in_.readComment)
        comment = unzip::StartToFile(children, unzip::CommentArgs(in_.archivePath), in_.commentFile,
                                     {"1", "1"}, report);
    const unzip::Started totals = unzip::StartToFile(children, unzip::HeaderArgs(in_.archivePath),
                                                     in_.totalsFile, {"6", "3"}, report);
    std::optional<platform::WaitResult> totalsEnd;

    // The records' paths, kept once for the whole listing; every batch shares them.
    const auto bytes = std::make_shared<unzip::RecordBytes>();
    // Records held back until the archive is accepted wait in batches of the usual size:
    // one vector of them all would grow by doubling, holding up to three times their size.
    std::vector<std::vector<unzip::EntryRecord>> heldBatches;
    std::vector<unzip::EntryRecord> pending;
    int count = 0;
    bool commentDone = !comment.started;
    auto send = [&](std::vector<unzip::EntryRecord>&& records) {
        ctx.Records({std::move(records), bytes});
    };
    auto flush = [&] {
        if (!accepted) {
            if (pending.size() >= in_.batchSize) {
                heldBatches.push_back(std::move(pending));
                pending = {};
                pending.reserve(in_.batchSize);
            }
            return;
        }
        if (heldBatches.empty() && pending.empty()) return;
        for (std::vector<unzip::EntryRecord>& batch : heldBatches) send(std::move(batch));
        heldBatches.clear();
        if (!pending.empty()) {
            send(std::move(pending));
            pending = {};
            pending.reserve(in_.batchSize);
        }
        if (count > kQuietCount)
            ctx.Status(util::Format("  Sorting  %s files", CountText(count).c_str()));
    };
    auto accept = [&] {
        accepted = true;
        ctx.Status(util::Format("  Accessing - \"%s\"", in_.archivePath.c_str()));
        ctx.Cleared();
        for (const std::string& text : held) ctx.Show(ErrorMessage(text));
        held.clear();
    };
    // Records also go out when UnZip pauses, so a slow listing shows what it has.
    auto lastFlush = std::chrono::steady_clock::now();
    auto flushIfDue = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFlush < std::chrono::milliseconds(kFlushAfterMs)) return;
        lastFlush = now;
        flush();
    };
    auto whileListing = [&] {
        platform::WaitResult w;
        if (!totalsEnd && totals.started && children.Poll(totals.pid, w)) {
            totalsEnd = w;
            // A clean end of the totals run lets the records show before the listing ends;
            // anything else waits for the listing's own verdict.
            if (!accepted && Clean(w)) accept();
        }
        if (accepted && !commentDone && children.Poll(comment.pid, w)) {
            commentDone = true;
            // An archive without a comment leaves an empty file: no editor then.
            if (platform::FileSize(in_.commentFile) > 0) ctx.OpenInEditor(in_.commentFile);
        }
        flushIfDue();
    };

    const bool mode1 = in_.listingMode != 0;
    pending.reserve(in_.batchSize);
    unzip::RecordBytes& into = *bytes;
    const unzip::RunResult listing = unzip::RunLines(
        children, unzip::ListingArgs(in_.listingMode, in_.archivePath), {"1", "2"}, listingReport,
        [&](std::string_view line) {
            pending.push_back(mode1 ? unzip::ParseMode1Line(line, into)
                                    : unzip::ParseMode2Line(line, into));
            if (!pending.back().Hidden()) ++count;
            if (pending.size() >= in_.batchSize) flush();
        },
        whileListing);
    const bool listed = listing.waited && listing.termCode == 0 && listing.exitCode == 0;
    if (!accepted && listed && !ctx.Stopping()) accept();

    if (!accepted) {
        result.stopped = ctx.Stopping();
        // Nothing of this open is shown but why UnZip could not list the archive.
        children.Stop();
        if (comment.started && !commentDone) children.Wait(comment.pid);
        if (totals.started && !totalsEnd) children.Wait(totals.pid);
        platform::DeleteFile(in_.totalsFile);
        if (result.stopped) {
            ctx.Status(ListingStoppedText(0));
            return result;
        }
        for (const std::string& text : listingTexts) ctx.Show(ErrorMessage(text));
        if (listing.waited && listing.exitCode != 0)
            ctx.Show(ExitMessage(in_.archivePath, listing.exitCode));
        return result;
    }
    result.ok = true;
    flush();
    result.entries = count;
    if (!commentDone) {
        children.Wait(comment.pid);
        commentDone = true;
        if (!ctx.Stopping() && platform::FileSize(in_.commentFile) > 0)
            ctx.OpenInEditor(in_.commentFile);
    }
    if (ctx.Stopping()) {
        if (totals.started && !totalsEnd) children.Wait(totals.pid);
        platform::DeleteFile(in_.totalsFile);
        result.stopped = true;
        ctx.Status(ListingStoppedText(count));
        return result;
    }
    if (listing.waited && listing.exitCode != 0)
        ctx.Show(ExitMessage(in_.archivePath, listing.exitCode));

    if (totals.started && !totalsEnd) {
        const platform::WaitResult w = children.Wait(totals.pid);
        if (w.error != 0) report(unzip::WaitFailedText(w.error));
    }
    // Every line is taken for a totals line: the last one decides what is shown.
    std::string text;
    bool any = false;
    if (!unzip::ReadListLines(in_.totalsFile, [&](const std::string& line) {
            text = unzip::TotalsStatusText(line, count);
            any = true;
            return true;
        })) {
        ctx.Show(ErrorMessage("\nOpening list file.\n "));
    } else {
        platform::DeleteFile(in_.totalsFile);
    }
    if (any) {
        result.totals = text;
        ctx.Status(text);
    }
    return result;
}

}  // namespace engine
