/*
 * Builds an error box's text in two steps: Explanation maps the exit code to an English sentence,
 * then UnzipExitText translates that sentence and sets it into a frame with the archive's path. A
 * code without a sentence gets a second frame that shows the number. The sentences and their
 * lookup must name the same translation context, otherwise no translation is found and the English
 * text appears.
 */
#include "unzip/exit_messages.h"

#include "util/translation.h"

namespace unzip {

namespace {

// Returns a string literal, valid for the whole run, or null for a code it does not know.
// QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and yields it unchanged; the
// lookup happens later, in UnzipExitText.
const char* Explanation(unsigned code) {
    switch (code) {
        case 1:
            // The adjacent literals join into one string, and that whole string is the
            // translation's key: changing a letter or a blank here detaches the existing
            // translations.
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "One or more warning errors were encountered. This includes zipfiles where one "
                "or more files was skipped due to unsupported compression method or encryption "
                "with an unknown password.");
        case 2:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "A generic error in the zipfile format was detected. Processing may have "
                "completed successfully anyway; some broken zipfiles created by other archivers "
                "have simple work-arounds.");
        case 3:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "A severe error in the zipfile format was detected. Processing probably failed "
                "immediately.");
        case 4:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "UnZip was unable to allocate memory for one or more buffers during program "
                "initialization.");
        case 5:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "UnZip was unable to allocate memory or unable to obtain a tty (terminal) to "
                "read the decryption password(s).");
        case 6:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit", "UnZip was unable to allocate memory during decompression to disk.");
        case 7:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "UnZip was unable to allocate memory during in-memory decompression.");
        case 10:
            return QT_TRANSLATE_NOOP("unzip::Exit",
                                     "Invalid options were specified on the command line.");
        case 11:
            return QT_TRANSLATE_NOOP("unzip::Exit", "No matching files were found.");
        case 50:
            return QT_TRANSLATE_NOOP("unzip::Exit", "The disk is (or was) full during extraction.");
        case 51:
            return QT_TRANSLATE_NOOP("unzip::Exit",
                                     "The end of the ZIP archive was encountered prematurely.");
        case 80:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit", "The user aborted UnZip prematurely with control-C (or similar)");
        case 81:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "Testing or extraction of one or more files failed due to unsupported "
                "compression methods or unsupported decryption.");
        case 82:
            return QT_TRANSLATE_NOOP(
                "unzip::Exit",
                "No files were found due to bad decryption password(s). (If even one file is "
                "successfully processed,however,the exit status is 1.)");
        // The cases leave gaps: 0, 8, 9, 12 to 49 and 52 to 79 end here, as does 83 and above.
        default:
            return nullptr;
    }
}

}  // namespace

// Does not treat 0 as success: it would get the unknown-error text, so the caller tests the code
// first, as UnzipExtract does. Code 11 gives "No matching files were found.", code 9 gives "Error
// code = 9".
std::string UnzipExitText(const std::string& archivePath, unsigned exitCode) {
    // The sentence is translated on its own before it replaces %1, so one translated frame serves
    // all the explanations.
    if (const char* text = Explanation(exitCode))
        //: A box's text; %1 explains UnZip's exit code, %2 is the archive's path.
        return util::Fill(
            QCoreApplication::translate("unzip::Exit",
                                        "UnZip Error: \n%1\n\nZip File:\n\"%2\"\n\n"),
            {util::Fill(QCoreApplication::translate("unzip::Exit", text)), archivePath});
    //: A box's text; %1 is an exit code of UnZip that it does not document, %2 the archive's
    //: path.
    return util::Fill(QCoreApplication::translate(
                          "unzip::Exit",
                          "UnZip Error: \nUnknown error: Error code = %1\n\nZip File:\n\"%2\"\n\n"),
                      {std::to_string(exitCode), archivePath});
}

}  // namespace unzip
