// Keeps a window's size and place across runs in the per-user store, keyed
// by its Qt class name (see core/CachingRegistry.h). Width and height are
// the widget's own size, top and left the place of a window's client area
// (the frame's decoration is the window manager's), of a child its pos(),
// all in pixels; a class with nothing stored keeps the size it has. A window of
// its own (a tool window) without a stored place is placed at its first
// show: at the top right of the client area of the window it belongs to
// (else of the screen), wholly on the screen, never over the menu bar.
#pragma once

class QWidget;

void SaveFormPosition(QWidget* widget);
void RestoreFormPosition(QWidget* widget);
// Size only: the view manager decides where a view window stands.
void RestoreViewSize(QWidget* widget);
// Child windows of the main window's area keep the size and place of their
// frame (the sub-window) under the class name of the window inside it.
// Saving does nothing while the window is hidden (closing with the program).
void SaveSubWindowPosition(QWidget* window, const char* className);
void RestoreSubWindowPosition(QWidget* frame, const char* className);
