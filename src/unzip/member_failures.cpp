#include "unzip/member_failures.h"

#include <array>
#include <string_view>

#include "unzip/methods.h"
#include "util/text.h"
#include "util/translation.h"

namespace unzip {

namespace {

constexpr std::string_view kSkipping = "skipping: ";
constexpr std::string_view kCheckdir = "checkdir error:";
constexpr std::string_view kUnable = "unable to process ";
constexpr std::string_view kBadData = "error:  invalid compressed data";
// Debian's UnZip refuses an archive whose members share their data, the way a zip bomb is
// made, with this line (later versions add a second line on how to force it).
constexpr std::string_view kError = "error:";
constexpr std::string_view kZipBomb = "(possible zip bomb)";

std::string Trimmed(std::string_view s) {
    return std::string(util::TrimBlanks(s));
}

bool IsHex8(std::string_view s) {
    if (s.size() != 8) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// "skipping: NAME<blanks>REASON": UnZip pads the name to a column and then writes its
// reason; the reasons it gives are known, so the name is what comes before one of them.
std::optional<MemberFailure> Skipping(std::string_view rest) {
    struct Reason {
        std::string_view text;
        FailureKind kind;
        bool prefix;  // the reason goes on after this (a version, a method number)
    };
    static constexpr std::array<Reason, 5> kReasons = {{
        {"incorrect password", FailureKind::WrongPassword, false},
        {"unable to get password", FailureKind::NeedsPassword, false},
        {"need PK compat. v5.1", FailureKind::Aes, true},
        {"unsupported compression method 99", FailureKind::Aes, false},
        {"unsupported compression method ", FailureKind::Unsupported, true},
    }};
    for (const Reason& r : kReasons) {
        const size_t at = r.prefix ? rest.rfind(std::string(r.text)) : rest.size() - r.text.size();
        if (at == std::string_view::npos || at > rest.size() || at == 0 ||
            rest.substr(at, r.text.size()) != r.text || rest[at - 1] != ' ')
            continue;
        if (!r.prefix && at + r.text.size() != rest.size()) continue;
        MemberFailure f;
        f.member = Trimmed(rest.substr(0, at));
        if (f.member.empty()) continue;
        f.kind = r.kind;
        f.detail = Trimmed(rest.substr(at));
        if (f.kind == FailureKind::Unsupported) f.method = UnpackableMethodOf(f.detail);
        return f;
    }
    // Another reason: the name and the reason are parted by two blanks or more.
    const size_t gap = rest.find("  ");
    if (gap == std::string_view::npos || gap == 0) return std::nullopt;
    MemberFailure f;
    f.member = Trimmed(rest.substr(0, gap));
    f.kind = FailureKind::Unsupported;
    f.detail = Trimmed(rest.substr(gap));
    if (f.detail.empty()) return std::nullopt;
    f.method = UnpackableMethodOf(f.detail);
    return f;
}

}  // namespace

std::optional<MemberFailure> FailureReader::Line(std::string_view line,
                                                 const std::string& currentMember) {
    const std::string_view text = util::TrimBlanks(line, true);
    if (text.starts_with(kSkipping)) return Skipping(text.substr(kSkipping.size()));
    if (text.starts_with(kCheckdir)) {
        checkdir_ = Trimmed(text.substr(kCheckdir.size()));
        return std::nullopt;
    }
    if (text.starts_with(kUnable) && text.ends_with(".")) {
        MemberFailure f;
        f.member = std::string(text.substr(kUnable.size(), text.size() - kUnable.size() - 1));
        f.kind = FailureKind::Refused;
        f.detail = std::move(checkdir_);
        checkdir_.clear();
        if (f.member.empty()) return std::nullopt;
        return f;
    }
    if (text.starts_with(kError) && text.find(kZipBomb) != std::string_view::npos) {
        MemberFailure f;
        f.member = currentMember;
        f.kind = FailureKind::Overlapped;
        f.detail = Trimmed(text.substr(kError.size()));
        return f;
    }
    if (text.starts_with(kBadData) && !currentMember.empty()) {
        MemberFailure f;
        f.member = currentMember;
        f.kind = FailureKind::BadData;
        f.detail = Trimmed(text.substr(std::string_view("error:").size()));
        return f;
    }
    return std::nullopt;
}

bool CutBadCrcTail(std::string& name) {
    // " bad CRC 1234abcd  (should be 5678ef90)"
    constexpr std::string_view kBad = " bad CRC ";
    constexpr std::string_view kShould = "  (should be ";
    const size_t at = name.rfind(kBad);
    if (at == std::string::npos) return false;
    const std::string_view tail = std::string_view(name).substr(at + kBad.size());
    if (tail.size() != 8 + kShould.size() + 8 + 1 || !IsHex8(tail.substr(0, 8)) ||
        tail.substr(8, kShould.size()) != kShould || !IsHex8(tail.substr(8 + kShould.size(), 8)) ||
        tail.back() != ')')
        return false;
    name.erase(at);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return !name.empty();
}

void LearnMethod(platform::ChildSet& children, const std::string& archivePath,
                 MemberFailure& failure) {
    if (failure.kind != FailureKind::Unsupported) return;
    if (failure.method.empty() && NeedsNewerVersion(failure.detail))
        failure.method = LookUpMethod(children, archivePath, failure.member);
    if (failure.method == "AES") failure.kind = FailureKind::Aes;
}

std::string FailureText(const MemberFailure& f) {
    const std::string& member = f.member;
    switch (f.kind) {
        case FailureKind::Refused:
            if (f.detail.empty())
                //: A box's text; %1 is the member's name.
                return util::Fill(QCoreApplication::translate(
                                      "unzip::MemberFailure",
                                      "\nUnZip refused to extract:\n \"%1\"\n UnZip could not "
                                      "process it.\n "),
                                  {member});
            //: A box's text; %1 is the member's name, %2 UnZip's own words about it.
            return util::Fill(
                QCoreApplication::translate("unzip::MemberFailure",
                                            "\nUnZip refused to extract:\n \"%1\"\n UnZip: %2\n "),
                {member, f.detail});
        case FailureKind::WrongPassword:
            //: A box's text; %1 is the member's name.
            return util::Fill(
                QCoreApplication::translate("unzip::MemberFailure",
                                            "\nSkipped:\n \"%1\"\n The password was wrong.\n "),
                {member});
        case FailureKind::NoPassword:
        case FailureKind::NeedsPassword:
            //: A box's text; %1 is the member's name.
            return util::Fill(
                QCoreApplication::translate("unzip::MemberFailure",
                                            "\nSkipped:\n \"%1\"\n No password was given.\n "),
                {member});
        case FailureKind::Aes:
            //: A box's text; %1 is the member's name, %2 a line that may suggest another program.
            return util::Fill(QCoreApplication::translate(
                                  "unzip::MemberFailure",
                                  "\nCannot extract:\n \"%1\"\n It is encrypted with AES, which "
                                  "UnZip 6.0 cannot decrypt.\n%2 "),
                              {member, SevenZipHint("AES")});
        case FailureKind::Unsupported:
            if (!f.method.empty())
                //: A box's text; %1 is the member's name, %2 says how it is compressed and that
                //: UnZip cannot unpack it, %3 a line that may suggest another program.
                return util::Fill(
                    QCoreApplication::translate("unzip::MemberFailure",
                                                "\nCannot extract:\n \"%1\"\n It is %2.\n%3 "),
                    {member, CannotUnpackWords(f.method), SevenZipHint(f.method)});
            //: A box's text; %1 is the member's name, %2 UnZip's own words about it.
            return util::Fill(
                QCoreApplication::translate("unzip::MemberFailure",
                                            "\nCannot extract:\n \"%1\"\n UnZip: %2\n "),
                {member, f.detail});
        case FailureKind::BadCrc:
            //: A box's text; %1 is the member's name.
            return util::Fill(QCoreApplication::translate(
                                  "unzip::MemberFailure",
                                  "\nNot extracted:\n \"%1\"\n Its data are damaged: the CRC "
                                  "does not match.\n "),
                              {member});
        case FailureKind::BadData:
            //: A box's text; %1 is the member's name.
            return util::Fill(QCoreApplication::translate(
                                  "unzip::MemberFailure",
                                  "\nNot extracted:\n \"%1\"\n Its compressed data are damaged "
                                  "or cut short.\n "),
                              {member});
        case FailureKind::Overlapped:
            //: A box's text. UnZip stopped because members of the archive share the same
            //: data, which is how an archive is built to fill a disk ("zip bomb").
            return QCoreApplication::translate(
                       "unzip::MemberFailure",
                       "\nUnZip stopped: members of this archive overlap one another.\n "
                       "Such an archive, a \"zip bomb\", is made to fill the disk.\n The "
                       "members after the overlap were not extracted.\n ")
                .toStdString();
    }
    return {};
}

}  // namespace unzip
