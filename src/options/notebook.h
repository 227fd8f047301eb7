// The notebook of the Options dialog: a tab control with its pages on top, and the
// small helpers the pages share for placing and naming their controls.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QTabWidget;

namespace options {

// Builds one page, a child of `notebook` until the notebook takes it.
using PageProcedure = std::function<QWidget*(QWidget* notebook)>;

class Notebook {
  public:
    // The notebook control `controlId` of `dialog`, made here.
    Notebook(QWidget* dialog, int controlId);

    // A tab at the end, sized by the notebook; returns the page id (1 for the first).
    int AddPage(int dialogId, const QString& tabText, const PageProcedure& pageProcedure,
                const QString& statusText);

    QTabWidget* control() const { return control_; }

  private:
    QTabWidget* control_;
};

// Places `w` at x, y (lower-left origin) in dialog units of its font inside a parent
// `parentHeight` units high; a size of 0 lets the control size itself to its text, and a
// fixed width grows to a longer text.
void PlaceInUnits(QWidget* w, int x, int y, int cx, int cy, int parentHeight);
// The width the text of a label or button needs, with the button's margins; 0 without text.
int TextWidth(const QWidget* w);
// How many pixels the widest page of the laid-out `notebook` lacks for its controls and a
// margin of 4 units; 0 or less when every page fits.
int PagesOverflow(const QTabWidget* notebook);
// Pixels of dialog units in the font of `w`.
int UnitsToPixelsX(const QWidget* w, int units);
int UnitsToPixelsY(const QWidget* w, int units);
// objectName "id<n>" and an accessible name, so screen readers and tests find it.
void NameControl(QWidget* w, int controlId, const QString& accessibleName);
}  // namespace options
