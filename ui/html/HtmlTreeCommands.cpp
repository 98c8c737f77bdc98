// The main window's commands of the ancestor pages and the local family book.
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/html/HtmlOFB.h"
#include "ui/html/HtmlVorfahrenListe.h"

void RegisterHtmlTreeCommands() {
  RegisterDeskCommand({{"HtmlVorfahrenlistenItem"}, TCommandNeed::Database, false, [](IDesk& d) {
                         ShowHtmlVorfahrenListe(*d.Views());
                       }});
  RegisterDeskCommand(
      {{"HtmlOrtsfamilienbuchItem"}, TCommandNeed::Database, false, [](IDesk& d) { ShowHtmlOFB(*d.Views()); }});
}
