#include "cli/GuiApplication.h"

#include <cstdlib>
#include <iostream>

namespace {

// Standard error carries the command's own messages: Qt's warnings about
// the environment (no runtime directory on a server) stay out of it.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

}  // namespace

std::unique_ptr<QGuiApplication> MakeGuiApplication() {
  if (QGuiApplication::instance()) return nullptr;
  qInstallMessageHandler(QtMessages);
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "ovtool";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}
