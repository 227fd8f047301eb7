// What Corvane reads of archives in parts and of zip's repair: the end record in a file's
// last bytes, zip's words while it repairs or joins, part names, and the method names in
// UnZip's reasons and zipinfo's lines. Any bytes: no crash; a record found lies within
// the bytes; every "copying:" line counts once; a part name comes back as its stem and
// number.
#include <string>

#include "filetype/end_record.h"
#include "fuzz_check.h"
#include "unzip/line_splitter.h"
#include "unzip/methods.h"
#include "unzip/split_set.h"
#include "unzip/zip_repair.h"

namespace {

const char* const kMethods[] = {"", "LZMA", "Zstandard", "XZ", "PPMd", "AES"};

bool KnownMethod(const std::string& method) {
    for (const char* m : kMethods)
        if (method == m) return true;
    return false;
}

void ZipWords(const std::string& data) {
    unzip::ZipOutputReader reader;
    int copying = 0;
    unzip::LineSplitter splitter([&](std::string_view line) {
        reader.Line(line);
        FUZZ_CHECK(KnownMethod(unzip::ZipinfoLineMethod(line)));
        FUZZ_CHECK(KnownMethod(unzip::UnpackableMethodOf(line)));
        size_t at = 0;
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        copying += line.substr(at).starts_with("copying: ") ? 1 : 0;
    });
    splitter.Add(data.data(), data.size());
    reader.Pending(splitter.Pending());
    splitter.Finish();
    FUZZ_CHECK(reader.Copied() <= copying);
}

void PartName(fuzz::Input& in) {
    const std::string stem = in.Piece(40, '\n');
    const unsigned number = 1 + in.Byte() * 7u;
    std::string digits = std::to_string(number);
    while (digits.size() < 3) digits.insert(0, "0");
    const auto name = unzip::NumberedPartName(stem + "." + digits);
    if (stem.empty()) {
        FUZZ_CHECK(!name);
        return;
    }
    FUZZ_CHECK(name && name->stem == stem && name->number == number &&
               name->width == digits.size());
    const unzip::NumberedSet set = unzip::NumberedSetFrom("/d/", *name, {});
    FUZZ_CHECK(set.parts.size() == 1 && set.parts.size() + set.missing.size() == number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const std::string& all = in.All();
    if (const auto record = filetype::FindEndRecord(all)) FUZZ_CHECK(all.size() >= 22);
    ZipWords(all);
    (void)unzip::NumberedPartName(all);
    PartName(in);
    return 0;
}
