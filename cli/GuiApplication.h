// The Qt application ovtool needs for fonts and pictures (PDF, SVG, PNG,
// the text metrics of the ancestor graphic). Without a display it is the
// offscreen one, since the tool is scripted on servers; Qt's own warnings
// stay off standard error unless they are critical.
#pragma once

#include <QGuiApplication>
#include <memory>

// A new application, or nullptr when one exists already.
std::unique_ptr<QGuiApplication> MakeGuiApplication();
