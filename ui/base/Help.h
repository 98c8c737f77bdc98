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

// Gives a window its help context: F1 pressed anywhere inside it opens its
// section (windows without one leave F1 to the main window, the contents).
void SetHelpContext(QWidget* window, int context);
// The context of the widget or the nearest window around it that has one;
// -1 when none has.
int HelpContextOf(const QWidget* widget);

// The "&Hilfe" button of a window with a help context, "HilfeBtn"; a
// failure is shown by the button. The window gets the context for F1 too.
QPushButton* HelpButton(QWidget* parent, int context);
