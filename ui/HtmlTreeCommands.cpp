// The main window's commands of the ancestor pages and the local family book.
#include "ui/DeskCommand.h"
#include "ui/DeskView.h"
#include "ui/HtmlOFB.h"
#include "ui/HtmlVorfahrenListe.h"

void RegisterHtmlTreeCommands() {
  RegisterDeskCommand({{"HtmlVorfahrenlistenItem"}, TCommandNeed::Database, false,
                       [](TDeskView& d) { ShowHtmlVorfahrenListe(*d.Views()); }});
  RegisterDeskCommand(
      {{"HtmlOrtsfamilienbuchItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowHtmlOFB(*d.Views()); }});
}
