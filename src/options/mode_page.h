// The Mode page of the Options notebook: the listing mode and the optional columns.
#pragma once

class QWidget;

namespace options {

QWidget* ModePage(QWidget* notebook);
// "C~hange": the page's boxes become ColumnVisible and ListingMode; a new mode lists the
// archive shown again, without its comment.
void ChangeMode(QWidget* page);

}  // namespace options
