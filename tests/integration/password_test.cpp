/*
 * Runs the window's extract, view, drag and test commands on encrypted archives and checks what is
 * asked, what is written, which boxes appear and which password stays kept. Archives come from the
 * zip program, from a writer that sets raw member names, or byte by byte for AES. A test usually
 * lists its archive, clears the recorded events, queues the answers and then starts the command,
 * because the answerer must be in place before a question can come. A password question has two
 * sources: the check before an extraction, whose question names the archive alone, and UnZip
 * itself, whose question also names the member. The kept password in Archive() links one command
 * to the next, so tests forget it or set it where a round needs a known start.
 */
#include <dirent.h>
#include <gtest/gtest.h>

#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "mainwin/archive_password.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/drag_out.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "support/password_answers.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "unzip/exit_messages.h"
#include "util/code_pages.h"

using Answers = std::deque<std::optional<std::string>>;

namespace {

namespace fs = std::filesystem;

// Appends the low `bytes` bytes of `value`, least significant first, as ZIP stores its numbers:
// Le(out, 0x9901, 2) adds 01 then 99. Higher bytes are dropped without notice, and `bytes` must
// not pass 4, the width of the value that is shifted.
void Le(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A stored plain member, then an AES member (method 99 with its 0x9901 extra field),
// written byte by byte: `zip` makes no AES members.
void WriteAesZip(const std::string& path) {
    struct M {
        std::string name, data;
        bool aes;
    };
    // The AES member's data is filler, not real ciphertext: the member has to be recognised and
    // refused, never decrypted.
    const M members[] = {{"plain.txt", "hello\n", false},
                         {"vault/secret.txt", std::string(40, 'x'), true}};
    // Two buffers, because the central directory has to follow the data of all the members while
    // its entries are made in the same pass as theirs.
    std::string out, central;
    for (const M& m : members) {
        std::string extra;
        if (m.aes) {
            Le(extra, 0x9901, 2);
            // The size of the field's data, without the id and this size itself: 2 + 2 + 1 + 2 =
            // 7, so `extra` is 11 bytes long.
            Le(extra, 7, 2);
            Le(extra, 2, 2);       // AE-2
            Le(extra, 0x4541, 2);  // "AE"
            Le(extra, 3, 1);       // 256-bit
            Le(extra, 0, 2);       // stored underneath
        }
        // AE-2 leaves the CRC field at zero and relies on its authentication code instead.
        const uint32_t crc = m.aes ? 0 : 0x363a3020u;  // CRC-32 of "hello\n"
        // Bit 0 of the flags marks a member as encrypted. Method 99 says AES, and the real method
        // then stands in the extra field.
        const uint32_t version = m.aes ? 51 : 20, flags = m.aes ? 1 : 0, method = m.aes ? 99 : 0;
        // Taken before the local header is appended, since the central entry must point at that
        // header's first byte. The first member gives 0, the second 30 + 9 + 6 = 45: fixed header,
        // "plain.txt" and its data.
        const auto offset = static_cast<uint32_t>(out.size());
        // Writes either form of a member's header. Both share the fields from the version to the
        // two lengths in the same order; the central form adds a field before them and five after,
        // which makes 46 fixed bytes against 30.
        auto header = [&](std::string& h, bool isCentral) {
            Le(h, isCentral ? 0x02014b50u : 0x04034b50u, 4);
            // The high byte 3 names Unix as the host, so that the mode in the external attributes
            // below is read as a Unix one.
            if (isCentral) Le(h, (3u << 8) | version, 2);
            Le(h, version, 2);
            Le(h, flags, 2);
            Le(h, method, 2);
            Le(h, 0, 2);
            Le(h, 0x5851, 2);
            Le(h, crc, 4);
            Le(h, static_cast<uint32_t>(m.data.size()), 4);
            Le(h, static_cast<uint32_t>(m.data.size()), 4);
            Le(h, static_cast<uint32_t>(m.name.size()), 2);
            Le(h, static_cast<uint32_t>(extra.size()), 2);
            if (isCentral) {
                Le(h, 0, 2);
                Le(h, 0, 2);
                Le(h, 0, 2);
                // A regular file with rw-r--r--; Unix modes sit in the upper 16 bits of this
                // field.
                Le(h, 0100644u << 16, 4);
                Le(h, offset, 4);
            }
            h += m.name + extra;
        };
        // Local header, then data, with nothing between them: a reader finds the data by adding
        // the header's lengths to the offset.
        header(out, false);
        out += m.data;
        header(central, true);
    }
    std::string end;
    Le(end, 0x06054b50u, 4);
    Le(end, 0, 4);
    // The count of entries on this disk and in the whole archive. Both are fixed, so a change to
    // `members` must change them too.
    Le(end, 2, 2);
    Le(end, 2, 2);
    Le(end, static_cast<uint32_t>(central.size()), 4);
    // Where the central directory starts, which equals the size of `out` because `central` is
    // written right behind it.
    Le(end, static_cast<uint32_t>(out.size()), 4);
    Le(end, 0, 2);
    ts::WriteFile(path, out + central + end);
}

// Traditional ZIP encryption checks a password against one byte: one wrong password in
// 256 passes that check (and then fails on the CRC). The wrong answers of these tests are
// ones UnZip is seen to reject for `member`.
bool Rejects(const std::string& archive, const std::string& member, const std::string& password) {
    // UnZip ends with 82 when a bad password kept it from processing any file. A wrong password
    // that slips past the one-byte check fails on the CRC with another code, so it counts as not
    // rejected. -t writes no files, and -P keeps UnZip from prompting.
    return ts::Shell("unzip -qq -t -P " + ts::ShellQuote(password) + " " + ts::ShellQuote(archive) +
                     " " + ts::ShellQuote(member) + " >/dev/null 2>&1") == 82;
}
// Tries "wrong0", "wrong1" and so on up to "wrong99", and keeps those that UnZip rejects for each
// of `members`. For one member about one candidate in 256 is passed over. If too few are found,
// the expectation below fails the test.
std::vector<std::string> WrongPasswords(const std::string& archive,
                                        const std::vector<std::string>& members, size_t count) {
    std::vector<std::string> wrong;
    for (int i = 0; wrong.size() < count && i < 100; ++i) {
        const std::string candidate = "wrong" + std::to_string(i);
        bool all = true;
        // Once one member lets the candidate through, `all` is false and UnZip is not run for the
        // rest.
        for (const std::string& m : members) all = all && Rejects(archive, m, candidate);
        if (all) wrong.push_back(candidate);
    }
    EXPECT_EQ(wrong.size(), count);
    return wrong;
}

class Passwords : public ts::WindowTest {
  protected:
    // The wait comes first, so that no job is still running the fake UnZip or using the kept
    // password when they go.
    void TearDown() override {
        WaitIdle();
        fake_.reset();
        Archive().Password.Forget();
        ts::WindowTest::TearDown();
    }
    // Members added one zip run at a time, each with its password ("" for none).
    std::string Zip(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& members) {
        const std::string archive = tmp / name;
        int n = 0;
        // One zip run has one password for all it adds, hence a run and a source folder per
        // member. A member's content is its own name and "!", so an extracted "a.txt!" shows which
        // member it came from.
        for (const auto& [member, password] : members)
            ts::MakeZip(archive, tmp / (name + "-" + std::to_string(++n)), {{member, member + "!"}},
                        password.empty() ? "" : "-P " + ts::ShellQuote(password));
        return archive;
    }
    // What the window does for Extract, with the Extract dialog's choice given.
    void Extract(const std::string& dest, bool selectedOnly) {
        ts::MakeDirs(dest);
        // The target ends in a slash, unlike the path given to MakeDirs.
        Archive().ExtractTarget = dest + "/";
        bool decided = false;
        // The check reports through the callback whether the archive counts as encrypted. If so,
        // the password is obtained before UnZip starts; a cancelled question returns here and no
        // extraction begins.
        Jobs().StartEncryptionCheck([&](bool encrypted) {
            // Set before the password question, so that a cancelled one, which starts no job,
            // still lets the wait below end.
            decided = true;
            if (encrypted && !mainwin::EnsurePassword(*Client())) return;
            ASSERT_TRUE(Jobs().StartExtraction(selectedOnly));
        });
        ASSERT_TRUE(ts::WaitUntil([&] { return decided && !Jobs().Running(); }, 30000));
    }
    // Puts a script with this body in UnZip's place for as long as fake_ lives; the body can reach
    // the real program as $REAL_UNZIP.
    void FakeUnzip(const std::string& body) { fake_ = std::make_unique<ts::FakeUnzip>(tmp, body); }
    std::unique_ptr<ts::FakeUnzip> fake_;
};

TEST_F(Passwords, TheRightPasswordExtractsAllOrSelectedAndViews) {
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    const std::string archive = Zip("enc.zip", {{"a.txt", "secret"}, {"d/b.txt", "secret"}});
    enum class Command { All, Selected, View };
    for (Command command : {Command::All, Command::Selected, Command::View}) {
        SCOPED_TRACE(static_cast<int>(command));
        // Without this the second round would be answered by the password kept in the first, and
        // nothing would be asked.
        Archive().Password.Forget();
        List(archive);
        // Drops what the listing recorded, so that the checks on boxes and editors see this
        // command alone.
        rec.Clear();
        ts::PasswordAnswerer answers({"secret"});
        const std::string dest = tmp / ("out" + std::to_string(static_cast<int>(command)));
        if (command == Command::View) {
            SelectMembers({"d/b.txt"});
            Client()->Enter();
            ASSERT_TRUE(WaitIdle());
            // The editor is a process of its own, so its event is waited for apart from the
            // window's jobs.
            ASSERT_TRUE(
                ts::WaitUntil([&] { return !rec.OfKind(platform::EventKind::Editor).empty(); }));
            const auto editors = rec.OfKind(platform::EventKind::Editor);
            ASSERT_EQ(editors[0].args.size(), 1u);
            EXPECT_EQ(ts::ReadFile(editors[0].args[0]), "d/b.txt!");
        } else {
            if (command == Command::Selected) SelectMembers({"d/b.txt"});
            Extract(dest, command == Command::Selected);
            const std::map<std::string, std::string> all = {{"a.txt", "a.txt!"},
                                                            {"d/b.txt", "d/b.txt!"}};
            const std::map<std::string, std::string> selected = {{"d/b.txt", "d/b.txt!"}};
            EXPECT_EQ(ts::TreeOf(dest), command == Command::All ? all : selected);
        }
        // Asked once, naming the archive, in a masked field; nothing else shown.
        ASSERT_EQ(answers.Asked().size(), 1u);
        // No member is named: the question came from the check, before UnZip met a locked member.
        EXPECT_EQ(answers.Asked()[0], "Password for\n\"" + archive + "\"");
        EXPECT_TRUE(answers.AllMasked());
        EXPECT_TRUE(rec.Boxes().empty());
        // Kept for the archive: the next command asks nothing.
        EXPECT_EQ(Archive().Password.For(archive), "secret");
    }
}

TEST_F(Passwords, AWrongPasswordAsksAgainSayingSo) {
    const std::string archive = Zip("enc.zip", {{"a.txt", "secret"}, {"b.txt", "secret"}});
    List(archive);
    rec.Clear();
    // Nothing tests the first answer when it is given; UnZip rejects it on a.txt, the first
    // member, and that brings the second question. "secret" then opens b.txt as well, so two
    // answers serve both members.
    ts::PasswordAnswerer answers({WrongPasswords(archive, {"a.txt"}, 1)[0], "secret"});
    Extract(tmp / "out", false);
    EXPECT_EQ(ts::TreeOf(tmp / "out"),
              (std::map<std::string, std::string>{{"a.txt", "a.txt!"}, {"b.txt", "b.txt!"}}));
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[1],
              "The password was wrong.\nPassword for\n\"" + archive + "\"\nmember\n\"a.txt\"");
    EXPECT_TRUE(rec.Boxes().empty());
    EXPECT_EQ(Archive().Password.For(archive), "secret");
}

TEST_F(Passwords, CancelWritesNothingAndShowsNothing) {
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    List(Zip("enc.zip", {{"a.txt", "secret"}}));
    for (bool view : {false, true}) {
        rec.Clear();
        ts::PasswordAnswerer answers({std::nullopt});
        if (view) {
            SelectMembers({"a.txt"});
            Client()->Enter();
            ASSERT_TRUE(WaitIdle());
            // There is no event to wait for when nothing should happen, so a wrongly started
            // editor gets a little time to show itself.
            ts::ProcessEvents(100);
        } else {
            Extract(tmp / "out", false);
        }
        EXPECT_EQ(answers.Asked().size(), 1u);
        EXPECT_TRUE(ts::TreeOf(tmp / "out").empty());
        EXPECT_FALSE(fs::exists(paths.WorkDir + "view"));
        EXPECT_TRUE(rec.Boxes().empty());
        EXPECT_TRUE(rec.OfKind(platform::EventKind::Editor).empty());
        // A cancel must keep nothing, or the second round would not ask.
        EXPECT_TRUE(Archive().Password.For(Archive().ArchivePath).empty());
    }
}

TEST_F(Passwords, AMixedArchiveAsksOnceWhenUnzipAsksAndExtractsBoth) {
    const std::string archive =
        Zip("mixed.zip", {{"plain.txt", ""}, {"s1.txt", "pw"}, {"s2.txt", "pw"}});
    List(archive);
    rec.Clear();
    ts::PasswordAnswerer answers({"pw"});
    Extract(tmp / "out", false);
    EXPECT_EQ(ts::TreeOf(tmp / "out"),
              (std::map<std::string, std::string>{
                  {"plain.txt", "plain.txt!"}, {"s1.txt", "s1.txt!"}, {"s2.txt", "s2.txt!"}}));
    ASSERT_EQ(answers.Asked().size(), 1u);
    // The member's name shows that UnZip asked during the extraction: the check had let this
    // archive through without a question. The one answer then serves s2.txt too.
    EXPECT_EQ(answers.Asked()[0], "Password for\n\"" + archive + "\"\nmember\n\"s1.txt\"");
    EXPECT_TRUE(rec.Boxes().empty());
}

// The password is a marker no other process, file or message holds.
TEST_F(Passwords, ThePasswordReachesNoArgumentEnvironmentOrFile) {
    const std::string secret = "Qx7-no-such-word-9Lp";
    const std::string archive = Zip("enc.zip", {{"a.txt", secret}, {"b.txt", ""}});
    // The archive was made with the password on zip's command line; that run is over.
    List(archive);
    rec.Clear();
    // Every process's arguments and environment, read over and over on a thread of its
    // own for the whole extraction, so the window's thread is never held up.
    std::set<std::string> seen;  // where it was found
    // Shared by both threads while they run, so both are atomic. `seen` needs no lock: the watcher
    // alone writes it, and it is read after the join.
    std::atomic<int> scans = 0;
    std::atomic<bool> stop = false;
    auto scan = [&] {
        ++scans;
        DIR* proc = opendir("/proc");
        if (!proc) return;
        while (dirent* e = readdir(proc)) {
            // Process folders are the ones named by a number; the rest of /proc is skipped.
            if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
            for (const char* what : {"cmdline", "environ"}) {
                const std::string file = std::string("/proc/") + e->d_name + "/" + what;
                std::string bytes;
                // A process may have ended since its folder was listed. The open then fails,
                // `bytes` stays empty and the scan goes on.
                if (FILE* f = std::fopen(file.c_str(), "rb")) {
                    char buf[4096];
                    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                        bytes.append(buf, n);
                    std::fclose(f);
                }
                // Arguments and variables are separated by NUL bytes, which a std::string search
                // passes over like any other byte.
                if (bytes.find(secret) != std::string::npos) seen.insert(file);
            }
        }
        closedir(proc);
    };
    std::thread watcher([&] {
        while (!stop) scan();
    });
    ts::PasswordAnswerer answers({secret});
    Extract(tmp / "out", false);
    // Stop, then join, then read: the watcher must have ended before `seen` is looked at.
    stop = true;
    watcher.join();
    EXPECT_EQ(ts::TreeOf(tmp / "out"),
              (std::map<std::string, std::string>{{"a.txt", "a.txt!"}, {"b.txt", "b.txt!"}}));
    // An empty `seen` means something only if the scan went round several times during the
    // extraction.
    EXPECT_GT(scans, 3);
    // The text after << is evaluated only when the check fails, so begin() is not dereferenced on
    // an empty set.
    EXPECT_TRUE(seen.empty()) << *seen.begin();
    // No file below HOME, TMP (the working directory among them) or the destination.
    for (const std::string& dir :
         {platform::GetEnv("HOME"), platform::GetEnv("TMP"), tmp / "out"}) {
        // The variable may be unset or the folder absent, and the iterator would throw on a path
        // that does not exist.
        if (dir.empty() || !fs::exists(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            // zip's own sources of this test's archives hold no password; the archive
            // holds it only encrypted.
            EXPECT_EQ(ts::ReadFile(e.path().string()).find(secret), std::string::npos) << e.path();
        }
    }
    for (const auto& b : rec.Boxes()) EXPECT_EQ(b.text.find(secret), std::string::npos);
}

TEST_F(Passwords, BadPasswordsAreRefusedPlainly) {
    struct Case {
        std::string typed;
        std::string box;
    };
    const std::string tooLong =
        "\nThe password is too long.\n UnZip reads passwords of at most 80 bytes.\n ";
    const std::string unreadable =
        "\nThe password holds a line break or a NUL character.\n UnZip cannot read such a "
        "password.\n ";
    const Case cases[] = {
        {std::string(1000, 'k'), tooLong},
        {"two\nlines", unreadable},
        {std::string("nul\0byte", 8), unreadable},
    };
    // An archive made with a 1,000-character password: this UnZip can never open it.
    List(Zip("long.zip", {{"a.txt", std::string(1000, 'k')}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        rec.Clear();
        // After a refused password the question comes again; the cancel ends it. That makes two
        // questions and a single box.
        ts::PasswordAnswerer answers({c.typed, std::nullopt});
        Extract(tmp / "out", false);
        EXPECT_EQ(answers.Asked().size(), 2u);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        EXPECT_TRUE(ts::TreeOf(tmp / "out").empty());
    }
}

TEST_F(Passwords, EveryMemberWithItsOwnPasswordIsAskedForItsOwn) {
    std::string archive;
    // UnZip tries a member's predecessor's password first: it must not pass b.txt's check.
    do {
        // zip would add to an archive that is still there. A new one is encrypted afresh, so the
        // one-byte check gets another chance to reject "pw-a".
        fs::remove(tmp / "own.zip");
        archive = Zip("own.zip", {{"a.txt", "pw-a"}, {"b.txt", "pw-b"}, {"c.txt", "pw-c"}});
    } while (!Rejects(archive, "b.txt", "pw-a"));
    List(archive);
    rec.Clear();
    // b.txt: wrong three times, skipped; c.txt: cancelled, skipped.
    const std::vector<std::string> wrong = WrongPasswords(archive, {"b.txt", "c.txt"}, 3);
    // In order: one question from the check, which a.txt accepts, three for b.txt and one for
    // c.txt, five in all. The first for b.txt already says "wrong", because "pw-a" was tried on
    // it.
    ts::PasswordAnswerer answers({"pw-a", wrong[0], wrong[1], wrong[2], std::nullopt});
    Extract(tmp / "out", false);
    EXPECT_EQ(ts::TreeOf(tmp / "out"), (std::map<std::string, std::string>{{"a.txt", "a.txt!"}}));
    ASSERT_EQ(answers.Asked().size(), 5u);
    EXPECT_EQ(answers.Asked()[1],
              "The password was wrong.\nPassword for\n\"" + archive + "\"\nmember\n\"b.txt\"");
    EXPECT_NE(answers.Asked()[4].find("\"c.txt\""), std::string::npos);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"\nSkipped:\n \"b.txt\"\n The password was wrong.\n ",
                                        "\nSkipped:\n \"c.txt\"\n No password was given.\n "}));
}

TEST_F(Passwords, AnUnzipThatNeverAsksOrAsksWithoutEndNeverHangs) {
    // The check says "encrypted" for a plain archive; extraction runs the real UnZip, or
    // one that asks for a.txt's password for ever.
    const std::string archive = Zip("plain.zip", {{"a.txt", ""}});
    // The listing the check reads: the capital T in "TX" is zipinfo's mark for an encrypted text
    // member.
    const std::string zipinfo =
        "if [ \"$1\" = -Zl ]; then echo '-rw-r--r--  3.0 unx  6 TX  18 stor 26-Dec-22 05:15 "
        "a.txt'; exit 0; fi\n";
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless);
        // The endless body prompts on stderr and reads the terminal as UnZip does, and takes any
        // answer without moving on. It leaves when the terminal can no longer be read.
        FakeUnzip(zipinfo + (endless ? "while :; do printf '[%s] a.txt password: ' \"$2\" >&2; "
                                       "read -r x < /dev/tty || exit 3; done\n"
                                     : "exec \"$REAL_UNZIP\" \"$@\"\n"));
        List(archive);
        Archive().Password.Forget();
        rec.Clear();
        // More answers than the limit of three checked below, so that the endless run is ended by
        // that limit and not by a lack of answers.
        ts::PasswordAnswerer answers({"pw", "pw", "pw", "pw", "pw", "pw"});
        const std::string dest = tmp / (endless ? "endless" : "never");
        Extract(dest, false);
        if (endless) {
            EXPECT_LE(answers.Asked().size(), 3u);
            ASSERT_EQ(BoxTexts().size(), 1u);
            EXPECT_EQ(BoxTexts()[0],
                      "\nUnZip kept asking for the password of\n \"a.txt\"\n and was stopped.\n ");
        } else {
            // The check's false "encrypted" causes this one question; UnZip then extracts the
            // plain member without using the answer.
            EXPECT_EQ(answers.Asked().size(), 1u);
            EXPECT_EQ(ts::TreeOf(dest), (std::map<std::string, std::string>{{"a.txt", "a.txt!"}}));
            EXPECT_TRUE(rec.Boxes().empty());
        }
        // Removed before the next round makes its own: assigning to fake_ would build the new fake
        // first and destroy the old one after it.
        fake_.reset();
    }
}

TEST_F(Passwords, AnAesMemberIsNamedWithTheReason) {
    WriteAesZip(tmp / "aes.zip");
    List(tmp / "aes.zip");
    rec.Clear();
    // No answers are queued, since a password could not help with AES; the refusal must come
    // without a question.
    ts::PasswordAnswerer answers({});
    Extract(tmp / "out", false);
    EXPECT_EQ(ts::TreeOf(tmp / "out"),
              (std::map<std::string, std::string>{{"plain.txt", "hello\n"}}));
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "\nCannot extract:\n \"vault/secret.txt\"\n It is encrypted with "
                              "AES, which UnZip 6.0 cannot decrypt.\n 7z x (from the package "
                              "p7zip-full) can extract it.\n "});
}

TEST_F(Passwords, ThePasswordIsKeptUntilAnotherArchiveIsShown) {
    const std::string first = Zip("first.zip", {{"a.txt", "one"}});
    const std::string second = Zip("second.zip", {{"b.txt", "two"}});
    List(first);
    {
        // Scoped so that this answerer is gone before the one for the second archive is made.
        ts::PasswordAnswerer answers({"one"});
        Extract(tmp / "out1", false);
        ASSERT_EQ(answers.Asked().size(), 1u);
    }
    EXPECT_EQ(Archive().Password.For(first), "one");
    // The same archive listed again (a new mode) keeps it; an archive that cannot be
    // listed leaves the shown one and its password.
    List(first);
    EXPECT_EQ(Archive().Password.For(first), "one");
    // Starts with a local header's signature but holds no archive behind it, so the open fails.
    ts::WriteFile(tmp / "broken.zip", "PK\3\4 not an archive");
    Jobs().StartOpenJob(tmp / "broken.zip", false);
    ASSERT_TRUE(WaitIdle());
    // The failed open must leave the first archive shown, or the next check would say nothing
    // about its password.
    ASSERT_EQ(Archive().ArchivePath, first);
    EXPECT_EQ(Archive().Password.For(first), "one");
    // Another archive: forgotten, and asked for again.
    List(second);
    EXPECT_EQ(Archive().Password.For(first), "");
    EXPECT_EQ(Archive().Password.For(second), "");
    ts::PasswordAnswerer again({"two"});
    Extract(tmp / "out2", false);
    EXPECT_EQ(again.Asked(), std::vector<std::string>{"Password for\n\"" + second + "\""});
    EXPECT_EQ(ts::TreeOf(tmp / "out2"), (std::map<std::string, std::string>{{"b.txt", "b.txt!"}}));
}

// A name that is not UTF-8 is asked for in the letters the member list shows, and written
// in them, after the password.
TEST_F(Passwords, AMemberInACodePageIsAskedForInItsLettersAndWrittenInThem) {
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    const std::string archive = tmp / "names.zip";
    // "Привет" in code page 866, encrypted after a plain member.
    const std::string secret = "\x8f\xe0\xa8\xa2\xa5\xe2.txt";
    ts::WriteZip(archive, {{"plain.txt", "p", ts::ZipHost::Fat},
                           {secret, "hidden", ts::ZipHost::Fat, false, "pw"}});
    List(archive);
    ASSERT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
    // Chosen before the extraction, so that the question and the written file both use this page's
    // letters.
    Client()->Command(mainwin::CodePageItem(static_cast<int>(util::CodePage::Dos866)));
    rec.Clear();
    ts::PasswordAnswerer answers({"pw"});
    Extract(tmp / "out", false);
    EXPECT_EQ(ts::TreeOf(tmp / "out"),
              (std::map<std::string, std::string>{{"plain.txt", "p"}, {"Привет.txt", "hidden"}}));
    EXPECT_EQ(answers.Asked(), std::vector<std::string>{"Password for\n\"" + archive +
                                                        "\"\nmember\n\"Привет.txt\""});
    EXPECT_TRUE(rec.Boxes().empty());
    // View: the kept password answers, the copy has the letters.
    SelectMembers({"\xc5\xd3\xbf\xf3\xd1\xd4.txt"});  // as UnZip prints it
    Jobs().StartView();
    ASSERT_TRUE(WaitIdle());
    const auto editors = rec.OfKind(platform::EventKind::Editor);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0].args, std::vector<std::string>{paths.WorkDir + "view/Привет.txt"});
    EXPECT_EQ(ts::ReadFile(editors[0].args[0]), "hidden");
    // Still the one question of the extraction: the view was answered by the password kept from
    // it.
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_TRUE(rec.Boxes().empty());
}

// Members dragged out of an encrypted archive: the kept password answers UnZip, or the user
// is asked during the drag's extraction; the drop gets the decrypted files.
TEST_F(Passwords, MembersDraggedOutAreDecryptedWithTheKeptOrTheGivenPassword) {
    const std::string archive = Zip("enc.zip", {{"a.txt", "pw"}, {"b.txt", "pw"}});
    std::unique_ptr<QMimeData> dropped;
    // Receives the drag's data in place of a real drag. `dropped` takes ownership, so the data can
    // be read after the drag has ended.
    Client()->Drags().SetRunner(
        [&](std::unique_ptr<QMimeData> data) { dropped = std::move(data); });
    for (bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        List(archive);
        Archive().Password.Forget();
        if (kept) Archive().Password.Keep(archive, std::string("pw"));
        SelectMembers({"a.txt"});
        rec.Clear();
        // Otherwise the wait below would be satisfied at once by the data of the round before.
        dropped.reset();
        ts::PasswordAnswerer answers({"pw"});
        ASSERT_TRUE(Client()->Drags().Start());
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(ts::WaitUntil([&] { return dropped != nullptr; }));
        EXPECT_EQ(answers.Asked().size(), kept ? 0u : 1u);
        bool ok = false;
        const std::vector<std::string> files = mainwin::DraggedPaths(dropped.get(), &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(files, std::vector<std::string>{paths.WorkDir + "drag/a.txt"});
        EXPECT_EQ(ts::ReadFile(files.at(0)), "a.txt!");
        EXPECT_TRUE(rec.Boxes().empty());
        // True in both rounds: the password given during a drag is kept just like one set
        // beforehand.
        EXPECT_EQ(Archive().Password.For(archive), "pw");
    }
    // The runner refers to the local `dropped`, so it is taken away before that variable goes.
    Client()->Drags().SetRunner(nullptr);
}

}  // namespace

// A test of the whole archive reads encrypted members with the kept password, without a
// question; a wrong kept one asks, and a Cancel names the member; with none kept, the
// member is named with UnZip's reason.
TEST_F(Passwords, ATestUsesTheKeptPasswordOrAsks) {
    const std::string archive = Zip("tested.zip", {{"plain.txt", ""}, {"locked.txt", "pw"}});
    List(archive);
    {
        // This extraction is there to get "pw" kept the way a user would.
        ts::PasswordAnswerer answers({"pw"});
        Extract(tmp / "out", false);
        ASSERT_EQ(answers.Asked().size(), 1u);
    }
    ASSERT_EQ(Archive().Password.For(archive), "pw");
    // `typed` holds the answers queued, `asked` the questions expected, and `sound` whether the
    // test should end without errors.
    struct Case {
        const char* what;
        bool kept;
        std::deque<std::optional<std::string>> typed;
        size_t asked;
        bool sound;
    } cases[] = {
        {"kept", true, {}, 0, true},
        {"wrong, then asked", true, {"pw"}, 1, true},
        {"wrong, then cancelled", true, {std::nullopt}, 1, false},
        {"none kept", false, {}, 0, false},
    };
    // Not const, because `typed` is moved into the answerer below.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's fields choose the kept password: none if not `kept`, a rejected one if a
        // question is expected, otherwise the right one. So {true, {"pw"}, 1, true} starts with a
        // wrong password and is put right by the answer.
        if (!c.kept)
            Archive().Password.Forget();
        else if (c.asked > 0)
            Archive().Password.Keep(archive,
                                    std::string(WrongPasswords(archive, {"locked.txt"}, 1)[0]));
        else
            Archive().Password.Keep(archive, std::string("pw"));
        rec.Clear();
        ts::PasswordAnswerer answers(std::move(c.typed));
        Client()->Command(mainwin::Command::Test);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(answers.Asked().size(), c.asked);
        // One box in each case, for a sound archive as well: the result of a test is always
        // reported here.
        ASSERT_EQ(rec.Boxes().size(), 1u);
        const std::string text = rec.Boxes()[0].text;
        if (c.sound)
            EXPECT_EQ(text, "\nNo errors detected in 2 files\n ")
                << "[" << text << "]" << text.size();
        else
            EXPECT_NE(text.find("locked.txt"), std::string::npos) << text;
    }
}
