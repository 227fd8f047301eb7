#include "unzip/methods.h"

#include <vector>

#include "unzip/archive_link.h"
#include "unzip/args.h"
#include "unzip/runner.h"
#include "util/translation.h"

namespace unzip {

namespace {
struct Method {
    unsigned number;
    std::string_view name;     // in words
    std::string_view unzip;    // UnZip's own name in "`NAME' method not supported"
    std::string_view zipinfo;  // zipinfo's column
};
// 99 is not a compression but the AES encryption, which UnZip meets in its place.
constexpr Method kMethods[] = {
    {14, "LZMA", "LZMA", "lzma"}, {93, "Zstandard", "", "u093"}, {20, "Zstandard", "", "u020"},
    {95, "XZ", "", "u095"},       {98, "PPMd", "PPMd", "ppmd"},  {99, "AES", "", "u099"},
};

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        const size_t end = line.find(' ', at);
        if (at < line.size()) words.push_back(line.substr(at, end - at));
        if (end == std::string_view::npos) break;
        at = end;
    }
    return words;
}
}  // namespace

std::string UnpackableMethodName(unsigned number) {
    for (const Method& m : kMethods)
        if (m.number == number) return std::string(m.name);
    return {};
}

std::string UnpackableMethodOf(std::string_view reason) {
    constexpr std::string_view kNumbered = "unsupported compression method ";
    if (reason.starts_with(kNumbered)) {
        const std::string_view digits = reason.substr(kNumbered.size());
        if (digits.empty() || digits.size() > 5) return {};
        unsigned number = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return {};
            number = number * 10 + static_cast<unsigned>(c - '0');
        }
        return UnpackableMethodName(number);
    }
    constexpr std::string_view kNamedEnd = "' method not supported";
    if (reason.starts_with("`") && reason.ends_with(kNamedEnd)) {
        const std::string_view name = reason.substr(1, reason.size() - 1 - kNamedEnd.size());
        for (const Method& m : kMethods)
            if (!m.unzip.empty() && m.unzip == name) return std::string(m.name);
    }
    return {};
}

bool NeedsNewerVersion(std::string_view reason) {
    return reason.starts_with("need PK compat. v");
}

std::string ZipinfoLineMethod(std::string_view line) {
    // Permissions, version, system, size, type, method, date, time, then the name.
    const std::vector<std::string_view> words = Words(line);
    if (words.size() < 9 || words[0].size() != 10) return {};
    for (const Method& m : kMethods)
        if (m.zipinfo == words[5]) return std::string(m.name);
    return {};
}

bool SevenZipUnpacks(const std::string& method) {
    // p7zip 16.02 unpacks these in ZIP archives, and decrypts AES; it has no Zstandard.
    return method == "LZMA" || method == "PPMd" || method == "XZ" || method == "AES";
}

std::string LookUpMethod(platform::ChildSet& children, const std::string& archivePath,
                         const std::string& member) {
    std::string method;
    RunLines(
        children, {"-Z", "-s", ArchiveArgument(archivePath), EscapeMember(member)}, {"21", "21"},
        [](const std::string&) {},
        [&method](std::string_view line) {
            if (method.empty()) method = ZipinfoLineMethod(line);
        });
    return method;
}

std::string CannotUnpackWords(const std::string& method) {
    //: Why a member was not unpacked; %1 is a compression method, such as LZMA.
    return util::Fill(QCoreApplication::translate(
                          "unzip::Methods", "compressed with %1, which UnZip 6.0 cannot unpack"),
                      {method});
}

std::string SevenZipHint(const std::string& method) {
    if (!SevenZipUnpacks(method)) return {};
    //: The line that suggests another program for members UnZip cannot unpack.
    return util::Fill(QCoreApplication::translate(
        "unzip::Methods", " 7z x (from the package p7zip-full) can extract it.\n"));
}

}  // namespace unzip
