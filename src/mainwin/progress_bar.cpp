#include "mainwin/progress_bar.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProgressBar>
#include <cmath>

#include "engine/space_check.h"

namespace mainwin {

QString ProgressName(engine::ProgressReading::Work work) {
    using Work = engine::ProgressReading::Work;
    switch (work) {
        case Work::Test:
            //: The progress bar's name for a screen reader while an archive is tested.
            return QCoreApplication::translate("Progress", "Testing");
        case Work::Listing:
            //: The progress bar's name for a screen reader while an archive is opened.
            return QCoreApplication::translate("Progress", "Opening");
        case Work::View:
            //: The progress bar's name while a member is extracted to be viewed.
            return QCoreApplication::translate("Progress", "Extracting to view");
        case Work::Extraction:
            break;
    }
    //: The progress bar's name for a screen reader while members are extracted.
    return QCoreApplication::translate("Progress", "Extracting");
}

QString TimeLeftText(double seconds) {
    const long long s = std::llround(std::max(0.0, seconds));
    if (s < 60)
        //: Beside the progress bar; %1 is a number of seconds.
        return QCoreApplication::translate("Progress", "%1 s left").arg(s);
    if (s < 3600)
        //: Beside the progress bar; %1 is minutes, %2 seconds.
        return QCoreApplication::translate("Progress", "%1 min %2 s left").arg(s / 60).arg(s % 60);
    //: Beside the progress bar; %1 is hours, %2 minutes.
    return QCoreApplication::translate("Progress", "%1 h %2 min left")
        .arg(s / 3600)
        .arg((s % 3600) / 60);
}

QString RateText(double rate, engine::ProgressReading::Unit unit) {
    const qint64 whole = static_cast<qint64>(std::llround(std::max(0.0, rate)));
    if (unit == engine::ProgressReading::Unit::Records)
        //: Beside the progress bar of an open; %1 is the number of entries read a second.
        return QCoreApplication::translate("Progress", "%1 entries/s")
            .arg(QLocale().toString(whole));
    //: Beside the progress bar; %1 is an amount of data in the locale's units, such as
    //: "12.3 MB", read a second.
    return QCoreApplication::translate("Progress", "%1/s")
        .arg(QString::fromStdString(engine::SpaceText(static_cast<uint64_t>(whole))));
}

QString ProgressFormat(const engine::ProgressReading& r) {
    QString text = QStringLiteral("%p%");
    if (r.secondsLeft) text += QStringLiteral(" \u2013 ") + TimeLeftText(*r.secondsLeft);
    if (r.rate > 0) text += QStringLiteral(" \u2013 ") + RateText(r.rate, r.unit);
    return text;
}

void ShowProgress(QProgressBar* bar, const engine::ProgressReading& r) {
    if (bar == nullptr) return;
    if (r.ended || r.total == 0) {
        HideProgress(bar);
        return;
    }
    const int percent = static_cast<int>(std::min<long double>(
        100, 100.0L * static_cast<long double>(r.done) / static_cast<long double>(r.total)));
    const QString name = ProgressName(r.work);
    if (bar->accessibleName() != name) bar->setAccessibleName(name);
    if (bar->isHidden()) bar->show();
    // Only what changed: every change repaints the bar.
    const QString format = ProgressFormat(r);
    if (bar->format() != format) bar->setFormat(format);
    // A screen reader reads the value as a number: the time left and the rate go in the
    // description, as the bar shows them.
    const QString text = QString(format).replace(QStringLiteral("%p"), QString::number(percent));
    if (bar->accessibleDescription() != text) bar->setAccessibleDescription(text);
    if (bar->value() != percent) bar->setValue(percent);
}

void HideProgress(QProgressBar* bar) {
    if (bar == nullptr || bar->isHidden()) return;
    bar->hide();
    bar->reset();
}

}  // namespace mainwin
