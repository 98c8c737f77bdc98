// Opens the program's help page (core/HelpTopics.h) in the desktop's
// browser at the section of a window's help context. Tests set an opener
// that records the address instead, so that no browser starts. A page that
// is not beside the program, or a browser that does not start, is an
// EInOutError with its German message.
#pragma once

#include <QUrl>
#include <functional>

#include "core/HelpTopics.h"

class QPushButton;
class QWidget;

// The address of the page with the context's anchor (none for the contents).
QUrl HelpUrl(int context);
void ShowHelp(int context = kHelpContents);
// Empty: the desktop's browser again. The opener returns whether it opened.
void SetHelpOpener(std::function<bool(const QUrl&)> opener);

// The "&Hilfe" button of a window with a help context, "HilfeBtn"; a
// failure is shown by the button.
QPushButton* HelpButton(QWidget* parent, int context);
