// The main window's commands of the HTML pages: the person sheet generator
// and showing a written page in the browser.
#include <QFileInfo>

#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/ViewManager.h"
#include "ui/html/HtmlBlattListe.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/WebBrowser.h"

namespace {

void ShowHtmlFile(TDeskView& desk) {
  FileRequest r;
  r.title = QStringLiteral("HTML-Datei öffnen");
  r.kind = FileRequestKind::Open;
  r.filter = QStringLiteral("HTML/Web-Datei (*.htm *.html);;Alle Dateien (*)");
  if (const std::optional<QString> file = ChooseOpenFile(&desk, r))
    OpenInBrowser(QUrl::fromLocalFile(QFileInfo(*file).absoluteFilePath()));
}

}  // namespace

void RegisterHtmlCommands() {
  RegisterDeskCommand({{"HtmlKarteiblaetterItem"}, TCommandNeed::Database, false, [](TDeskView& d) {
                         ShowHtmlBlattListe(*d.Views());
                       }});
  RegisterDeskCommand({{"HtmlAnzeigenItem"}, TCommandNeed::Nothing, false, ShowHtmlFile});
}
