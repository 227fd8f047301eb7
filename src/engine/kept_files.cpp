#include "engine/kept_files.h"

#include <algorithm>

#include "engine/messages.h"
#include "unzip/extract_guard.h"
#include "unzip/runner.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text.h"
#include "util/translation.h"

namespace engine {

namespace {
// The names the box's text shows; the details hold them all.
constexpr size_t kNamedInText = 10;
}  // namespace

Message KeptFilesMessage(const std::vector<std::string>& kept, const std::string& destination) {
    std::string text;
    if (kept.size() == 1) {
        //: A box's text, before the name of one file an extraction left as it was; %1 is the
        //: folder extracted into.
        text = util::Fill(QCoreApplication::translate("engine::KeptFiles",
                                                      "\nThis file was already in\n \"%1\"\n "
                                                      "and was kept as it was:\n"),
                          {destination});
    } else {
        //: A box's text, before the names of the files an extraction left as they were; %1
        //: is their number, %2 the folder extracted into.
        text = util::Fill(QCoreApplication::translate("engine::KeptFiles",
                                                      "\n%1 files were already in\n \"%2\"\n "
                                                      "and were kept as they were:\n"),
                          {util::FormatCount(static_cast<uint32_t>(kept.size())), destination});
    }
    for (size_t i = 0; i < std::min(kept.size(), kNamedInText); ++i)
        text += " \"" + kept[i] + "\"\n";
    if (kept.size() > kNamedInText)
        //: A box's text after the first ten names; %1 is how many more files there are.
        text +=
            util::Fill(QCoreApplication::translate("engine::KeptFiles",
                                                   " and %1 more, all named under Show Details.\n"),
                       {util::FormatCount(static_cast<uint32_t>(kept.size() - kNamedInText))});
    //: The end of the box's text: what each of its buttons does with the archive's copies.
    text += util::Fill(QCoreApplication::translate(
        "engine::KeptFiles",
        "\nKeep both puts each new copy beside the old file as \"name (2)\".\n"
        "Replace puts the new copies in the old files' places.\n"
        "Leave drops the new copies.\n "));
    Message m;
    m.caption = util::ProgramName;
    m.text = text;
    for (const std::string& path : kept) m.details += path + "\n";
    return m;
}

platform::OwnButtons KeptFilesButtons() {
    platform::OwnButtons buttons;
    //: A button of the box about files kept as they were: both the old file and the
    //: archive's copy stay, the copy under a numbered name.
    buttons.texts.push_back(
        util::Fill(QCoreApplication::translate("engine::KeptFiles", "Keep both")));
    //: A button of the box about files kept as they were: the archive's copies replace them.
    buttons.texts.push_back(
        util::Fill(QCoreApplication::translate("engine::KeptFiles", "Replace")));
    //: A button of the box about files kept as they were: the archive's copies are dropped.
    buttons.texts.push_back(util::Fill(QCoreApplication::translate("engine::KeptFiles", "Leave")));
    buttons.defaultIndex = static_cast<int>(KeptChoice::Leave);
    buttons.escapeIndex = static_cast<int>(KeptChoice::Leave);
    return buttons;
}

std::string PlacementRefusalText(const platform::Refusal& refusal, const std::string& destination) {
    if (refusal.folderThere)
        //: A box's text; %1 is a file an extraction was to put in place of the old one.
        return util::Fill(
            QCoreApplication::translate(
                "engine::KeptFiles",
                "\nNot replaced:\n \"%1\"\n A folder of that name is in its place.\n "),
            {refusal.path});
    if (refusal.error != 0)
        return unzip::FailedText(
            //: What failed, in a box that goes on with the system's reason; %1 is a file.
            util::Fill(QCoreApplication::translate("engine::KeptFiles", "Cannot write \"%1\""),
                       {refusal.path}),
            "2", refusal.error);
    // A link or a file where one of its folders was: it would be written elsewhere.
    return unzip::ExtractRefusalText(refusal.path, destination);
}

size_t SettleKeptFiles(JobContext& ctx, platform::StagedDestination& staged,
                       const std::string& destination) {
    if (!staged.AnyKept()) return 0;
    KeptChoice choice = KeptChoice::Leave;
    if (!ctx.Stopping()) {
        const platform::OwnButtons buttons = KeptFilesButtons();
        const int pressed = ctx.AskChoice(KeptFilesMessage(staged.Kept(), destination), buttons);
        if (pressed >= 0 && static_cast<size_t>(pressed) < buttons.texts.size())
            choice = static_cast<KeptChoice>(pressed);
    }
    std::vector<platform::Refusal> refused;
    size_t dropped = 0;
    switch (choice) {
        case KeptChoice::KeepBoth:
            refused = staged.PlaceKeptBeside(
                [](int fromDir, const std::string& from, int toDir, const std::string& name) {
                    std::string placed;
                    return util::MoveToFreeName(fromDir, from, toDir, name, false, placed);
                });
            break;
        case KeptChoice::Replace:
            refused = staged.ReplaceKept();
            break;
        case KeptChoice::Leave:
            dropped = staged.Kept().size();
            staged.DropKept();
            break;
    }
    for (const platform::Refusal& refusal : refused)
        ctx.Show(ErrorMessage(PlacementRefusalText(refusal, destination)));
    return dropped;
}

}  // namespace engine
