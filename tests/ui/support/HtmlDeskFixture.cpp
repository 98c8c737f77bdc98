#include "tests/ui/support/HtmlDeskFixture.h"

#include <QFile>

#include "tests/ui/support/UiTestSupport.h"

namespace uitest {

void THtmlDeskFixture::Start(const QByteArray& projectText) {
  env.emplace();
  desk = std::make_unique<TDeskView>();
  project = MakeDatabase(env->Path("db"), projectText);
  desk->Startup({project});
  env->opened.clear();  // the help page of the very first start
  env->ReclaimPrompter();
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
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<keine Datei>");
}

}  // namespace uitest
