#include "tests/ui/support/HtmlDeskFixture.h"

#include <QFile>

#include "tests/ui/support/UiTestSupport.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/WebBrowser.h"

namespace uitest {

void THtmlDeskFixture::Start(const QByteArray& projectText) {
  tmp = NewTestDir();
  prompter = TScriptedPrompter{};
  opened.clear();
  SetBrowserOpener([this](const QUrl& url) {
    opened << url.toLocalFile();
    return true;
  });
  desk = std::make_unique<TDeskView>();
  project = MakeDatabase(tmp->filePath("db"), projectText);
  desk->Startup({project});
  opened.clear();  // the help page of the very first start
  SetPrompter(&prompter);
}

void THtmlDeskFixture::Stop() {
  SetFileChooser({});
  SetBrowserOpener([](const QUrl&) { return true; });  // no browser for later tests
  desk.reset();
  Settle();
  SetPrompter(nullptr);
  delete tmp;
  tmp = nullptr;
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
