// The About page of the Options notebook: program name, icon and version.
#pragma once

class QWidget;

namespace options {

QWidget* AboutPage(QWidget* notebook);

}  // namespace options
