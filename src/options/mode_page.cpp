/*
 * Builds a page where the user picks one of two listing modes and switches eight optional columns
 * on or off. Controls are first placed at fixed unit positions, then spread sideways where their
 * texts collide, so the spreading has to come after the last placement. No separate copy of the
 * choice is kept while the user clicks: the widgets hold the state, and pressing Change gathers it
 * into a fresh ModeChoice for the callback.
 */
#include "options/mode_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <vector>

#include "control_ids/control_ids.h"
#include "options/notebook.h"

namespace options {

namespace {

// PlaceInUnits subtracts from this height, because y counts upwards from the page's bottom: a box
// at y 18 has its lower edge 53 units below the top.
constexpr int kPageHeight = 71;

// Row i of the table belongs to columnVisible[i], both when the page is filled and when it is read
// back, so rows and array entries must be reordered together.
struct Box {
    int id, x, y;
    // Only marked for translation here; ModePage translates it while building the page.
    const char* text;
};
// In ColumnVisible's order: Method, Size, Ratio, Date, Time, CRC-32, EAs, ACLs.
constexpr Box kBoxes[8] = {
    {id::CheckMethod, 70, 45, QT_TRANSLATE_NOOP("ModePage", "&Method")},
    {id::CheckSize, 70, 35, QT_TRANSLATE_NOOP("ModePage", "&Size")},
    {id::CheckRatio, 117, 45, QT_TRANSLATE_NOOP("ModePage", "&Ratio")},
    {id::CheckDate, 7, 18, QT_TRANSLATE_NOOP("ModePage", "&Date")},
    {id::CheckTime, 64, 18, QT_TRANSLATE_NOOP("ModePage", "&Time")},
    {id::CheckCrc32, 117, 35, QT_TRANSLATE_NOOP("ModePage", "&CRC-32")},
    {id::CheckEAs, 13, 45, QT_TRANSLATE_NOOP("ModePage", "&EAs")},
    {id::CheckACLs, 13, 35, QT_TRANSLATE_NOOP("ModePage", "&ACLs")},
};

// The controls stand in columns, each at its own x. A text longer than the English one
// (another language's) would run into the next column: a column that a control left of it
// reaches moves right, as a whole, to clear it, and a group box that a box outgrows widens
// to hold it. The English texts fit and move nothing.
void SpreadColumns(const std::vector<QWidget*>& controls, const std::vector<QGroupBox*>& groups) {
    if (controls.empty()) return;
    const int gap = UnitsToPixelsX(controls.front()->parentWidget(), 3);
    // Keyed by pixel x in ascending order, so everything to the left has its final place before a
    // column is measured. Controls form one column only if their x is exactly equal, as with
    // Ratio, CRC-32 and both radio buttons at 117.
    std::map<int, std::vector<QWidget*>> columns;
    for (QWidget* w : controls) columns[w->x()].push_back(w);
    std::vector<QWidget*> placed;
    for (auto& [x, column] : columns) {
        int shift = 0;
        for (QWidget* w : column)
            for (QWidget* left : placed) {
                const QRect a = w->geometry(), b = left->geometry();
                // Only controls whose rows overlap can collide. With a left control ending at
                // pixel 100, a gap of 5 and a column at 98, the shift is 7 and the column starts
                // at 105.
                if (a.top() <= b.bottom() && b.top() <= a.bottom() && b.right() >= a.left())
                    shift = std::max(shift, b.right() + gap - a.left());
            }
        // Moved only once the whole column is measured, so one shift keeps it aligned; columns
        // further right then see the new positions.
        for (QWidget* w : column) {
            w->move(w->x() + shift, w->y());
            placed.push_back(w);
        }
    }
    for (QGroupBox* group : groups) {
        int right = group->geometry().right();
        for (QWidget* w : controls)
            if (group->geometry().contains(w->geometry().topLeft()) &&
                w->geometry().right() >= group->geometry().right())
                right = std::max(right, w->geometry().right() + gap);
        // QRect::right() is x + width - 1, hence the + 1: a group at x 10 that must reach pixel 70
        // becomes 61 wide.
        group->resize(right - group->x() + 1, group->height());
    }
}

}  // namespace

QWidget* ModePage(QWidget* notebook, const ModeChoice& start, ModeChanged changed) {
    auto* page = new QWidget(notebook);
    //: Mode 1 is the short listing (with EAs and ACLs), Mode 2 the long one.
    auto* mode1 = new QGroupBox(QCoreApplication::translate("ModePage", "Mode 1"), page);
    NameControl(mode1, id::Mode1Group, QCoreApplication::translate("ModePage", "Mode 1"));
    PlaceInUnits(mode1, 7, 31, 50, 34, kPageHeight);
    auto* mode2 = new QGroupBox(QCoreApplication::translate("ModePage", "Mode 2"), page);
    NameControl(mode2, id::Mode2Group, QCoreApplication::translate("ModePage", "Mode 2"));
    PlaceInUnits(mode2, 64, 31, 99, 34, kPageHeight);

    std::array<QCheckBox*, 8> boxes{};
    for (size_t i = 0; i < 8; ++i) {
        const Box& b = kBoxes[i];
        const QString text = QCoreApplication::translate("ModePage", b.text);
        auto* box = boxes[i] = new QCheckBox(text, page);
        NameControl(box, b.id, text);
        PlaceInUnits(box, b.x, b.y, 0, 0, kPageHeight);
        // The boxes are siblings of the group boxes, not their children, so stacking order decides
        // which one is drawn on top and gets the click.
        box->raise();
        // Only the low 16 bits count: 1 and -1 check the box, 0x10000 does not.
        box->setChecked((start.columnVisible[i] & 0xffff) != 0);
    }
    // Both radio buttons have the page as parent, which makes them exclusive in Qt; reading radio1
    // alone is therefore enough later.
    auto* radio1 = new QRadioButton(QCoreApplication::translate("ModePage", "Mode&1"), page);
    NameControl(radio1, id::Mode1Radio, QCoreApplication::translate("ModePage", "Mode1"));
    PlaceInUnits(radio1, 117, 18, 0, 0, kPageHeight);
    auto* radio2 = new QRadioButton(QCoreApplication::translate("ModePage", "Mode&2"), page);
    NameControl(radio2, id::Mode2Radio, QCoreApplication::translate("ModePage", "Mode2"));
    PlaceInUnits(radio2, 117, 8, 0, 0, kPageHeight);
    (start.listingMode != 0 ? radio1 : radio2)->setChecked(true);
    std::vector<QWidget*> columns(boxes.begin(), boxes.end());
    columns.push_back(radio1);
    columns.push_back(radio2);
    SpreadColumns(columns, {mode1, mode2});

    auto* change = new QPushButton(QCoreApplication::translate("ModePage", "C&hange"), page);
    NameControl(change, id::ModeChange, QCoreApplication::translate("ModePage", "Change"));
    change->setAutoDefault(false);
    PlaceInUnits(change, 7, 3, 38, 12, kPageHeight);
    // With the page as context the connection ends with it, so the captured pointers to its
    // children are not used after they are gone.
    QObject::connect(change, &QPushButton::clicked, page,
                     [boxes, radio1, changed = std::move(changed)] {
                         // Calling an empty std::function would throw.
                         if (!changed) return;
                         // What the page's boxes say now.
                         ModeChoice choice;
                         for (size_t i = 0; i < 8; ++i)
                             choice.columnVisible[i] = boxes[i]->isChecked() ? 1 : 0;
                         choice.listingMode = radio1->isChecked() ? 1 : 0;
                         changed(choice);
                     });
    return page;
}

}  // namespace options
