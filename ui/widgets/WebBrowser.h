// Opening generated pages in the desktop's browser, behind a seam: the
// program uses QDesktopServices, tests put a recorder in its place so that
// no browser starts.
#pragma once

#include <QString>
#include <functional>

using TBrowserOpener = std::function<bool(const QString& file)>;

// Opens a local file in the browser; false when nothing could open it.
bool OpenInBrowser(const QString& file);
// Replaces the opener (an empty function restores QDesktopServices).
void SetBrowserOpener(TBrowserOpener opener);
// Whether the desktop has a program that opens web pages (always, while a
// replacement opener is set).
bool BrowserHandlerExists();
