// What the user sees of an extraction without the main window: the progress window on a
// display, the line on standard error without one. The run tells it what happens; it
// answers the password and tells the run when the user cancels.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "batch/exit_status.h"
#include "engine/job.h"
#include "util/code_pages.h"

namespace batch {

class BatchView {
  public:
    virtual ~BatchView() = default;
    // One archive's extraction starts (`archive` as the user named it; its member names
    // read in `page`).
    virtual void Begin(const std::string& archive, util::CodePage page) = 0;
    virtual void Progress(const engine::ProgressReading& reading) = 0;
    // A failing member or a refusal of the whole archive, in the box text of the window's
    // extraction.
    virtual void Failed(const engine::Message& message) = 0;
    // The password UnZip asks for, or nothing when the user gives none.
    virtual std::optional<std::string> AskPassword(const engine::PasswordRequest& request) = 0;
    // The archive is done: every failure reported so far belongs to it.
    virtual void End(ExitStatus status) = 0;

    // The run sets it: the user asked to stop (Cancel, Escape, an interrupt).
    std::function<void()> onCancel;
    void Cancel() {
        if (onCancel) onCancel();
    }
};

}  // namespace batch
