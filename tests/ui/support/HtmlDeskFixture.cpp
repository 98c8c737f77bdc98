#include "tests/ui/support/HtmlDeskFixture.h"

#include <QFile>
#include <QtTest>

#include "tests/ui/support/UiTestSupport.h"

namespace uitest {

void THtmlDeskFixture::Start(const QByteArray& projectText) {
  env.emplace();
  desk = std::make_unique<TDeskView>();
  project = MakeDatabase(env->Path("db"), projectText);
  desk->Startup({project});
  env->opened.clear();  // the help page of the very first start
  env->ReclaimPrompter();
  // Shown and active, so that clicks and keys reach the windows as a user's do.
  desk->resize(1200, 900);
  desk->show();
  QTest::qWaitForWindowActive(desk.get());
}

void THtmlDeskFixture::Stop() {
  desk.reset();
  Settle();
  env.reset();
}

void THtmlDeskFixture::Run(const char* command) {
  Action(desk.get(), command)->trigger();
  Settle();
}

QString PageText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<keine Datei>");
  const QByteArray bytes = f.readAll();
  // In the character set the page declares (Latin-1 holds the letters of
  // windows-1252 that the tests look for).
  return bytes.contains("<meta charset=\"utf-8\">") ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

}  // namespace uitest
