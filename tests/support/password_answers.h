// Answers the Password dialogs a test meets, from a queue: each answer is typed into the
// masked field and confirmed, or (nothing) the dialog is cancelled. Records what each
// dialog said.
#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ts {

class PasswordAnswerer : public QObject {
  public:
    explicit PasswordAnswerer(std::deque<std::optional<std::string>> answers);
    // The dialogs' texts, in order.
    const std::vector<std::string>& Asked() const { return asked_; }
    bool AllMasked() const { return allMasked_; }

  private:
    void Check();
    std::deque<std::optional<std::string>> answers_;
    std::vector<std::string> asked_;
    bool allMasked_ = true;
    QTimer timer_;
};

}  // namespace ts
