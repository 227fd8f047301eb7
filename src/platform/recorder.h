// What a person would see or get from the program: message boxes, tones, editor starts
// and folder openings. A test puts a Recorder in the screen's place, for the life of a
// RecorderScope, to read them and to answer the boxes.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/box_style.h"

namespace platform {

enum class EventKind { Box, Beep, Alarm, Editor, Folder };

struct Event {
    EventKind kind;
    std::string caption;            // Box: caption
    std::string text;               // Box: text; Editor: program; Folder: path
    BoxStyle style;                 // Box: what it shows
    std::vector<std::string> args;  // Editor: arguments
    Answer answer = Answer::Ok;     // Box: the answer given
    std::string details;            // Box: the scrollable details, if any
    OwnButtons own;                 // Box of buttons of its own: them
    int pressed = -1;               // Box of buttons of its own: the index pressed
};

class Recorder {
  public:
    // Answers handed to the next boxes, in order; when none is queued a box gets the
    // answer of its default button.
    void QueueAnswer(Answer answer);
    // Presses handed to the next boxes of buttons of their own, in order: a button's index,
    // or kEscape; when none is queued a box gets its default button.
    static constexpr int kEscape = -1;
    void QueuePress(int index);

    std::vector<Event> Events() const;
    std::vector<Event> Boxes() const;
    std::vector<Event> OfKind(EventKind kind) const;
    void Clear();

    // Called by the platform layer.
    // Records a box; the answer is the next one a test queued, else the default button's.
    Answer RecordBox(const std::string& caption, const std::string& text, const BoxStyle& style,
                     const std::string& details = {});
    // Records a box of buttons of its own; returns the index of the button pressed.
    int RecordOwnBox(const std::string& caption, const std::string& text, const BoxStyle& style,
                     const OwnButtons& buttons, const std::string& details = {});
    void Record(Event event);

  private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::deque<Answer> answers_;
    std::deque<int> presses_;
};

// Puts `recorder` in the screen's place while the scope lives, and then puts back what was
// there before, so scopes nest. A scope of nullptr gives the screen back for a while: a
// test that shows one real box.
class RecorderScope {
  public:
    explicit RecorderScope(Recorder* recorder);
    ~RecorderScope();
    RecorderScope(const RecorderScope&) = delete;
    RecorderScope& operator=(const RecorderScope&) = delete;

  private:
    Recorder* previous_;
};

// The recorder in the screen's place, or null: the screen itself.
Recorder* ActiveRecorder();

}  // namespace platform
