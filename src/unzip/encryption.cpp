#include "unzip/encryption.h"

#include <cctype>
#include <cstdio>

#include "mainwin/container.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/workdir.h"
#include "unzip/args.h"
#include "unzip/list_file.h"
#include "unzip/runner.h"

namespace unzip {

namespace {

constexpr unsigned kErrorBox = platform::MbOk | platform::MbError | platform::MbMoveable;

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The `index`-th (0-based) white-space separated word of `line`, or empty.
std::string Word(const std::string& line, int index) {
    size_t pos = 0;
    for (int i = 0;; ++i) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        if (pos == line.size()) return {};
        size_t end = pos;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        if (i == index) return line.substr(pos, end - pos);
        pos = end;
    }
}

}  // namespace

bool EncryptionCheck(platform::Window* owner) {
    // The container's current order decides, hidden folder records included.
    const std::vector<mainwin::EntryRecord> records = mainwin::AllRecords();
    if (records.empty()) return false;
    if (!shell::EnsureWorkDir()) return false;
    return CheckMemberEncrypted(owner, records.front().MemberPath());
}

bool CheckMemberEncrypted(platform::Window* owner, const std::string& memberPath) {
    mainwin::EnableContainer(false);
    shell::App.BusyFlag = 1;
    shell::App.PasswordListFile = shell::App.WorkDir + "passwd.lst";
    const std::string listFile = shell::App.PasswordListFile;
    UnzipRun(owner, ZipinfoMemberArgs(shell::App.ArchivePath, memberPath), listFile,
             {"TFP", "TFP"});
    const bool result = ScanPasswdList(owner, listFile);
    shell::App.BusyFlag = 0;
    mainwin::EnableContainer(true);
    return result;
}

bool ScanPasswdList(platform::Window* owner, const std::string& listPath) {
    bool result = false;
    // Lines are read whole: a long member name never splits one line into two tests.
    if (!ReadListLines(listPath, [&](const std::string& line) {
            result = LineShowsEncrypted(line);
            return !result;
        })) {
        shell::MessageText = shell::Format("Error: Opening \"%s\"", listPath.c_str());
        platform::MessageBox(owner, shell::ProgramName, shell::MessageText, kErrorBox);
    }
    platform::DeleteFile(listPath);
    return result;
}

bool LineShowsEncrypted(const std::string& line) {
    // zipinfo's fifth word is the "tx"/"bx" marker; UnZip writes it upper case when the
    // member is encrypted.
    const std::string fifth = Word(line, 4);
    return !fifth.empty() && fifth[0] >= 'A' && fifth[0] <= 'Z';
}

}  // namespace unzip
