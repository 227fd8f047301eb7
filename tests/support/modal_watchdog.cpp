/*
 * A polling timer compares the active modal widget with the one seen on the tick before, restarts
 * the clock when they differ, and fails the test and closes the widget once the limit has passed.
 * A GoogleTest listener makes a new watchdog for each test.
 */
#include "support/modal_watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <memory>

namespace ts {

ModalWatchdog::ModalWatchdog(int limitMs) : limitMs_(limitMs) {
    timer_.setInterval(std::min(100, limitMs_));
    timer_.callOnTimeout(this, &ModalWatchdog::Check);
    timer_.start();
}

void ModalWatchdog::Check() {
    QWidget* modal = QApplication::activeModalWidget();
    // watched_ is a QPointer, so a dialog destroyed between ticks reads as null, and a new one at
    // the same address still starts a fresh count.
    if (modal != watched_) {
        watched_ = modal;
        since_.start();
        return;
    }
    if (modal == nullptr || since_.elapsed() < limitMs_) return;
    ADD_FAILURE() << "the modal dialog \"" << modal->windowTitle().toStdString()
                  << "\" was still open after " << limitMs_ << " ms; the watchdog closed it";
    ++closed_;
    // A widget that refuses to close gets another full limit before the next failure.
    since_.start();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

namespace {

class WatchEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (QApplication::instance() != nullptr) dog_ = std::make_unique<ModalWatchdog>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { dog_.reset(); }
    std::unique_ptr<ModalWatchdog> dog_;
};

}  // namespace

void InstallModalWatchdog() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchEveryTest);
}

}  // namespace ts
