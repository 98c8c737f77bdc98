// Pages shown in the desktop's browser, behind one seam: whether a program
// that shows web pages exists, and opening an address in it. Tests put an
// opener in its place, so that no browser starts.
#pragma once

#include <QUrl>
#include <functional>

// Returns whether it opened the address.
using TBrowserOpener = std::function<bool(const QUrl& url)>;

// Whether the desktop has a program that shows web pages (always, while a
// replacement opener is set).
bool BrowserHandlerExists();
// Opens the address in the browser. EInOutError with the German reason when
// there is no such program, it cannot be started or the opener refuses; a
// program that starts and then reports a failure is told as a warning.
void OpenInBrowser(const QUrl& url);
// A file address with a section ("#anchor") as the address of a small page
// written for it that forwards there: the desktop's opener hands file
// addresses on without their section. Others are returned as they are, and
// so is the address when the page cannot be written.
QUrl ForwardingUrl(const QUrl& url);
// Replaces the opener (an empty function restores the desktop's browser).
void SetBrowserOpener(TBrowserOpener opener);
