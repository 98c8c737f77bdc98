// The main window's commands of the HTML pages: the person sheet generator
// and showing a written page in the browser.
#include <QFileInfo>

#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/ViewManager.h"
#include "ui/html/HtmlBlattListe.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/WebBrowser.h"

namespace {

void ShowHtmlFile(IDesk& desk) {
  FileRequest r;
  r.title = QStringLiteral("HTML-Datei öffnen");
  r.kind = FileRequestKind::Open;
  r.filter = QStringLiteral("HTML/Web-Datei (*.htm *.html);;Alle Dateien (*)");
  if (const std::optional<QString> file = ChooseOpenFile(desk.Window(), r))
    OpenInBrowser(QUrl::fromLocalFile(QFileInfo(*file).absoluteFilePath()));
}

}  // namespace

void RegisterHtmlCommands() {
  RegisterDeskCommand(
      {{"HtmlKarteiblaetterItem"}, TCommandNeed::Database, false, [](IDesk& d) { ShowHtmlBlattListe(*d.Views()); }});
  RegisterDeskCommand({{"HtmlAnzeigenItem"}, TCommandNeed::Nothing, false, ShowHtmlFile});
}
