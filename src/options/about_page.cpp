/*
 * Builds a fixed page of labels over a titled frame, with each piece placed by PlaceInUnits()
 * against the same page height. The page is a child of the notebook and the pieces are children of
 * the page, so Qt deletes them with their parent.
 */
#include "options/about_page.h"

#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "control_ids/control_ids.h"
#include "desktop/program_icon.h"
#include "look/dialog_look.h"
#include "options/notebook.h"
#include "state/program.h"

namespace options {

namespace {

constexpr int kPageHeight = 71;

// Starts from the widget's present palette and changes only the text colour role, so its other
// colours stay as they were.
void DarkBlue(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x9b));
    w->setPalette(pal);
}

}  // namespace

QWidget* AboutPage(QWidget* notebook) {
    auto* page = new QWidget(notebook);
    const QFont small = look::SmallFont();

    // The frame is a sibling of the labels, not their parent: their positions count from the page,
    // and as it is created first they are stacked above it.
    auto* frame = new QGroupBox(page);
    NameControl(frame, id::AboutGroup, QCoreApplication::translate("AboutPage", "About Corvane"));
    frame->setFont(small);
    DarkBlue(frame);
    PlaceInUnits(frame, 4, 4, 200, 60, kPageHeight);

    auto* name = new QLabel(QString::fromLatin1(state::ProgramName), page);
    NameControl(name, id::AboutName, QString::fromLatin1(state::ProgramName));
    name->setAccessibleDescription(QCoreApplication::translate("AboutPage", "Program name"));
    name->setFont(look::TitleFont());
    name->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    DarkBlue(name);
    PlaceInUnits(name, 37, 26, 136, 28, kPageHeight);

    auto* icon = new QLabel(page);
    NameControl(icon, id::ProgramIcon, QCoreApplication::translate("AboutPage", "Corvane icon"));
    PlaceInUnits(icon, 16, 34, 20, 16, kPageHeight);
    // Read after the label is placed, since its size decides the pixmap's. The shorter side is
    // used so that a square icon fits inside.
    const int side = std::min(icon->width(), icon->height());
    icon->setPixmap(desktop::ProgramIcon().pixmap(side, side));
    icon->setAlignment(Qt::AlignCenter);

    auto* contact = new QLabel(page);
    NameControl(contact, id::AboutContact, QCoreApplication::translate("AboutPage", "Contact"));
    contact->setFont(small);
    PlaceInUnits(contact, 11, 11, 110, 8, kPageHeight);

    // A label's accessible name is its text; what the text is goes in the description.
    auto* version = new QLabel(page);
    NameControl(version, id::AboutVersion, QString::fromLatin1(state::VersionText));
    version->setAccessibleDescription(QCoreApplication::translate("AboutPage", "Version"));
    version->setFont(small);
    version->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    DarkBlue(version);
    PlaceInUnits(version, 124, 11, 71, 8, kPageHeight);
    version->setText(QString::fromLatin1(state::VersionText));
    return page;
}

}  // namespace options
