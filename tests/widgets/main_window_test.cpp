/*
 * Drives the main window as a user would: opens archives made on the spot, runs menu commands,
 * drags, drops and closes, then checks the listing, the titles and the settings. The fixture's
 * helpers build a ZIP in the temporary folder, open it and wait until the client is idle, because
 * a listing runs on after the call that starts it. Message boxes and beeps land in `rec`, which
 * also hands out queued answers, so a test clears it before a step whose boxes it counts. Modal
 * dialogs hold up their caller, so a timer set beforehand deals with them.
 */
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDragMoveEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMimeDatabase>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <set>

#include "control_ids/control_ids.h"
#include "desktop/message_box.h"
#include "filetype/identify.h"
#include "filetype/zip_types.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/open_archive.h"
#include "state/program.h"
#include "support/password_answers.h"
#include "support/test_support.h"
#include "util/display_text.h"

namespace {

class MainWindow : public ts::WindowTest {
  protected:
    // The sources go into a folder named after the archive, so two archives made in one test do
    // not share files.
    std::string Zip(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& files) {
        const std::string path = tmp / name;
        ts::MakeZip(path, tmp / ("src-" + name), files);
        return path;
    }
    // Records may be read only after the wait. A failed ASSERT here leaves this helper only; the
    // calling test runs on.
    void Open(const std::string& path) {
        mainwin::OpenArchive(Client(), path);
        ASSERT_TRUE(WaitIdle());
    }
    // Gives the visible records in their present order, which is what the sort tests compare. A
    // hidden record stays in the container but is left out here.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& r : mainwin::AllRecords(Container()))
            if (!r.Hidden()) names.push_back(std::string(r.Name()));
        return names;
    }
    // A drag event keeps only a bare pointer to the data, so the caller has to hold the result for
    // as long as the event is in use.
    static std::unique_ptr<QMimeData> Drag(const std::vector<QUrl>& urls) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
        return data;
    }
    static QUrl Local(const std::string& path) {
        return QUrl::fromLocalFile(QString::fromStdString(path));
    }
    // What the container's view answers to a real drag-move event.
    bool ViewAccepts(const QMimeData* data) {
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        move.setAccepted(true);  // the answer must turn it down itself
        // Handling and accepting are separate answers: HandleDragEvent must return true for a drag
        // it turns down too, and the verdict is in the event's accepted flag.
        EXPECT_TRUE(Container()->HandleDragEvent(&move));
        return move.isAccepted();
    }
    bool Enabled(mainwin::Command commandId) {
        Client()->PrepareMenu();
        return Client()->MenuItem(commandId)->isEnabled();
    }
};

}  // namespace

TEST_F(MainWindow, OpeningAZipListsTitlesAndRecallsIt) {
    const std::string path =
        Zip("first archive.zip", {{"a.txt", "alpha"}, {"docs/", ""}, {"docs/b.txt", "beta"}});
    Open(path);
    // The folder entry "docs/" is neither listed nor counted, and "docs/b.txt" shows as "b.txt".
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(Archive().ArchivePath, path);
    EXPECT_EQ(Archive().EntryCount, 2);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "Corvane - " + path);
    EXPECT_EQ(Frame()->windowIconText().toStdString(), "Corvane - first archive.zip");
    ASSERT_FALSE(settings.RecallList.empty());
    EXPECT_EQ(settings.RecallList[0], path);
    EXPECT_EQ(Client()->MenuItem(mainwin::Command::RecallFirst)->text().toStdString(),
              "&1. " + path);
    // "alpha" and "beta" have 5 and 4 bytes, 9 together. Packed they take 9 as well, so the saving
    // is 0.0%.
    EXPECT_EQ(StatusText(), "  2 files, 9 bytes uncompressed, 9 bytes compressed:  0.0%");
    EXPECT_EQ(settings.LastFolder, tmp.path());
    EXPECT_TRUE(rec.Boxes().empty());
    EXPECT_FALSE(Client()->Busy());
    EXPECT_TRUE(Container()->isEnabled());
}

// Packages, office documents, e-books and comic books are ZIP archives under other names:
// each is identified by its first bytes, opened and listed like any ZIP, and taken from a
// drop. The list of those types names the MIME types the desktop's database gives them.
TEST_F(MainWindow, ZipBasedTypesOpenAsZipArchives) {
    const std::string zip = Zip("made.zip", {{"mimetype", "application/epub+zip"},
                                             {"META-INF/container.xml", "<container/>"},
                                             {"content/page 1.xhtml", "<p>one</p>"}});
    // A set, since one extension may come with several MIME types and the opening below is done
    // once for each extension.
    std::set<std::string> extensions;
    const QMimeDatabase mimeDatabase;
    for (const filetype::ZipBasedType& type : filetype::ZipBasedTypes()) {
        extensions.insert(type.extension);
        const QMimeType known = mimeDatabase.mimeTypeForFile(
            QString::fromLatin1("x.") + type.extension, QMimeDatabase::MatchExtension);
        // An alias counts too, as the database may know a type under another main name.
        EXPECT_TRUE(known.name() == type.mimeType || known.aliases().contains(type.mimeType))
            << type.extension << " is " << known.name().toStdString() << ", not " << type.mimeType;
        EXPECT_TRUE(known.inherits(QStringLiteral("application/zip")) ||
                    known.name() == QLatin1String("application/zip"))
            << type.mimeType;
        EXPECT_EQ(type.opens, std::string(type.extension) == "zip") << type.mimeType;
    }
    for (const char* wanted : {"zip", "jar", "apk", "docx", "xlsx", "odt", "epub", "cbz"})
        EXPECT_EQ(extensions.count(wanted), 1u) << wanted;

    for (const std::string& extension : extensions) {
        SCOPED_TRACE(extension);
        rec.Clear();
        const std::string path = tmp / ("Book." + extension);
        ASSERT_EQ(ts::Shell("cp " + ts::ShellQuote(zip) + " " + ts::ShellQuote(path)), 0);
        const int type = filetype::IdentifyArchive(path);
        EXPECT_TRUE(type == filetype::kZip1 || type == filetype::kZip2) << type;
        EXPECT_TRUE(mainwin::IsListableArchive(path));
        Open(path);
        EXPECT_EQ(Names(), (std::vector<std::string>{"mimetype", "container.xml", "page 1.xhtml"}));
        EXPECT_EQ(Archive().ArchivePath, path);
        EXPECT_EQ(Frame()->windowTitle().toStdString(), "Corvane - " + path);
        EXPECT_TRUE(rec.Boxes().empty());
        const auto drop = Drag({Local(path)});
        EXPECT_TRUE(ViewAccepts(drop.get()));
    }
}

TEST_F(MainWindow, OtherArchiveTypesAreRefusedByName) {
    // Filler that starts with the "MZ" of a program and holds a ZIP member signature at offset
    // 3002, so the file has to be told from a plain program by what lies deep inside it.
    std::string sfx(16000, '\x90');
    sfx[0] = 'M';
    sfx[1] = 'Z';
    sfx.replace(3002, 5, std::string("PK\x03\x04\x14", 5));
    // An LHA header made by hand. Byte 0 holds 22, the count of bytes after the first two, 24 in
    // all; byte 1 holds the low byte of the sum over those 22. The characters of "-lh5-" add up to
    // 355 and the rest is zero, so byte 1 becomes 355 - 256 = 99.
    std::string lha(24, '\0');
    lha[0] = 22;
    lha.replace(2, 5, "-lh5-");
    unsigned sum = 0;
    for (int i = 2; i < 24; ++i) sum += static_cast<unsigned char>(lha[i]);
    lha[1] = static_cast<char>(sum & 0xFF);
    // "empty.zip" is refused in spite of its name, so the verdict comes from the bytes and not
    // from the extension.
    struct Case {
        std::string name, bytes, type;
    } cases[] = {
        {"old.arc", std::string("\x1A\x02", 2) + "name", "ARC"},
        {"old.lzh", lha, "LHA"},
        {"setup.exe", sfx, "SFXZIP 2.x"},
        {"empty.zip", "", "unreadable file"},
        {"notes.txt", "plain text", "Unknown"},
    };
    for (const auto& c : cases) {
        rec.Clear();
        const std::string path = tmp / c.name;
        ts::WriteFile(path, c.bytes);
        Open(path);
        auto events = rec.Events();
        // The beep must come before the box. The count is asserted because the next lines read
        // both entries.
        ASSERT_EQ(events.size(), 2u) << c.name;
        EXPECT_EQ(events[0].kind, platform::EventKind::Beep);
        EXPECT_EQ(events[0].text, "1750,100");
        EXPECT_EQ(events[1].text, "File:\n\"" + path + "\"\n is arc type: \"" + c.type + "\"\n ");
        EXPECT_EQ(events[1].style, desktop::kErrorBox);
        EXPECT_EQ(events[1].caption, "Corvane");
        EXPECT_TRUE(Archive().ArchivePath.empty());
    }
}

TEST_F(MainWindow, AFileThatUnzipRejectsLeavesTheListingButMovesTheLastFolder) {
    const std::string good = Zip("good.zip", {{"kept.txt", "k"}});
    Open(good);
    ts::MakeDirs(tmp / "elsewhere");
    const std::string bad = tmp / "elsewhere/broken.zip";
    // Starts with the ZIP signature, so it passes the check of the first bytes and is refused only
    // when UnZip reads it.
    ts::WriteFile(bad, std::string("PK\x03\x04", 4) + "this is no archive");
    rec.Clear();
    Open(bad);
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(Archive().ArchivePath, good);
    EXPECT_EQ(settings.LastFolder, tmp / "elsewhere");
    auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, desktop::kNoticeBox);  // UnZip's exit code, with the alarm
    EXPECT_NE(boxes[0].text.find("Zip File:\n\"" + bad + "\""), std::string::npos);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "Corvane - " + good);
}

TEST_F(MainWindow, PopupEnablingFollowsRecordsAndSelection) {
    EXPECT_TRUE(Enabled(mainwin::Command::OpenZipfile));
    EXPECT_FALSE(Enabled(mainwin::Command::Extract));
    EXPECT_FALSE(Enabled(mainwin::Command::View));
    EXPECT_FALSE(Enabled(mainwin::Command::SortMenu));
    EXPECT_TRUE(Enabled(mainwin::Command::Options));
    EXPECT_TRUE(Enabled(mainwin::Command::RecallMenu));

    // One record is enough for Extract, but sorting needs two, and View needs a selected row.
    Open(Zip("one.zip", {{"only.txt", "1"}}));
    EXPECT_TRUE(Enabled(mainwin::Command::Extract));
    EXPECT_FALSE(Enabled(mainwin::Command::SortMenu));
    EXPECT_FALSE(Enabled(mainwin::Command::View));
    Container()->SelectRow(0, true);
    EXPECT_TRUE(Enabled(mainwin::Command::View));

    Open(Zip("two.zip", {{"x.txt", "1"}, {"y.txt", "2"}}));
    EXPECT_TRUE(Enabled(mainwin::Command::SortMenu));
    EXPECT_FALSE(Enabled(mainwin::Command::View));  // a new listing starts without a selection

    // The menu opens on the container's context gesture with item 101 under the pointer.
    Client()->ShowPopup(QPoint(100, 100));
    EXPECT_TRUE(Client()->Popup()->isVisible());
    EXPECT_EQ(Client()->Popup()->activeAction(), Client()->MenuItem(mainwin::Command::OpenZipfile));
    Client()->Popup()->close();
}

TEST_F(MainWindow, TheThreeSorts) {
    const std::string dir = tmp / "sortsrc";
    ts::MakeDirs(dir);
    // As text the sizes would sort 10, 5000, 999; as numbers they sort 10, 999, 5000, which is the
    // order expected below: A.txt, c.txt, b.txt.
    ts::WriteFile(dir + "/b.txt", std::string(5000, 'b'));
    ts::WriteFile(dir + "/A.txt", std::string(10, 'a'));
    ts::WriteFile(dir + "/c.txt", std::string(999, 'c'));
    // By the last two digits the years would sort 69, 80, 99; in full they sort 1980, 1999, 2069,
    // so c.txt has to come first and A.txt last.
    ts::Shell("touch -t 199901011200 " + ts::ShellQuote(dir + "/b.txt"));
    ts::Shell("touch -t 206901011200 " + ts::ShellQuote(dir + "/A.txt"));
    ts::Shell("touch -t 198001011200 " + ts::ShellQuote(dir + "/c.txt"));
    const std::string path = tmp / "sort.zip";
    // The members are named in an order that differs from all three sorted ones, so each sort
    // below has to move something.
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q " + ts::ShellQuote(path) +
                        " b.txt A.txt c.txt"),
              0);
    Open(path);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b.txt", "A.txt", "c.txt"}));
    Client()->Command(mainwin::Command::SortName);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A.txt", "b.txt", "c.txt"}));
    Client()->Command(mainwin::Command::SortLength);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A.txt", "c.txt", "b.txt"}));
    Client()->Command(mainwin::Command::SortDateTime);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c.txt", "b.txt", "A.txt"}));
    EXPECT_FALSE(Client()->Busy());
    EXPECT_TRUE(Container()->isEnabled());
}

TEST_F(MainWindow, DragOverAndDrop) {
    const std::string first = Zip("first.zip", {{"1.txt", "1"}});
    const std::string second = Zip("second.zip", {{"2.txt", "2"}});
    auto one = Drag({Local(second)});
    auto two = Drag({Local(first), Local(second)});
    EXPECT_EQ(Client()->DragOver(one.get()), mainwin::DragAnswer::Drop);
    EXPECT_TRUE(ViewAccepts(one.get()));
    EXPECT_EQ(Client()->DragOver(two.get()), mainwin::DragAnswer::NoDrop);
    EXPECT_FALSE(ViewAccepts(two.get()));
    // Busy turns down even the drag that was fine just before, and with NeverDrop instead of
    // NoDrop.
    Client()->SetBusy(true);
    EXPECT_EQ(Client()->DragOver(one.get()), mainwin::DragAnswer::NeverDrop);
    EXPECT_FALSE(ViewAccepts(one.get()));
    Client()->SetBusy(false);

    Client()->Drop(one.get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Archive().ArchivePath, second);
    EXPECT_EQ(Names(), std::vector<std::string>{"2.txt"});
}

TEST_F(MainWindow, BadDropsAreRefusedAndChangeNothing) {
    const std::string good = Zip("good.zip", {{"kept.txt", "k"}});
    Open(good);
    std::string longName = tmp / (std::string(300, 'n') + ".zip");
    ts::WriteFile(longName, "");  // may fail on some file systems; the path is refused first
    const std::vector<std::vector<QUrl>> drags = {
        {Local(tmp.path())},                     // a folder
        {QUrl("http://example.invalid/a.zip")},  // not a local file
        {QUrl("file://otherhost/tmp/a.zip")},    // a file on another host
        {Local(longName)},                       // longer than the field limit
        {Local(tmp / "missing.zip")},
    };
    for (const auto& urls : drags) {
        auto data = Drag(urls);
        EXPECT_NE(Client()->DragOver(data.get()), mainwin::DragAnswer::Drop)
            << urls[0].toString().toStdString();
        // Dropped in spite of the refusal, so Drop has to check for itself and cannot rely on the
        // answer DragOver gave.
        Client()->Drop(data.get());
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Archive().ArchivePath, good);
        EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});
    }
    // Data without a single URL must get an answer as well, though there is no first entry to look
    // at.
    auto empty = std::make_unique<QMimeData>();
    EXPECT_EQ(Client()->DragOver(empty.get()), mainwin::DragAnswer::NoDrop);
}

TEST_F(MainWindow, ADropOfAnArchiveWithoutReadPermissionIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions";
    // The file begins with the ZIP signature, which leaves the missing read permission as the
    // point under test.
    ts::WriteFile(tmp / "locked.zip", "PK\x03\x04");
    ts::Shell("chmod 000 " + ts::ShellQuote(tmp / "locked.zip"));
    auto data = Drag({Local(tmp / "locked.zip")});
    EXPECT_EQ(Client()->DragOver(data.get()), mainwin::DragAnswer::NoDrop);
}

// The script below sleeps two seconds when the first argument is -lqq or -lvqq, then hands all
// arguments on to the real unzip; other calls pass at once. The test closes the window within that
// time.
TEST_F(MainWindow, TheCloseQuestionWhileAListingRuns) {
    // An unzip that takes its time, so the listing is still running when the user closes.
    auto slow = std::make_unique<ts::FakeUnzip>(
        tmp, "case \"$1\" in -lqq|-lvqq) sleep 2;; esac\nexec \"$REAL_UNZIP\" \"$@\"\n");
    const std::string path = Zip("slow.zip", {{"s.txt", "s"}});
    // Opened directly, as the fixture's Open would wait for the end of the very listing that has
    // to be running here.
    mainwin::OpenArchive(Client(), path);
    ASSERT_TRUE(ts::WaitUntil([&] { return Client()->Busy(); }));
    Frame()->show();

    // The answer is queued first, since close() asks its question before it returns. With No the
    // close is refused and the frame stays.
    rec.QueueAnswer(desktop::Answer::No);
    EXPECT_FALSE(Frame()->close());
    EXPECT_TRUE(Frame()->isVisible());
    auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Corvane is still busy. Exit Corvane?\n");
    EXPECT_EQ(boxes[0].style, desktop::kYesNoQuestion);

    rec.QueueAnswer(desktop::Answer::Yes);
    EXPECT_TRUE(Frame()->close());
    EXPECT_FALSE(Frame()->isVisible());
    ASSERT_TRUE(WaitIdle());  // the listing goes on to its end all the same
    EXPECT_EQ(Names(), std::vector<std::string>{"s.txt"});
    slow.reset();

    // The earlier question is cleared and the frame shown again, as closing hid it. No answer is
    // queued, because none may be asked for.
    rec.Clear();
    Frame()->show();
    EXPECT_TRUE(Frame()->close());  // not busy: no question
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(MainWindow, TheOpenRequest) {
    const std::string path = Zip("requested.zip", {{"r.txt", "r"}});
    Archive().PendingOpenPath = path;
    // Set to 0 so that a successful request is seen to put it back to 1; the refused request
    // further down has to leave it at 0.
    Archive().CommentOnOpen = 0;
    Client()->OpenRequest();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Archive().ArchivePath, path);
    EXPECT_EQ(Archive().CommentOnOpen, 1);

    Archive().PendingOpenPath = "requested.zip";  // not a full path
    Archive().CommentOnOpen = 0;
    Client()->OpenRequest();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"\nCannot locate:\n \"requested.zip\"\n "});
    EXPECT_EQ(Archive().CommentOnOpen, 0);
}

TEST_F(MainWindow, TheStatusLineSitsBelowTheContainer) {
    Frame()->show();
    ts::ProcessEvents(50);
    EXPECT_EQ(Client()->StatusLine()->text().toStdString(), "  Click right mouse button for menu.");
    // The line is as high as MenuHeight and touches the client's lower edge, and the container
    // takes the rest: with a client 400 high and a MenuHeight of 20, the container gets 380 and
    // the line starts at y 380.
    EXPECT_EQ(Client()->StatusLine()->height(), Client()->MenuHeight());
    EXPECT_EQ(Client()->StatusLine()->y() + Client()->StatusLine()->height(), Client()->height());
    EXPECT_EQ(Container()->height(), Client()->height() - Client()->MenuHeight());
    // The split bar stands 150 pixels from the container's left edge.
    EXPECT_EQ(Container()->NameView()->geometry().right() + 1, 150);
}

TEST_F(MainWindow, OpenZipfileCommandOpensTheChosenArchive) {
    const std::string path = Zip("chosen.zip", {{"c.txt", "c"}});
    // Cancelled: nothing changes.
    QTimer::singleShot(200, [] {
        // Runs inside the dialog's own event loop, since the command below does not return until
        // the dialog is closed.
        if (QWidget* d = QApplication::activeModalWidget()) static_cast<QDialog*>(d)->reject();
    });
    Client()->Command(mainwin::Command::OpenZipfile);
    EXPECT_TRUE(Archive().ArchivePath.empty());
    EXPECT_TRUE(rec.Boxes().empty());

    settings.LastFolder = tmp.path();
    QTimer::singleShot(200, [path] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(path));
        // accept is protected in QFileDialog, so it is called by name as a slot.
        QMetaObject::invokeMethod(d, "accept");
    });
    Client()->Command(mainwin::Command::OpenZipfile);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Archive().ArchivePath, path);
    EXPECT_EQ(Names(), std::vector<std::string>{"c.txt"});
}

TEST_F(MainWindow, AnEncryptedFirstMemberAsksForThePasswordBeforeViewExtractAndEnter) {
    const std::string dir = tmp / "enc";
    ts::MakeDirs(dir);
    ts::WriteFile(dir + "/secret.txt", "s");
    ts::WriteFile(dir + "/plain.txt", "p");
    const std::string path = tmp / "locked.zip";
    // Two runs of zip: the first encrypts secret.txt, the second adds plain.txt without a
    // password. The encrypted member therefore stands first.
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q -P pw " + ts::ShellQuote(path) +
                        " secret.txt && zip -q " + ts::ShellQuote(path) + " plain.txt"),
              0);
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    Open(path);
    // Selects plain.txt, which needs no password. The question comes all the same, because the
    // first member decides and not the selected one.
    Container()->SelectRow(1, true);
    for (int round = 0; round < 3; ++round) {
        rec.Clear();
        // Cancelled: the command is undone, with no box, no viewer and no Extract dialog.
        ts::PasswordAnswerer answers({std::nullopt});
        if (round == 0)
            Client()->Command(mainwin::Command::View);
        else if (round == 1)
            Client()->Command(mainwin::Command::Extract);
        else
            Client()->Enter();
        ASSERT_TRUE(WaitIdle());
        // Gives a dialog or viewer that comes late time to show itself before the checks that
        // there is none.
        ts::ProcessEvents(50);
        EXPECT_EQ(answers.Asked(), std::vector<std::string>{"Password for\n\"" + path + "\""});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(rec.Boxes().empty());
        EXPECT_TRUE(rec.OfKind(platform::EventKind::Editor).empty());
    }
    // With the plain member first the same commands go on to the viewer.
    Client()->Command(mainwin::Command::SortName);
    // By name plain.txt comes before secret.txt, so the first member is now the plain one and no
    // question may follow.
    rec.Clear();
    ts::PasswordAnswerer none({});
    Client()->Command(mainwin::Command::View);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(rec.Boxes().empty());
    auto editors = rec.OfKind(platform::EventKind::Editor);
    ASSERT_EQ(editors.size(), 1u);
    // The viewer gets the path of an unpacked copy in the work folder, not that of the archive.
    EXPECT_EQ(editors[0].args, std::vector<std::string>{paths.WorkDir + "view/plain.txt"});
    EXPECT_TRUE(none.Asked().empty());
}

TEST_F(MainWindow, ExtractAndOptionsCommandsOpenTheirDialogs) {
    Open(Zip("plain.zip", {{"p.txt", "p"}}));
    for (mainwin::Command command : {mainwin::Command::Extract, mainwin::Command::Options}) {
        std::string title;
        // Set before the command, since a modal dialog would hold up the lines after it. The timer
        // takes the title and closes the dialog at once; an empty title means that it has not run
        // yet.
        QTimer::singleShot(300, [&title] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            title = d->windowTitle().toStdString();
            d->close();
        });
        Client()->Command(command);
        // Extract asks UnZip about encryption first; the dialog follows.
        ts::WaitUntil([&title] { return !title.empty(); });
        EXPECT_EQ(title, command == mainwin::Command::Extract ? "Corvane - Extract Zipfile"
                                                              : "Corvane - Options");
    }
    EXPECT_TRUE(rec.Boxes().empty());
}
