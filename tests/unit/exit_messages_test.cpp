/*
 * Pins the exact wording of what the user reads when unzip ends with an error or cannot be run.
 * The first tests compare the explanation for an exit code with a table and try codes outside it;
 * another does the same for failures to start, wait or handle a file, where the number is an errno
 * value. The last one sends a message through the window code and reads back the recorded events,
 * so it covers the order of beep, alarm and box as well as the text.
 */
#include "unzip/exit_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "desktop/box_style.h"
#include "engine/messages.h"
#include "mainwin/window_sink.h"
#include "support/test_support.h"
#include "unzip/runner.h"

namespace {

// Builds the frame around an explanation. The archive path is fixed here, so a test that compares
// with this must pass "/a b/x.zip" itself; the blank in it shows that the path is quoted, not
// escaped.
std::string Known(const std::string& explanation) {
    return "UnZip Error: \n" + explanation + "\n\nZip File:\n\"/a b/x.zip\"\n\n";
}

}  // namespace

TEST(ExitMessages, EveryKnownCodeHasItsText) {
    // The texts are compared to the letter, including oddities such as the missing blanks in
    // "processed,however,the"; tidying one here makes the test fail.
    const std::pair<unsigned, std::string> table[] = {
        {1,
         "One or more warning errors were encountered. This includes zipfiles where one or more "
         "files was skipped due to unsupported compression method or encryption with an "
         "unknown password."},
        {2,
         "A generic error in the zipfile format was detected. Processing may have completed "
         "successfully anyway; some broken zipfiles created by other archivers have simple "
         "work-arounds."},
        {3,
         "A severe error in the zipfile format was detected. Processing probably failed "
         "immediately."},
        {4,
         "UnZip was unable to allocate memory for one or more buffers during program "
         "initialization."},
        {5,
         "UnZip was unable to allocate memory or unable to obtain a tty (terminal) to read the "
         "decryption password(s)."},
        {6, "UnZip was unable to allocate memory during decompression to disk."},
        {7, "UnZip was unable to allocate memory during in-memory decompression."},
        {10, "Invalid options were specified on the command line."},
        {11, "No matching files were found."},
        {50, "The disk is (or was) full during extraction."},
        {51, "The end of the ZIP archive was encountered prematurely."},
        {80, "The user aborted UnZip prematurely with control-C (or similar)"},
        {81,
         "Testing or extraction of one or more files failed due to unsupported compression "
         "methods or unsupported decryption."},
        {82,
         "No files were found due to bad decryption password(s). (If even one file is "
         "successfully processed,however,the exit status is 1.)"},
    };
    // The code is streamed into the failure text, since the loop would otherwise not tell which
    // row differed.
    for (const auto& [code, text] : table)
        EXPECT_EQ(unzip::UnzipExitText("/a b/x.zip", code), Known(text)) << code;
}

TEST(ExitMessages, OtherCodesGetTheFallback) {
    // The values sit beside the known ones (8 and 9 between 7 and 10, 49 and 52 around 50 and 51,
    // 79 and 83 around 80 to 82). Zero has no text of its own here either. The last is the largest
    // 32-bit unsigned value and must print as 4294967295, not as -1.
    for (unsigned code : {0u, 8u, 9u, 12u, 49u, 52u, 79u, 83u, 4294967295u})
        EXPECT_EQ(unzip::UnzipExitText("/a b/x.zip", code),
                  "UnZip Error: \nUnknown error: Error code = " + std::to_string(code) +
                      "\n\nZip File:\n\"/a b/x.zip\"\n\n")
            << code;
}

TEST(RunFailureTexts, NameWhatFailedWithTheTagTheReasonAndTheNumber) {
    // The errno names go in, but their Linux numbers and the system's English words are written
    // out in the expected text: ENOENT must give "No such file or directory" and 2. Waiting takes
    // no tag and labels its number "return code" instead of "rc".
    const std::pair<std::string, std::string> table[] = {
        {unzip::StartFailedText("4", ENOENT),
         "\nCannot start unzip 4: No such file or directory (rc = 2)\n "},
        {unzip::StartFailedText("TFP", EMFILE),
         "\nCannot start unzip TFP: Too many open files (rc = 24)\n "},
        {unzip::FailedText("Cannot create \"/w/unzip.lst\"", "2", ELOOP),
         "\nCannot create \"/w/unzip.lst\" 2: Too many levels of symbolic links (rc = 40)\n "},
        // A path holding a conversion is text, never a format.
        {unzip::FailedText("Cannot close \"/w/%s %u.lst\"", "3", EIO),
         "\nCannot close \"/w/%s %u.lst\" 3: Input/output error (rc = 5)\n "},
        {unzip::WaitFailedText(ECHILD),
         "\nCannot wait for unzip: No child processes (return code = 10)\n "},
        // A number the system has no words for still shows its number.
        {unzip::StartFailedText("1", 4242),
         "\nCannot start unzip 1: Unknown error 4242 (rc = 4242)\n "},
    };
    for (const auto& [got, want] : table) EXPECT_EQ(got, want);
}

// The empty body only gives these tests a suite name of their own on top of the shared fixture.
class ExitMessageBox : public ts::AppTest {};

TEST_F(ExitMessageBox, ToneAlarmThenAnOkBoxWithoutIcon) {
    mainwin::ShowMessage(nullptr, engine::ExitMessage("/a b/x.zip", 11));
    const auto events = rec.Events();
    // ASSERT, not EXPECT: the lines below index three events and must not run on a shorter list.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, platform::EventKind::Beep);
    EXPECT_EQ(events[1].kind, platform::EventKind::Alarm);
    EXPECT_EQ(events[2].kind, platform::EventKind::Box);
    EXPECT_EQ(events[2].caption, "Corvane");
    EXPECT_EQ(events[2].style, desktop::kNoticeBox);
    // Known fits here because the message was built with the same archive path.
    EXPECT_EQ(events[2].text, Known("No matching files were found."));
}
