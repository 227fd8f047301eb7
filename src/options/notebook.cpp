#include "options/notebook.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTabWidget>

#include "control_ids/control_ids.h"

namespace options {

Notebook::Notebook(QWidget* dialog, int controlId) : control_(new QTabWidget(dialog)) {
    control_->setTabPosition(QTabWidget::North);
    control_->setFocusPolicy(Qt::TabFocus);
    NameControl(control_, controlId, QCoreApplication::translate("Notebook", "Options notebook"));
}

int Notebook::AddPage(int dialogId, const QString& tabText, const PageProcedure& pageProcedure,
                      const QString& statusText) {
    QWidget* page = pageProcedure(control_);
    if (page == nullptr) return 0;
    //: The accessible name of a notebook page; %1 is the tab's text.
    NameControl(page, dialogId, QCoreApplication::translate("Notebook", "%1 page").arg(tabText));
    page->setStatusTip(statusText);
    const int index = control_->addTab(page, tabText);
    return index + 1;
}

int UnitsToPixelsX(const QWidget* w, int units) {
    return units * QFontMetrics(w->font()).averageCharWidth() / 4;
}

int UnitsToPixelsY(const QWidget* w, int units) {
    return units * QFontMetrics(w->font()).height() / 8;
}

void PlaceInUnits(QWidget* w, int x, int y, int cx, int cy, int parentHeight) {
    const QWidget* ref = w->parentWidget() ? w->parentWidget() : w;
    if (cx <= 0 || cy <= 0) {
        w->adjustSize();
        const int top = UnitsToPixelsY(ref, parentHeight - y) - w->height();
        w->move(UnitsToPixelsX(ref, x), top);
        return;
    }
    w->setGeometry(UnitsToPixelsX(ref, x), UnitsToPixelsY(ref, parentHeight - y - cy),
                   UnitsToPixelsX(ref, cx), UnitsToPixelsY(ref, cy));
}

void NameControl(QWidget* w, int controlId, const QString& accessibleName) {
    w->setObjectName(id::ObjectId(controlId));
    QString name = accessibleName;
    name.remove(QLatin1Char('&'));
    w->setAccessibleName(name);
}

}  // namespace options
