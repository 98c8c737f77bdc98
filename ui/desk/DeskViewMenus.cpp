// The menus and the tool bar of the main window: texts, shortcuts, object
// names and which commands need an open database or a writable one.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "ui/base/AhnenView.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MenuCommands.h"
#include "ui/desk/ToolIcons.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/LongRun.h"
#include "ui/widgets/QtText.h"

namespace {

// With a parent the menu becomes a submenu of it, and bar goes unused, so callers pass nullptr.
// Without a parent it is appended to the menu bar.
QMenu* AddMenu(QMenu* parent, QMenuBar* bar, const char* title, const char* objectName) {
  QMenu* menu = parent ? parent->addMenu(QString::fromUtf8(title)) : bar->addMenu(QString::fromUtf8(title));
  menu->setObjectName(QString::fromLatin1(objectName));
  return menu;
}

// The "&Person" menu's entries for the active view's relative commands:
// text, object name, and the object name of the view's action.
struct TRelativeItem {
  const char* text;
  const char* objectName;
  // Compared with the objectName of the actions in the active view's RelativeCommands, both in
  // UpdatePersonMenu and in RelativeCommand.
  const char* viewAction;
};
constexpr TRelativeItem kRelativeItems[] = {
    {"Neuer &Vater...", "NeuerVaterPersonItem", "NeuerVaterItem"},
    {"Neue &Mutter...", "NeueMutterPersonItem", "NeueMutterItem"},
    {"Neues &Kind...", "NeuesKindPersonItem", "NeuesKindItem"},
    {"Neuer &Partner...", "NeuerPartnerPersonItem", "NeuerPartnerItem"},
    {"Vorhandene Person als K&ind...", "KindWaehlenPersonItem", "KindWaehlenItem"},
    {"Vorhandene Person als Elte&rnteil...", "ElternteilWaehlenPersonItem", "ElternteilWaehlenItem"},
    {"Vorhandene Person als P&artner...", "PartnerWaehlenPersonItem", "PartnerWaehlenItem"},
};

// Returns the action so that a call chain can go on, as in the print menu's setProperty.
QAction* Pending(QAction* a) {
  SetPending(a, true);
  return a;
}

}  // namespace

// Each build step appends its menu to the bar, so this order is the order of the menus from left
// to right.
void TDeskView::BuildMenus() {
  BuildDatabaseMenu();
  BuildEditMenu();
  BuildViewMenu();
  BuildPersonMenu();
  BuildSettingsMenu();
  BuildHtmlMenu();
  BuildPrintMenu();
  BuildWindowMenu();
  BuildHelpMenu();

  // Not in the menu: the log window for the developer.
  auto* logToggle = new QAction(QStringLiteral("Protokollfenster"), this);
  logToggle->setObjectName(QStringLiteral("LogFensterItem"));
  logToggle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  connect(logToggle, &QAction::triggered, this, [this] { logWindow_->setVisible(logWindow_->isHidden()); });
  // Added to the window, so its Ctrl+Shift+D shortcut works although the action sits in no menu.
  // Each trigger flips the log window between shown and hidden.
  addAction(logToggle);
}

void TDeskView::BuildDatabaseMenu() {
  QMenu* m = databaseMenu_ = AddMenu(nullptr, menuBar(), "&Datenbank", "DatenbankMenu");
  connect(AddCommand(m, "&Oeffnen...", "OeffnenItem"), &QAction::triggered, this,
          [this] { Guarded([this] { OpenCommand(); }); });
  connect(AddCommand(m, "&Neu...", "NeuDBItem"), &QAction::triggered, this,
          [this] { Guarded([this] { NewDatabaseCommand(); }); });
  AddCommand(m, "&Info", "InfoItem");
  m->addSeparator();
  Pending(AddCommand(m, "&Druckereinrichtung...", "DruckereinrichtungItem"));
  QMenu* archive = AddMenu(m, nullptr, "Orvelin-&Archiv", "ArchivMenu");
  // Both close the database first, through CloseForMaintenance.
  Pending(AddCommand(archive, "&Daten sichern...", "ArchivSichernItem"));
  Pending(AddCommand(archive, "&Daten einlesen...", "ArchivEinlesenItem"));
  QMenu* gedcom = AddMenu(m, nullptr, "&GEDCOM", "GedcomMenu");
  // The submenu's own action goes into databaseCommands_, so its two entries are reachable only as
  // the database commands allow.
  databaseCommands_ << gedcom->menuAction();
  AddCommand(gedcom, "&Datei schreiben...", "GedcomSchreibenItem");
  AddCommand(gedcom, "&Datei einlesen...", "GedcomEinlesenItem");
  // Commands that wait for a long run follow its end.
  connect(&LongRunNotifier(), &TLongRunNotifier::ActiveChanged, this, [this] { UpdateWritingCommands(); });
  // These three are both pending and part of databaseCommands_.
  databaseCommands_ << Pending(AddCommand(m, "&FOKO Export...", "FokoExportItem"))
                    << Pending(AddCommand(m, "&Tiny Tafel Export...", "TinyTafelExportItem"))
                    << Pending(AddCommand(m, "Te&xtdatei Export...", "TextdateiExportItem"));
  m->addSeparator();
  Pending(AddCommand(m, "Reparatur...", "ReparaturItem"));
  m->addSeparator();
  QAction* close = AddCommand(m, "&Schliessen", "SchliessenItem");
  connect(close, &QAction::triggered, this, [this] { Guarded([this] { CloseCommand(); }); });
  // Schliessen follows the database commands. Beenden, added next, is not among them and stays
  // usable without a database.
  databaseCommands_ << close;
  connect(AddCommand(m, "&Beenden", "BeendenItem"), &QAction::triggered, this,
          [this] { Guarded([this] { ExitCommand(); }); });
  // The recent file entries are appended after this separator by RebuildRecentMenu, at the end of
  // the menu.
  recentSeparator_ = m->addSeparator();
}

void TDeskView::RebuildRecentMenu() {
  // The entries are made once and relabelled: one of them may be the
  // action being triggered right now.
  while (recentActions_.size() < TRecentFiles::kMaxEntries) {
    // The lambda keeps the index and not a file name, so relabelling never leaves an entry
    // pointing at a stale name.
    const int index = static_cast<int>(recentActions_.size());
    QAction* a = databaseMenu_->addAction(QString());
    connect(a, &QAction::triggered, this, [this, index] { Guarded([this, index] { OpenRecent(index); }); });
    a->setObjectName(QStringLiteral("RecentFile%1").arg(index + 1));
    recentActions_.push_back(a);
  }
  const auto& files = recent_.Files();
  // Example: with two recent files, entries 0 and 1 read "&1 …" and "&2 …" and are shown, and
  // every later entry gets empty text and is hidden.
  for (int i = 0; i < recentActions_.size(); ++i) {
    QAction* a = recentActions_[i];
    const bool used = i < static_cast<int>(files.size());
    a->setText(used ? QStringLiteral("&%1 %2").arg(i + 1).arg(MenuSafe(ToQ(files[static_cast<std::size_t>(i)])))
                    : QString());
    a->setVisible(used);
  }
  // The separator is hidden along with the entries when the list is empty.
  recentSeparator_->setVisible(!files.empty());
}

void TDeskView::BuildEditMenu() {
  QMenu* m = editMenu_ = AddMenu(nullptr, menuBar(), "&Bearbeiten", "BearbeitenMenu");
  // The whole edit menu follows the database commands through its menu action.
  databaseCommands_ << m->menuAction();
  // The chart's own steps; its window holds the keys (Ctrl+Z, Ctrl+Y), so
  // these items carry none: two owners of one key would silence both.
  connect(AddCommand(m, "&Rückgängig", "RueckgaengigMenuItem"), &QAction::triggered, this, &TDeskView::UndoCommand);
  connect(AddCommand(m, "W&iederholen", "WiederholenMenuItem"), &QAction::triggered, this, &TDeskView::RedoCommand);
  m->addSeparator();
  // Cut, copy and paste carry their usual keys. The handlers find the target control themselves,
  // so the keys also work outside the menu.
  connect(AddCommand(m, "&Ausschneiden", "AusschneidenItem", QKeySequence(Qt::CTRL | Qt::Key_X)), &QAction::triggered,
          this, &TDeskView::CutCommand);
  connect(AddCommand(m, "&Kopieren", "KopierenItem", QKeySequence(Qt::CTRL | Qt::Key_C)), &QAction::triggered, this,
          &TDeskView::CopyCommand);
  connect(AddCommand(m, "&Einfügen", "EinfuegenItem", QKeySequence(Qt::CTRL | Qt::Key_V)), &QAction::triggered, this,
          &TDeskView::PasteCommand);
  connect(AddCommand(m, "Lösc&hen", "LoeschenTextItem", QKeySequence(Qt::CTRL | Qt::Key_Delete)), &QAction::triggered,
          this, &TDeskView::DeleteTextCommand);
  connect(AddCommand(m, "Alles aus&wählen", "AllesAuswaehlenItem"), &QAction::triggered, this,
          &TDeskView::SelectAllCommand);
  // The item states are computed each time the menu opens, from the focus and the clipboard of
  // that moment.
  connect(m, &QMenu::aboutToShow, this, &TDeskView::UpdateEditMenu);
}

void TDeskView::BuildViewMenu() {
  QMenu* m = viewMenu_ = AddMenu(nullptr, menuBar(), "&Ansicht", "AnsichtMenu");
  databaseCommands_ << m->menuAction();
  struct ViewItem {
    const char* text;
    const char* name;
    QKeyCombination key;
    int kind;
  };
  // Each kind is used below as an index into viewItems_, the same index SetViewButtons and
  // UpdateViewMenu use for viewButtons_.
  const ViewItem items[] = {{"&Personendaten", "PersonendatenItem", Qt::CTRL | Qt::Key_D, vkPersonData},
                            {"&Vorfahrenbaum", "VorfahrenbaumItem", Qt::CTRL | Qt::Key_O, vkVorfahren},
                            {"&Nachkommenbaum", "NachkommenbaumItem", Qt::CTRL | Qt::Key_K, vkNachfahren},
                            {"&Ahnengrafik", "AhnengrafikItem", Qt::CTRL | Qt::Key_G, vkGraph}};
  for (const ViewItem& item : items) {
    QAction* a = AddCommand(m, item.text, item.name, QKeySequence(item.key));
    a->setCheckable(true);
    const int kind = item.kind;
    // The kind is copied into the lambda, so each item switches to its own view.
    connect(a, &QAction::triggered, this, [this, kind] { Guarded([this, kind] { views_->SwitchView(kind); }); });
    // UpdateViewMenu pairs this item with the tool button of the same kind.
    viewItems_[static_cast<std::size_t>(kind)] = a;
  }
  m->addSeparator();
  Pending(AddCommand(m, "Quellen...", "QuellenItem", QKeySequence(Qt::CTRL | Qt::Key_Q)));
  Pending(AddCommand(m, "&Statistik...", "StatistikItem"));
  Pending(AddCommand(m, "Ahnengrafik&datei...", "AhnengrafikDateiItem"));
  Pending(AddCommand(m, "Verwandtschaftsrechner...", "VerwandtschaftsrechnerItem", QKeySequence(Qt::CTRL | Qt::Key_R)));
  Pending(AddCommand(m, "Duplikatesuche...", "DuplikatesucheItem", QKeySequence(Qt::CTRL | Qt::Key_P)));
  Pending(AddCommand(m, "Favoriten und &Verlauf", "FavoritenItem", QKeySequence(Qt::CTRL | Qt::Key_H)));
  QAction* selection =
      AddCommand(m, "Ausge&wählte Personen", "AusgewaehltePersonenItem", QKeySequence(Qt::CTRL | Qt::Key_W));
  // Checkable like the tool bar's selection button. Both run ToggleSelectionWindow.
  selection->setCheckable(true);
  connect(selection, &QAction::triggered, this, [this] { Guarded([this] { ToggleSelectionWindow(); }); });
  QMenu* lists = AddMenu(m, nullptr, "&Hilfslisten", "HilfslistenMenu");
  struct ListItem {
    const char* text;
    const char* name;
    const char* title;
    const char* file;
  };
  // Each entry carries a title and a file name besides its text and object name.
  const ListItem listItems[] = {{"&Namen", "HilfslisteNamenItem", "Namenliste", "name.lst"},
                                {"Vornamen", "HilfslisteVornamenItem", "Vornamenliste", "vorname.lst"},
                                {"&Orte", "HilfslisteOrteItem", "Ortsliste", "Ort.lst"},
                                {"&Berufe", "HilfslisteBerufeItem", "Berufliste", "Beruf.lst"},
                                {"&Religionen", "HilfslisteReligionenItem", "Religionsliste", "Religion.lst"},
                                {"&Länder", "HilfslisteLaenderItem", "Länderliste", "Land.lst"},
                                {"&Quellenangaben", "HilfslisteQuellenItem", "Liste für Quellenangaben", "quelle.lst"}};
  for (const ListItem& item : listItems) {
    QAction* a = Pending(AddCommand(lists, item.text, item.name));
    // What the list editor will be opened on.
    a->setProperty("listTitle", QString::fromUtf8(item.title));
    a->setProperty("listFile", QString::fromUtf8(item.file));
  }
  Pending(AddCommand(m, "Plausibilitätsprüfung...", "PlausibilitaetItem"));
  AddCommand(m, "Datenänderungsprotokoll", "DatenaenderungsprotokollItem");
  // Before showing, the view items copy the state of the view buttons.
  connect(m, &QMenu::aboutToShow, this, &TDeskView::UpdateViewMenu);
}

void TDeskView::BuildPersonMenu() {
  QMenu* m = personMenu_ = AddMenu(nullptr, menuBar(), "&Person", "PersonMenu");
  databaseCommands_ << m->menuAction();
  QAction* search = AddCommand(m, "&Suchen", "SuchenItem");
  // Two shortcuts for one action. Both run the quick search.
  search->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F3)});
  connect(search, &QAction::triggered, this, [this] { Guarded([this] { QuickSearchCommand(); }); });
  connect(AddCommand(m, "&Erweiterte Suche", "ErweiterteSucheItem", QKeySequence(Qt::CTRL | Qt::Key_E)),
          &QAction::triggered, this, [this] { Guarded([this] { ExtendedSearchCommand(); }); });
  QAction* neu = AddCommand(m, "&Neu", "NeuPersonItem");
  neu->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
  connect(neu, &QAction::triggered, this, [this] { Guarded([this] { NewPersonCommand(); }); });
  QAction* del = AddCommand(m, "&Löschen", "LoeschenPersonItem", QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(del, &QAction::triggered, this, [this] { Guarded([this] { DeletePersonCommand(); }); });
  QAction* delMarriage = AddCommand(m, "&Ehe löschen", "EheLoeschenItem");
  connect(delMarriage, &QAction::triggered, this, [this] { Guarded([this] { DeleteMarriageCommand(); }); });
  // These three are switched by UpdateWritingCommands. Deleting a person or a marriage is
  // additionally narrowed by UpdatePersonMenu.
  writingCommands_ << neu << del << delMarriage;
  // The active person view's commands for relatives, run as its context
  // menu runs them.
  m->addSeparator();
  for (const TRelativeItem& item : kRelativeItems) {
    QAction* a = AddCommand(m, item.text, item.objectName);
    // This property is what UpdatePersonMenu looks for. Items without it are passed over there.
    a->setProperty(kRelativeCommandProperty, QString::fromLatin1(item.viewAction));
    // The view action's name is a string literal from kRelativeItems, so the pointer kept in the
    // lambda stays valid.
    connect(a, &QAction::triggered, this, [this, view = item.viewAction] { Guarded([&] { RelativeCommand(view); }); });
  }
  // Before showing, the relative items are matched against what the active view offers.
  connect(m, &QMenu::aboutToShow, this, &TDeskView::UpdatePersonMenu);
}

void TDeskView::BuildSettingsMenu() {
  QMenu* m = AddMenu(nullptr, menuBar(), "&Einstellungen", "EinstellungenMenu");
  databaseCommands_ << m->menuAction();
  Pending(AddCommand(m, "&Allgemeine Einstellungen ...", "AllgemeineEinstellungenItem"));
  Pending(AddCommand(m, "&Druck Einstellungen ...", "DruckEinstellungenItem"));
  Pending(AddCommand(m, "Ahnen&grafik-Einstellungen ...", "GrafikEinstellungenItem"));
  AddCommand(m, "Schlüsselworte ...", "SchluesselworteItem");
  m->addSeparator();
  struct Toggle {
    const char* text;
    const char* name;
    void (TDeskView::*set)(bool);
  };
  const Toggle toggles[] = {
      {"&Erweiterter Suchdialog als Standard", "KomplexeSucheItem", &TDeskView::SetExtendedSearchDefault},
      {"&Neue Fenster benützen", "NeueFensterItem", &TDeskView::SetNewWindows},
      {"&Werkzeugleiste ", "WerkzeugleisteItem", &TDeskView::SetToolbarShown},
      {"&Statuszeile", "StatuszeileItem", &TDeskView::SetStatusLineShown}};
  for (const Toggle& t : toggles) {
    QAction* a = AddCommand(m, t.text, t.name);
    a->setCheckable(true);
    const auto set = t.set;
    // QAction::triggered passes the new check state, which reaches the setter through the member
    // pointer.
    connect(a, &QAction::triggered, this, [this, set](bool on) { Guarded([this, set, on] { (this->*set)(on); }); });
  }
  // The starting check state. ApplyDisplaySettings later sets all four toggles from the stored
  // flags.
  findChild<QAction*>(QStringLiteral("NeueFensterItem"))->setChecked(true);
}

void TDeskView::BuildHtmlMenu() {
  QMenu* m = AddMenu(nullptr, menuBar(), "HT&ML, Web, Drucken", "HtmlMenu");
  databaseCommands_ << m->menuAction();
  // Ctrl+H belongs to "Favoriten und &Verlauf": one key, one command.
  Pending(AddCommand(m, "Karteiblätter && Listen erzeugen...", "HtmlKarteiblaetterItem"));
  Pending(AddCommand(m, "Ortsfamilienbuch erzeugen ...", "HtmlOrtsfamilienbuchItem"));
  Pending(AddCommand(m, "Vorfahrenlisten erzeugen ...", "HtmlVorfahrenlistenItem"));
  // Without a program that shows web pages the command says so when chosen.
  Pending(AddCommand(m, "HTML-Dateien &anzeigen...", "HtmlAnzeigenItem"));
}

void TDeskView::BuildPrintMenu() {
  QMenu* m = AddMenu(nullptr, menuBar(), "Druc&ken", "DruckenMenu");
  databaseCommands_ << m->menuAction();
  struct PrintItem {
    const char* text;
    const char* name;
    int page;  // the page of the print settings shown first
  };
  // Rows with fewer than three items leave the rest zeroed with a null text. The Ortsfamilienbuch
  // row, for example, has one item and two empty slots.
  const PrintItem groups[][3] = {
      {{"&Karteiblatt...", "DruckKarteiblattItem", 1}, {"&Leeres Karteiblatt...", "DruckLeeresKarteiblattItem", 1}},
      {{"&Personenliste...", "DruckPersonenlisteItem", 2}, {"Spit&zenahnen...", "DruckSpitzenahnenItem", 2}},
      {{"&Vorfahrenliste...", "DruckVorfahrenlisteItem", 3},
       {"&Stammlinie (Vaterlinie)...", "DruckStammlinieItem", 3},
       {"&Nachkommenliste...", "DruckNachkommenlisteItem", 3}},
      {{"&Adressliste...", "DruckAdresslisteItem", 4},
       {"Na&menliste...", "DruckNamenlisteItem", 4},
       {"&Ortsliste...", "DruckOrtslisteItem", 4}},
      {{"Ortsfamilien&buch...", "DruckOrtsfamilienbuchItem", 7}},
      {{"&Fotoalbum...", "DruckFotoalbumItem", 6}, {"Kalen&der...", "DruckKalenderItem", 6}},
      {{"Geburten-/Tauf&register...", "DruckGeburtenregisterItem", 5},
       {"&Eheregister...", "DruckEheregisterItem", 5},
       {"S&terbe-/Bestattungsregister...", "DruckSterberegisterItem", 5}}};
  // A separator goes before each group except the first, so seven groups give six separators.
  bool first = true;
  for (const auto& group : groups) {
    if (!first) m->addSeparator();
    first = false;
    for (const PrintItem& item : group) {
      // Skips the zeroed slots of the short rows.
      if (!item.text) continue;
      // The page number is stored as printPage on the action.
      Pending(AddCommand(m, item.text, item.name))->setProperty("printPage", item.page);
    }
  }
}

void TDeskView::BuildWindowMenu() {
  QMenu* m = windowMenu_ = AddMenu(nullptr, menuBar(), "&Fenster", "FensterMenu");
  databaseCommands_ << m->menuAction();
  AddCommand(m, "&Nebeneinander anordnen", "NebeneinanderItem");
  AddCommand(m, "&Untereinander anordnen", "UntereinanderItem");
  AddCommand(m, "Ueber&lappend anordnen", "UeberlappendItem");
  AddCommand(m, "Nä&chstes Fenster", "NaechstesFensterItem");
  AddCommand(m, "&Vorheriges Fenster", "VorherigesFensterItem");
  AddCommand(m, "&Symbole anordnen", "SymboleAnordnenItem");
  m->addSeparator();
  AddCommand(m, "&Aktuelles Fenster in Zwischenablage kopieren", "FensterKopierenItem");
  Pending(AddCommand(m, "Aktuelles &Fenster drucken...", "FensterDruckenItem"));
  AddCommand(m, "&Alle Fenster schliessen", "AlleFensterSchliessenItem");
  // The open windows are listed after this separator. It is shown only when there is at least one.
  windowListSeparator_ = m->addSeparator();
  connect(m, &QMenu::aboutToShow, this, &TDeskView::RebuildWindowList);
}

// The previous list is deleted and rebuilt on each opening of the menu. Example: with twelve open
// view windows the first nine get the mnemonics &1 to &9, and the others read "10 ", "11 ", "12 "
// without one.
void TDeskView::RebuildWindowList() {
  UpdateRegisteredCommands();
  qDeleteAll(windowListActions_);
  windowListActions_.clear();
  int n = 0;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    // Only subwindows that the view manager reports as open windows are listed and counted.
    if (!views_->OpenWindowOf(sub)) continue;
    ++n;
    const QString prefix = n < 10 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1 ").arg(n);
    QAction* a = windowMenu_->addAction(prefix + MenuSafe(sub->windowTitle()));
    a->setObjectName(QStringLiteral("FensterListe%1").arg(n));
    a->setCheckable(true);
    // The active subwindow's entry shows a check mark.
    a->setChecked(sub == mdi_->currentSubWindow());
    // QPointer becomes null when the subwindow is destroyed, so a click on an entry for a
    // destroyed window does nothing.
    connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
      if (sub) mdi_->setActiveSubWindow(sub);
    });
    windowListActions_ << a;
  }
  windowListSeparator_->setVisible(n > 0);
}

void TDeskView::BuildHelpMenu() {
  QMenu* m = AddMenu(nullptr, menuBar(), "&Hilfe", "HilfeMenu");
  Pending(AddCommand(m, "&Uebersicht", "UebersichtItem", QKeySequence(Qt::Key_F1)));
  Pending(AddCommand(m, "Programminf&o ...", "ProgramminfoItem"));
}

void TDeskView::BuildToolBar() {
  toolBar_ = new QToolBar(QStringLiteral("Werkzeugleiste"), this);
  toolBar_->setObjectName(QStringLiteral("Panel1"));
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->setIconSize(QSize(24, 24));
  // The tool bar follows the menu command, not the tool bar's own menu.
  toolBar_->toggleViewAction()->setEnabled(false);
  // No context menu either, so the tool bar's visibility is set only through the menu command and
  // the display settings.
  toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, toolBar_);

  // The action gets the name with "Action" appended. The tool button made for it by the tool bar
  // gets the plain name.
  const auto button = [this](TToolIcon icon, const char* hint, const char* name) {
    QAction* a = toolBar_->addAction(ToolIcon(icon), QString::fromUtf8(hint));
    a->setToolTip(QString::fromUtf8(hint));
    a->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
    toolBar_->widgetForAction(a)->setObjectName(QString::fromLatin1(name));
    return a;
  };
  QAction* neu = button(TToolIcon::NewPerson, "Neuen Personeneintrag erstellen (F2)", "SpeedButtonNeuP");
  connect(neu, &QAction::triggered, this, [this] { Guarded([this] { NewPersonCommand(); }); });
  // Also in writingCommands_, like the menu's Neu. UpdateWritingCommands narrows both further by
  // name.
  writingCommands_ << neu;
  QAction* quick = button(TToolIcon::QuickSearch, "Schnelle Personensuche (F3)", "SpeedButtonSuchen");
  // Checkable, like the other search and selection buttons.
  quick->setCheckable(true);
  connect(quick, &QAction::triggered, this, [this] { Guarded([this] { QuickSearchCommand(); }); });
  QAction* extended = button(TToolIcon::ExtendedSearch, "Erweiterte Personensuche", "SpeedButtonSuchenKomplex");
  extended->setCheckable(true);
  connect(extended, &QAction::triggered, this, [this] { Guarded([this] { ExtendedSearchCommand(); }); });
  QAction* selection = button(TToolIcon::Selection, "Personenauswahl", "SpeedButtonAuswahl");
  selection->setCheckable(true);
  connect(selection, &QAction::triggered, this, [this] { Guarded([this] { ToggleSelectionWindow(); }); });
  Pending(button(TToolIcon::Relationship, "Verwandtschaftsrechner", "SpeedButtonVerwandt"));
  Pending(button(TToolIcon::Sources, "Quellen", "SpeedButtonQuellen"));
  Pending(button(TToolIcon::Favourites, "Favoriten und Verlauf", "SpeedButtonFavoriten"));
  Pending(button(TToolIcon::Duplicates, "Duplikatesuche", "SpeedButtonDuplikate"));
  // Separates the search and tool window buttons from the clipboard buttons.
  toolBar_->addSeparator();
  // Tool buttons take no focus, so these act on the text control being edited.
  connect(button(TToolIcon::Cut, "Text ausschneiden", "SpeedButtonCut"), &QAction::triggered, this,
          &TDeskView::CutCommand);
  connect(button(TToolIcon::Copy, "Text kopieren", "SpeedButtonCopy"), &QAction::triggered, this,
          &TDeskView::CopyCommand);
  connect(button(TToolIcon::Paste, "Text einfügen", "SpeedButtonPaste"), &QAction::triggered, this,
          &TDeskView::PasteCommand);
  toolBar_->addSeparator();
  // The same four kinds as the view menu. Each button is stored at its kind's index in
  // viewButtons_.
  struct ViewButton {
    TToolIcon icon;
    const char* hint;
    const char* name;
    int kind;
  };
  const ViewButton viewButtons[] = {{TToolIcon::PersonData, "Personendaten", "SpeedButtonPerson", vkPersonData},
                                    {TToolIcon::AncestorTree, "Vorfahrenbaum", "SpeedButtonVorf", vkVorfahren},
                                    {TToolIcon::DescendantTree, "Nachkommenbaum", "SpeedButtonNachf", vkNachfahren},
                                    {TToolIcon::Graphic, "Ahnengrafik", "SpeedButtonGraph", vkGraph}};
  for (const ViewButton& b : viewButtons) {
    QAction* a = button(b.icon, b.hint, b.name);
    a->setCheckable(true);
    const int kind = b.kind;
    connect(a, &QAction::triggered, this, [this, kind] {
      Guarded([this, kind] { views_->SwitchView(kind); });
      // A click toggles the button; what is pressed follows the active view.
      SetViewButtons(viewButtonsShown_, pressedView_);
    });
    // SetViewButtons and UpdateViewMenu reach the button through this index.
    viewButtons_[static_cast<std::size_t>(kind)] = a;
  }
}

void TDeskView::SetViewButtons(bool visible, int pressedKind) {
  viewButtonsShown_ = visible;
  // When hidden, -1 is stored, which matches no kind, so no button is checked.
  pressedView_ = visible ? pressedKind : -1;
  for (int kind = 0; kind < static_cast<int>(viewButtons_.size()); ++kind) {
    QAction* a = viewButtons_[static_cast<std::size_t>(kind)];
    if (!a) continue;
    a->setVisible(visible);
    a->setChecked(visible && kind == pressedView_);
    // A button stays shown but is disabled when its kind cannot be created.
    a->setEnabled(ViewKindCreatable(kind));
  }
  // UpdateViewMenu reads the button states just set, so it has to come after the loop.
  UpdateViewMenu();
  UpdatePersonMenu();
  UpdateRegisteredCommands();
}

void TDeskView::UpdateViewMenu() {
  for (std::size_t kind = 0; kind < viewItems_.size(); ++kind) {
    QAction* item = viewItems_[kind];
    const QAction* button = viewButtons_[kind];
    // A kind that lacks either its menu item or its button is skipped.
    if (!item || !button) continue;
    // Example: the Ahnengrafik button is visible but disabled. Its view item is then off, and its
    // check mark copies the button's.
    item->setEnabled(button->isVisible() && button->isEnabled());
    item->setChecked(button->isChecked());
  }
}

void TDeskView::UpdateWritingCommands() {
  // Writing needs an open database that is not read-only and no long run in progress.
  const bool writable = DatabaseOpen() && !ReadOnlyDatabase() && !TLongRun::Active();
  for (QAction* a : writingCommands_) EnableCommand(a, writable);
  // The person menu's Neu and the tool bar's new person button are among writingCommands_. The
  // loop below then overrides them with the stricter test, so it must run after this one.
  UpdateRegisteredCommands();
  // A new person is shown in its data view: without one it cannot be made.
  for (const char* name : {"NeuPersonItem", "SpeedButtonNeuPAction"})
    if (QAction* a = findChild<QAction*>(QString::fromLatin1(name)))
      EnableCommand(a, writable && ViewKindCreatable(vkPersonData));
  // UpdatePersonMenu applies its own database test to the delete and relative items after this.
  UpdatePersonMenu();
}
