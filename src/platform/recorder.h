// What a person would see or get from the program: message boxes, tones, editor starts
// and folder openings. Tests install a Recorder to read them and to answer the boxes.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class EventKind { Box, Beep, Alarm, Editor, Folder };

struct Event {
    EventKind kind;
    std::string caption;            // Box: caption
    std::string text;               // Box: text; Editor: program; Folder: path
    unsigned style = 0;             // Box: style bits
    std::vector<std::string> args;  // Editor: arguments
    int answer = 0;                 // Box: the answer given
    std::string details;            // Box: the scrollable details, if any
};

class Recorder {
  public:
    // Answers handed to the next boxes, in order; when none is queued a box gets the
    // answer of its first button (OK, or Yes for a Yes/No box).
    void QueueAnswer(int answer);

    std::vector<Event> Events() const;
    std::vector<Event> Boxes() const;
    std::vector<Event> OfKind(EventKind kind) const;
    void Clear();

    // Called by the platform layer.
    // Records a box; the answer is the next one a test queued, else `defaultAnswer`.
    int RecordBox(const std::string& caption, const std::string& text, unsigned style,
                  int defaultAnswer, const std::string& details = {});
    void Record(Event event);

  private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::deque<int> answers_;
};

// Installs (or with nullptr removes) the recorder that takes the place of the screen.
void InstallRecorder(Recorder* recorder);
Recorder* ActiveRecorder();

}  // namespace platform
