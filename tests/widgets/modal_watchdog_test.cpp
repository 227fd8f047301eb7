/*
 * Opens two modal dialogs that nothing answers, lets a 200 ms watchdog end each exec(), and checks
 * that every forced close is reported as a test failure and counted.
 */
#include "support/modal_watchdog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>

namespace {

// Modal dialogs that nobody answers, each ended only by a short watchdog.
int closed = 0;
void ForgottenDialog() {
    // Has to exist before exec(), which blocks until something closes the dialog.
    ts::ModalWatchdog dog(200);
    QDialog dialog;
    dialog.setWindowTitle("Forgotten");
    dialog.exec();
    closed += dog.Closed();
}
void ForgottenBox() {
    ts::ModalWatchdog dog(200);
    QMessageBox box(QMessageBox::Warning, "Box", "text", QMessageBox::Ok);
    box.exec();
    closed += dog.Closed();
}

}  // namespace

TEST(ModalWatchdog, FailsTheTestAndClosesAForgottenModalDialog) {
    // Passes only if the statement fails with this text, which names the window by its title.
    EXPECT_NONFATAL_FAILURE(ForgottenDialog(), "\"Forgotten\" was still open after 200 ms");
    EXPECT_NONFATAL_FAILURE(ForgottenBox(), "\"Box\" was still open after 200 ms");
    EXPECT_EQ(closed, 2);
}
