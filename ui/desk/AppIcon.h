// The program's own icon, drawn from the SVG that the desktop's menu shows
// too (dist/de.orvelin.Orvelin.svg, compiled in), in the sizes a window's
// title, the task bar and the Alt+Tab list ask for.
#pragma once

#include <QIcon>

QIcon AppIcon();
