/*
 * Wraps a tab control whose pages come from callbacks, and supplies the geometry helpers those
 * pages are laid out with. Positions given in font-based units from the lower left become pixels
 * from the upper left, so a font has to be set before anything is placed in its units. Fixed
 * widths grow to fit longer texts, and the overflow check then tells how much wider the laid-out
 * notebook must become.
 */
#include "options/notebook.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

#include "control_ids/control_ids.h"

namespace options {

// The dialog is the control's parent and deletes it; destroying this wrapper leaves the tabs in
// place.
Notebook::Notebook(QWidget* dialog, int controlId) : control_(new QTabWidget(dialog)) {
    control_->setTabPosition(QTabWidget::North);
    control_->setFocusPolicy(Qt::TabFocus);
    NameControl(control_, controlId, QCoreApplication::translate("Notebook", "Options notebook"));
}

int Notebook::AddPage(int dialogId, const QString& tabText, const PageProcedure& pageProcedure,
                      const QString& statusText) {
    // Runs once, before AddPage returns, so a callback may capture the caller's locals by
    // reference. A null page adds no tab and yields 0, which no real page id uses.
    QWidget* page = pageProcedure(control_);
    if (page == nullptr) return 0;
    //: The accessible name of a notebook page; %1 is the tab's text.
    NameControl(page, dialogId, QCoreApplication::translate("Notebook", "%1 page").arg(tabText));
    page->setStatusTip(statusText);
    const int index = control_->addTab(page, tabText);
    return index + 1;
}

int UnitsToPixelsX(const QWidget* w, int units) {
    // Four units make one average character width. Multiplying first keeps precision: 7 units at
    // width 7 give 49 / 4 = 12, while dividing first would give 7.
    return units * QFontMetrics(w->font()).averageCharWidth() / 4;
}

int UnitsToPixelsY(const QWidget* w, int units) {
    return units * QFontMetrics(w->font()).height() / 8;
}

int TextWidth(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (!label->pixmap().isNull()) return 0;
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        // A check box or radio button: indicator, spacing and text, as it sizes itself.
        if (!qobject_cast<const QPushButton*>(w)) return w->sizeHint().width();
        text = button->text();
    }
    if (text.isEmpty()) return 0;
    // A doubled ampersand shows as one and a single one only marks the shortcut key, so pairs are
    // parked as \x01 while the single ones are removed: "A && &B" is measured as "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int width = QFontMetrics(w->font()).horizontalAdvance(text);
    if (qobject_cast<const QPushButton*>(w)) {
        const QStyle* style = w->style();
        width += 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                      style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
    }
    return width;
}

int PagesOverflow(const QTabWidget* notebook) {
    const QWidget* current = notebook->currentWidget();
    if (current == nullptr) return 0;
    // The shown page's width stands for all pages, since one not yet turned to may still have an
    // old size.
    const int width = current->width();
    const int margin = UnitsToPixelsX(current, 4);
    int overflow = 0;
    for (int i = 0; i < notebook->count(); ++i) {
        const QWidget* page = notebook->widget(i);
        int right = 0;
        // Direct children only: deeper widgets have coordinates relative to their own parent.
        for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            right = std::max(right, child->geometry().right() + 1);
        // Controls ending at 410 with a margin of 6 on a page 400 wide lack 16 pixels. Starting
        // from 0, the result is never negative.
        overflow = std::max(overflow, right + margin - width);
    }
    return overflow;
}

void PlaceInUnits(QWidget* w, int x, int y, int cx, int cy, int parentHeight) {
    const QWidget* ref = w->parentWidget() ? w->parentWidget() : w;
    if (cx <= 0 || cy <= 0) {
        // Must come before height() is read, since the lower edge is what y fixes: with 71 - 18 =
        // 53 units, a font height of 16 and a control 20 high, the top is 106 - 20 = 86.
        w->adjustSize();
        const int top = UnitsToPixelsY(ref, parentHeight - y) - w->height();
        w->move(UnitsToPixelsX(ref, x), top);
        return;
    }
    // A text longer than the units (another language's) widens the control to it.
    w->setGeometry(UnitsToPixelsX(ref, x), UnitsToPixelsY(ref, parentHeight - y - cy),
                   std::max(UnitsToPixelsX(ref, cx), TextWidth(w)), UnitsToPixelsY(ref, cy));
}

void NameControl(QWidget* w, int controlId, const QString& accessibleName) {
    w->setObjectName(id::ObjectId(controlId));
    QString name = accessibleName;
    // Lets callers pass the visible text as it is: "&EAs" is announced as "EAs".
    name.remove(QLatin1Char('&'));
    w->setAccessibleName(name);
}

}  // namespace options
