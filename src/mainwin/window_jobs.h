// The window's jobs: what it starts, with copies of what each job reads, and what it does
// when one ends. "Busy" is a question to the one run owner.
#pragma once

#include <functional>
#include <string>

#include "dialogs/extract_dialog.h"

namespace engine {
class RunOwner;
}

namespace mainwin {

// The owner of every run the window starts (the client window's).
engine::RunOwner& Runs();
void SetRuns(engine::RunOwner* owner);
bool JobRunning();

// Probe, comment, listing and totals of `path`; false when the job cannot start.
bool StartOpenJob(const std::string& path, bool readComment);
// Calls `then` with the answer: is the container's first record encrypted?
void StartEncryptionCheck(std::function<void(bool encrypted)> then);
// The first selected member, extracted alone and opened in the editor.
void StartView();
// The Extract dialog's choice (ExtractTarget, ExtractOptions): false when it cannot start.
bool StartExtraction(bool selectedOnly);
// What the Extract dialog chose: the extraction, and the folder opened when asked.
void StartChosenExtraction(const dialogs::ExtractChoice& choice);
// Escape: the running listing or extraction stops; what it did stays.
void StopJob();
// A new listing mode: lists the shown archive again once no listing runs, stopping one
// that does.
void RelistInNewMode();

}  // namespace mainwin
