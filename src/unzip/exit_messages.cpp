#include "unzip/exit_messages.h"

#include "util/text.h"

namespace unzip {

namespace {

const char* Explanation(unsigned code) {
    switch (code) {
        case 1:
            return "One or more warning errors were encountered. This includes zipfiles where one "
                   "or more files was skipped due to unsupported compression method or encryption "
                   "with an unknown password.";
        case 2:
            return "A generic error in the zipfile format was detected. Processing may have "
                   "completed successfully anyway; some broken zipfiles created by other archivers "
                   "have simple work-arounds.";
        case 3:
            return "A severe error in the zipfile format was detected. Processing probably failed "
                   "immediately.";
        case 4:
            return "UnZip was unable to allocate memory for one or more buffers during program "
                   "initialization.";
        case 5:
            return "UnZip was unable to allocate memory or unable to obtain a tty (terminal) to "
                   "read the decryption password(s).";
        case 6:
            return "UnZip was unable to allocate memory during decompression to disk.";
        case 7:
            return "UnZip was unable to allocate memory during in-memory decompression.";
        case 10:
            return "Invalid options were specified on the command line.";
        case 11:
            return "No matching files were found.";
        case 50:
            return "The disk is (or was) full during extraction.";
        case 51:
            return "The end of the ZIP archive was encountered prematurely.";
        case 80:
            return "The user aborted UnZip prematurely with control-C (or similar)";
        case 81:
            return "Testing or extraction of one or more files failed due to unsupported "
                   "compression methods or unsupported decryption.";
        case 82:
            return "No files were found due to bad decryption password(s). (If even one file is "
                   "successfully processed,however,the exit status is 1.)";
        default:
            return nullptr;
    }
}

}  // namespace

std::string UnzipExitText(const std::string& archivePath, unsigned exitCode) {
    if (const char* text = Explanation(exitCode))
        return util::Format("UnZip Error: \n%s\n\nZip File:\n\"%s\"\n\n", text,
                            archivePath.c_str());
    return util::Format("UnZip Error: \nUnknown error: Error code = %u\n\nZip File:\n\"%s\"\n\n",
                        exitCode, archivePath.c_str());
}

}  // namespace unzip
