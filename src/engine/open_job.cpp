#include "engine/open_job.h"

#include <chrono>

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

}  // namespace

std::string ListingStoppedText(int entries) {
    return util::Format("  Stopped: %s files listed", CountText(entries).c_str());
}

JobResult OpenJob::Run(JobContext& ctx) {
    JobResult result;
    platform::ChildSet& children = ctx.Children();
    // Messages of the other runs wait until the probe has spoken.
    std::vector<std::string> held;
    bool decided = false, accepted = false;
    auto report = [&](const std::string& text) {
        if (decided && accepted)
            ctx.Show(ErrorMessage(text));
        else
            held.push_back(text);
    };
    std::vector<std::string> probeTexts;
    auto probeReport = [&](const std::string& text) { probeTexts.push_back(text); };

    const unzip::Started probe = unzip::StartToFile(children, unzip::ProbeArgs(in_.archivePath), "",
                                                    {"1", "1"}, probeReport);
    unzip::Started comment;
    if (in_.readComment)
        comment = unzip::StartToFile(children, unzip::CommentArgs(in_.archivePath), in_.commentFile,
                                     {"1", "1"}, report);
    const unzip::Started totals = unzip::StartToFile(children, unzip::HeaderArgs(in_.archivePath),
                                                     in_.totalsFile, {"6", "3"}, report);

    // Records held back until the probe spoke wait in batches of the usual size: one vector
    // of them all would grow by doubling, holding up to three times their size at once.
    std::vector<std::vector<unzip::EntryRecord>> heldBatches;
    std::vector<unzip::EntryRecord> pending;
    int count = 0;
    bool commentDone = !comment.started;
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
        for (std::vector<unzip::EntryRecord>& batch : heldBatches) ctx.Records(std::move(batch));
        heldBatches.clear();
        if (!pending.empty()) {
            ctx.Records(std::move(pending));
            pending = {};
            pending.reserve(in_.batchSize);
        }
        if (count > kQuietCount)
            ctx.Status(util::Format("  Sorting  %s files", CountText(count).c_str()));
    };
    // The probe's end decides whether anything of this open is shown.
    auto decide = [&](const platform::WaitResult& w) {
        decided = true;
        if (!probe.started) return;
        if (w.error != 0) {
            probeTexts.push_back(unzip::WaitFailedText(w.error));
            return;
        }
        accepted = w.exitCode == 0 && w.termCode == 0;
        if (!accepted) return;
        ctx.Status(util::Format("  Accessing - \"%s\"", in_.archivePath.c_str()));
        ctx.Cleared();
        for (const std::string& text : held) ctx.Show(ErrorMessage(text));
        held.clear();
    };
    platform::WaitResult probeEnd;
    // Records also go out when UnZip pauses, so a slow listing shows what it has.
    auto lastFlush = std::chrono::steady_clock::now();
    auto flushIfDue = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastFlush < std::chrono::milliseconds(kFlushAfterMs)) return;
        lastFlush = now;
        flush();
    };
    auto checkProbeAndComment = [&] {
        if (!decided) {
            if (!probe.started)
                decide(probeEnd);
            else if (children.Poll(probe.pid, probeEnd))
                decide(probeEnd);
        }
        if (decided && accepted && !commentDone) {
            platform::WaitResult w;
            if (children.Poll(comment.pid, w)) {
                commentDone = true;
                // An archive without a comment leaves an empty file: no editor then.
                if (platform::FileSize(in_.commentFile) > 0) ctx.OpenInEditor(in_.commentFile);
            }
        }
        flushIfDue();
    };

    const bool mode1 = in_.listingMode != 0;
    pending.reserve(in_.batchSize);
    const unzip::RunResult listing = unzip::RunLines(
        children, unzip::ListingArgs(in_.listingMode, in_.archivePath), {"5", "2"},
        mode1 ? unzip::LineDialect::ShortListing : unzip::LineDialect::VerboseListing, report,
        [&](std::string&& line) {
            unzip::EntryRecord r =
                mode1 ? unzip::ParseMode1Line(line) : unzip::ParseMode2Line(line);
            if (!r.filtered) ++count;
            pending.push_back(std::move(r));
            if (pending.size() >= in_.batchSize) flush();
        },
        checkProbeAndComment);

    if (!decided) {
        if (probe.started) probeEnd = children.Wait(probe.pid);
        decide(probeEnd);
    }
    if (!accepted) {
        result.stopped = ctx.Stopping();
        // Nothing of this open is shown but why the probe refused the archive.
        children.Stop();
        if (comment.started && !commentDone) children.Wait(comment.pid);
        if (totals.started) children.Wait(totals.pid);
        platform::DeleteFile(in_.totalsFile);
        if (result.stopped) {
            ctx.Status(ListingStoppedText(0));
            return result;
        }
        for (const std::string& text : probeTexts) ctx.Show(ErrorMessage(text));
        if (probe.started && probeEnd.error == 0 && probeEnd.exitCode != 0)
            ctx.Show(ExitMessage(in_.archivePath, probeEnd.exitCode));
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
        if (totals.started) children.Wait(totals.pid);
        platform::DeleteFile(in_.totalsFile);
        result.stopped = true;
        ctx.Status(ListingStoppedText(count));
        return result;
    }
    if (listing.waited && listing.exitCode != 0)
        ctx.Show(ExitMessage(in_.archivePath, listing.exitCode));

    unzip::Finish(children, totals, report);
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
