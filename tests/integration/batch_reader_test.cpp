#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/process.h"
#include "unzip/line_splitter.h"

namespace {

using State = platform::BatchReader::State;

struct Read {
    std::vector<std::string> lines;
    int batches = 0;
    double firstLineMs = -1;  // from the start to the first line handed on
};

// Runs `script` under sh with its standard output in an output pipe, and reads it as the
// runner does: batch by batch, cut into lines.
Read ReadScript(const std::string& script) {
    Read out;
    const platform::PipeEnds pipe = platform::CreateOutputPipe();
    EXPECT_EQ(pipe.error, 0);
    platform::ChildSet children;
    platform::StartOptions options;
    options.stdoutFd = pipe.writeFd;
    const auto t0 = std::chrono::steady_clock::now();
    const platform::StartResult start = children.Start("/bin/sh", {"-c", script}, options);
    platform::CloseHandle(pipe.writeFd);
    EXPECT_EQ(start.error, 0);
    unzip::LineSplitter splitter([&](std::string_view line) {
        if (out.firstLineMs < 0)
            out.firstLineMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
        out.lines.emplace_back(line);
    });
    platform::BatchReader reader(pipe.readFd);
    for (State s; (s = reader.Next(50)) != State::End;) {
        EXPECT_NE(s, State::Failed) << reader.Error();
        if (s == State::Failed) break;
        if (s != State::Batch) continue;
        ++out.batches;
        splitter.Add(reader.Bytes().data(), reader.Bytes().size());
    }
    splitter.Finish();
    platform::CloseHandle(pipe.readFd);
    children.Wait(start.pid);
    return out;
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

TEST(BatchReader, OutputPipeGetsTheLargeRoomWhenTheSystemAllowsIt) {
    int allowed = 0;
    std::ifstream("/proc/sys/fs/pipe-max-size") >> allowed;
    const platform::PipeEnds pipe = platform::CreateOutputPipe();
    ASSERT_EQ(pipe.error, 0);
    const int room = fcntl(pipe.readFd, F_GETPIPE_SZ);
    EXPECT_GE(room, std::min(allowed, platform::kOutputPipeBytes));
    EXPECT_NE(fcntl(pipe.readFd, F_GETFD) & FD_CLOEXEC, 0);
    platform::CloseHandle(pipe.readFd);
    platform::CloseHandle(pipe.writeFd);
}

TEST(BatchReader, ManySmallWritesArriveInOrderInFewBatches) {
    // Each printf of sh is a write of its own, as UnZip's pieces of a listing line are.
    const int count = 20000;
    const Read r = ReadScript("i=0; while [ $i -lt " + std::to_string(count) +
                              " ]; do printf 'line '; printf '%s\\n' $i; i=$((i+1)); done");
    EXPECT_EQ(r.lines, Numbered(count));
    // 40,000 writes; a reader woken by each would see thousands of batches.
    EXPECT_LT(r.batches * 40, count) << r.batches << " batches";
}

TEST(BatchReader, LinesKeepTheirBytesAcrossBatchesOfEveryShape) {
    const struct {
        const char* script;
        std::vector<std::string> lines;
    } cases[] = {
        // A line longer than a read, then one without its line feed.
        {"head -c 3000000 /dev/zero | tr '\\0' x; printf '\\nlast'",
         {std::string(3000000, 'x'), "last"}},
        // Lines cut by pauses between their pieces.
        {"printf 'a'; sleep 0.05; printf 'b\\nc'; sleep 0.05; printf 'd\\n'", {"ab", "cd"}},
        // Empty lines, and nothing after the last line feed.
        {"printf '\\n\\nx\\n'", {"", "", "x"}},
        {"true", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadScript(c.script).lines, c.lines) << c.script;
}

TEST(BatchReader, ALineIsHandedOnAsSoonAsItComesNotAtTheEnd) {
    const Read r = ReadScript("sleep 0.1; echo first; sleep 2; echo second");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"first", "second"}));
    EXPECT_GE(r.firstLineMs, 100);
    EXPECT_LT(r.firstLineMs, 1000);
}

}  // namespace
