// zipinfo's long line for a member, read for its encryption marker. Any line: no crash,
// and the answer is the case of the fifth word. A line as zipinfo writes it: the marker
// decides.
#include <string>

#include "fuzz_check.h"
#include "unzip/encryption_line.h"
#include "unzip/line_splitter.h"

namespace {

void AnyLines(const std::string& data) {
    unzip::LineSplitter splitter(unzip::LineDialect::None,
                                 [](std::string&& line) { (void)unzip::LineShowsEncrypted(line); });
    splitter.Add(data.data(), data.size());
    splitter.Finish();
}

// "-rw-r--r--  3.0 unx     6 tx     6 stor 26-Dec-22 05:15 NAME".
void MemberLine(fuzz::Input& in) {
    static const char* const kMarkers[] = {"tx", "bx", "TX", "BX", "t-", "b-", "T-", "B-"};
    const unsigned pick = in.Byte() % 8;
    const std::string length = std::to_string(in.Byte() * 997u);
    const std::string name = in.Rest();
    if (name.find('\n') != std::string::npos) return;
    const std::string line = "-rw-r--r--  3.0 unx " + std::string(8 - length.size() % 8, ' ') +
                             length + " " + kMarkers[pick] + " " + length +
                             " defN 26-Dec-22 05:15 " + name;
    FUZZ_CHECK(unzip::LineShowsEncrypted(line) == (pick >= 2 && pick != 4 && pick != 5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    AnyLines(in.All());
    MemberLine(in);
    return 0;
}
