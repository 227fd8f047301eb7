#include "engine/encryption_job.h"

#include "engine/messages.h"
#include "platform/files.h"
#include "unzip/args.h"
#include "unzip/encryption_line.h"
#include "unzip/list_file.h"
#include "unzip/runner.h"
#include "util/translation.h"

namespace engine {

JobResult EncryptionJob::Run(JobContext& ctx) {
    JobResult result;
    auto report = [&](const std::string& text) { ctx.Show(ErrorMessage(text)); };
    unzip::RunToFile(ctx.Children(), unzip::ZipinfoMemberArgs(in_.archivePath, in_.memberPath),
                     in_.listFile, {"TFP", "TFP"}, report);
    if (ctx.Stopping()) {
        platform::DeleteFile(in_.listFile);
        result.stopped = true;
        return result;
    }
    // Lines are read whole: a long member name never splits one line into two tests.
    if (!unzip::ReadListLines(in_.listFile, [&](const std::string& line) {
            result.encrypted = unzip::LineShowsEncrypted(line);
            return !result.encrypted;
        }))
        //: A box's text; %1 is the file zipinfo's lines were written to.
        report(
            util::Fill(QCoreApplication::translate("engine::Encryption", "Error: Opening \"%1\""),
                       {in_.listFile}));
    platform::DeleteFile(in_.listFile);
    result.ok = true;
    return result;
}

}  // namespace engine
