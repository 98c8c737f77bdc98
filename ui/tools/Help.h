// Opens the program's help page (core/HelpTopics.h) in the desktop's
// browser (WebBrowser.h) at the section of a window's help context. A page
// that is not beside the program, or a browser that does not start, is an
// EInOutError with its German message.
#pragma once

#include <QUrl>

#include "core/HelpTopics.h"

class QPushButton;
class QWidget;

// The address of the page with the context's anchor (none for the contents).
QUrl HelpUrl(int context);
void ShowHelp(int context = kHelpContents);

// The "&Hilfe" button of a window with a help context, "HilfeBtn"; a
// failure is shown by the button.
QPushButton* HelpButton(QWidget* parent, int context);
