// The view of an extraction on a display: a small window that names the archive and shows
// a bar, the rate and the time left, with Cancel (Escape too). It hides by itself when an
// archive is done; the failures of that archive come first, in one box.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_view.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace batch {

// The password dialog the window runs over itself (the dialogs live above this layer).
using PasswordAsker = std::function<std::optional<std::string>(
    QWidget* owner, const engine::PasswordRequest& request, util::CodePage page)>;

class ProgressWindow : public QWidget, public BatchView {
    Q_OBJECT
  public:
    explicit ProgressWindow(PasswordAsker askPassword, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    void Begin(const std::string& archive, util::CodePage page) override;
    void Progress(const engine::ProgressReading& reading) override;
    void Failed(const engine::Message& message) override;
    std::optional<std::string> AskPassword(const engine::PasswordRequest& request) override;
    void End(ExitStatus status) override;

    QLabel* ArchiveLabel() const { return archive_; }
    QProgressBar* Bar() const { return bar_; }
    QLabel* RateLabel() const { return rate_; }
    QLabel* TimeLeftLabel() const { return left_; }
    QPushButton* CancelButton() const { return cancel_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    PasswordAsker askPassword_;
    std::string archive_name_;
    util::CodePage page_ = util::kDefaultCodePage;
    std::vector<engine::Message> failures_;
    QLabel* archive_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* rate_ = nullptr;
    QLabel* left_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The one box's text for an archive's failures: a line naming the archive, then each
// failure's own text.
std::string FailuresText(const std::string& archive, const std::vector<engine::Message>& failures);

}  // namespace batch
