// A modal dialog that a test forgot, or whose answering timer missed, would hold the test
// until CTest kills it. The watchdog fails the test and closes such a dialog instead.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ts {

// How long one modal widget may stay active before the watchdog steps in.
inline constexpr int kModalLimitMs = 15000;

class ModalWatchdog : public QObject {
  public:
    explicit ModalWatchdog(int limitMs = kModalLimitMs);
    // How many modal widgets it has had to close.
    int Closed() const { return closed_; }

  private:
    void Check();
    int limitMs_;
    int closed_ = 0;
    QTimer timer_;
    QPointer<QWidget> watched_;
    QElapsedTimer since_;
};

// One watchdog for every test of the run (a GoogleTest listener); call after
// InitGoogleTest, with the QApplication made.
void InstallModalWatchdog();

}  // namespace ts
