// The main window's commands of the ancestor pages and the local family book.
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/html/HtmlOFB.h"
#include "ui/html/HtmlVorfahrenListe.h"

void RegisterHtmlTreeCommands() {
  RegisterDeskCommand({{"HtmlVorfahrenlistenItem"}, TCommandNeed::Database, false, [](TDeskView& d) {
                         ShowHtmlVorfahrenListe(*d.Views());
                       }});
  RegisterDeskCommand(
      {{"HtmlOrtsfamilienbuchItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowHtmlOFB(*d.Views()); }});
}
