// The eight pages of the print settings dialog: which controls each shows,
// with their texts, object names and the settings they edit.
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/base/DruckEinstellungenDlg.h"
#include "ui/base/FieldListsBox.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/FontSampleBox.h"

namespace {

constexpr const char* kDataFont = "Daten-Schrift";
constexpr const char* kDataSample = "AaBbYyZz ÄÖÜ 1234";

QWidget* NewPage(const char* name) { return Named(new QWidget, name); }

// Label and field in a row, for a form layout.
void Row(QFormLayout* form, const char* label, QWidget* field) { form->addRow(QString::fromUtf8(label), field); }

QGroupBox* Group(const char* title, const char* name) { return Named(new QGroupBox(QString::fromUtf8(title)), name); }

}  // namespace

QWidget* TDruckEinstellungenDlg::AllgemeinPage() {
  TDruckAllgemeinOptions& o = settings_.allgemein;
  const int p = ppAllgemein;
  QWidget* page = NewPage("AllgemeinPage");
  auto* form = new QFormLayout;
  Row(form, "Anzahl Kopien:", Spin(p, "AnzCopyEdit", 1, 999, 1, o.AnzCopy));
  form->addRow(Check(p, "SortCopyCheck", "Kopien sortieren", o.SortCopy));
  Row(form, "Linker Rand [mm]:", Spin(p, "RandLinksEdit", 0, 200, 5, o.RandLinks));
  Row(form, "Oberer Rand [mm]:", Spin(p, "RandObenEdit", 0, 200, 5, o.RandOben));
  Row(form, "Rechter Rand [mm]:", Spin(p, "RandRechtsEdit", 0, 200, 5, o.RandRechts));
  Row(form, "Unterer Rand [mm]:", Spin(p, "RandUntenEdit", 0, 200, 5, o.RandUnten));
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(Font(p, "Kopfzeile", "Schrift Kopfzeile", "Personenliste", o.kopfzeileFont));
  layout->addWidget(Font(p, "Fusszeile", "Schrift Fusszeile", "Seite 1", o.fusszeileFont));
  layout->addStretch(1);
  return page;
}

QWidget* TDruckEinstellungenDlg::KarteiblattPage() {
  TDruckListOptions& o = settings_.lists[ppKarteiblatt];
  const int p = ppKarteiblatt;
  QWidget* page = NewPage("KarteiblattPage");
  auto* form = new QFormLayout;
  Row(form, "Anzahl Foto-Spalten:",
      Spin(p, "KarteiFotoSpaltenEdit", 1, 99, 1,
           Option(o, &TDruckListOptions::PhotoColumns, &TDruckListOptions::SetPhotoColumns)));
  QSpinBox* ratio = Spin(p, "FotoVerhaeltnisEdit", 1, 1000, 5,
                         Option(o, &TDruckListOptions::PhotoRatio, &TDruckListOptions::SetPhotoRatio));
  ratio->setSuffix(QStringLiteral(" %"));
  Row(form, "Max. Fotohöhe zu -breite:", ratio);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Font(p, "DruckPerson", kDataFont, kDataSample, o.DatenFont));
  layout->addLayout(form);
  layout->addWidget(Fields(p, "DruckPerson", "Daten", TFieldAddRule::Move, o.Attribut), 1);
  return page;
}

QWidget* TDruckEinstellungenDlg::PersonenlistenPage() {
  TDruckListOptions& o = settings_.lists[ppPersonenlisten];
  const int p = ppPersonenlisten;
  QWidget* page = NewPage("PersonenlistenPage");
  auto* checks = new QVBoxLayout;
  checks->addWidget(Check(p, "DruckPersonListNumerieren", "Personen numerieren", o.numerieren));
  checks->addWidget(Check(p, "DruckPersonListKaestchen", "Kästchen zeichnen", o.drawBox));
  checks->addStretch(1);
  QGroupBox* top = Group("Bedingungen für Spitzenahnen", "SpitzenahnenGroup");
  auto* form = new QFormLayout(top);
  Row(form, "Notwendige Kindergenerationen:",
      Spin(p, "KindergenerationenEdit", 1, 99, 1,
           Option(o, &TDruckListOptions::ChildGenerations, &TDruckListOptions::SetChildGenerations)));
  // Stored the other way round: true leaves women out.
  form->addRow(Check(p, "FrauenCheck", "Auch Frauen berücksichtigen",
                     Option(o, &TDruckListOptions::MenOnly, &TDruckListOptions::SetMenOnly), true));
  auto* row = new QHBoxLayout;
  row->addLayout(checks);
  row->addWidget(top, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addWidget(Font(p, "DruckPersonList", kDataFont, kDataSample, o.DatenFont));
  layout->addWidget(Fields(p, "DruckPersonList", "Daten", TFieldAddRule::Copy, o.Attribut), 1);
  return page;
}

QWidget* TDruckEinstellungenDlg::BaumlistenPage() {
  TDruckListOptions& o = settings_.lists[ppBaumlisten];
  const int p = ppBaumlisten;
  QWidget* page = NewPage("BaumlistenPage");
  auto* checks = new QVBoxLayout;
  checks->addWidget(Check(p, "DruckBaumListNumerieren", "Personen numerieren", o.numerieren));
  checks->addWidget(Check(p, "DruckBaumListKaestchen", "Kästchen zeichnen", o.drawBox));
  checks->addStretch(1);
  auto* form = new QFormLayout;
  Row(form, "Max. Anz. Generationen:", Spin(p, "MaxGenEdit", 1, 99, 2, o.maxGen));
  Row(form, "Einrücken [mm]:", Spin(p, "DruckBaumListEinrueckenEdit", 0, 99, 1, o.Einruecken));
  Row(form, "Startnummer Proband", Edit(p, "StartnummerEdit", settings_.startNummer));
  auto* row = new QHBoxLayout;
  row->addLayout(checks);
  row->addLayout(form, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addWidget(Font(p, "DruckBaumList", kDataFont, kDataSample, o.DatenFont));
  layout->addWidget(Fields(p, "DruckBaumList", "Daten", TFieldAddRule::Copy, o.Attribut), 1);
  return page;
}

QWidget* TDruckEinstellungenDlg::AllgListenPage() {
  TDruckListOptions& o = settings_.lists[ppAllgListen];
  const int p = ppAllgListen;
  QWidget* page = NewPage("AllgListenPage");
  auto* form = new QFormLayout;
  Row(form, "Anzahl Spalten:",
      Spin(p, "DruckAllgemeineListSpaltenEdit", 1, 99, 1,
           Option(o, &TDruckListOptions::Columns, &TDruckListOptions::SetColumns)));
  QGroupBox* address = Group("Adressangaben", "AdressangabenGroup");
  auto* checks = new QVBoxLayout(address);
  checks->addWidget(Check(p, "AnredeCheck", "Anrede drucken",
                          Option(o, &TDruckListOptions::Salutation, &TDruckListOptions::SetSalutation)));
  checks->addWidget(Check(p, "TelefonCheck", "Telefonnummer drucken",
                          Option(o, &TDruckListOptions::Phone, &TDruckListOptions::SetPhone)));
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(address);
  layout->addWidget(Font(p, "DruckAllgemeineList", kDataFont, kDataSample, o.DatenFont));
  layout->addStretch(1);
  return page;
}

QWidget* TDruckEinstellungenDlg::RegisterPage() {
  TDruckListOptions& o = settings_.lists[ppRegister];
  const int p = ppRegister;
  QWidget* page = NewPage("RegisterPage");
  auto* form = new QFormLayout;
  form->addRow(Check(p, "DruckRegisterKaestchen", "Kästchen zeichnen", o.drawBox));
  Row(form, "Einrücken [mm]:", Spin(p, "DruckRegisterEinrueckenEdit", 0, 100, 5, o.Einruecken));
  QGroupBox* births = Group("Geburten-, Taufregister", "GeburtenregisterGroup");
  auto* birthChecks = new QVBoxLayout(births);
  birthChecks->addWidget(Check(p, "GeburtsdatenCheck", "Geburtsdaten",
                               Option(o, &TDruckListOptions::BirthDates, &TDruckListOptions::SetBirthDates)));
  birthChecks->addWidget(Check(p, "TaufdatenCheck", "Taufdaten",
                               Option(o, &TDruckListOptions::BaptismDates, &TDruckListOptions::SetBaptismDates)));
  QGroupBox* deaths = Group("Sterbe-, Bestattungsregister", "SterberegisterGroup");
  auto* deathChecks = new QVBoxLayout(deaths);
  deathChecks->addWidget(Check(p, "TodesdatenCheck", "Todesdaten",
                               Option(o, &TDruckListOptions::DeathDates, &TDruckListOptions::SetDeathDates)));
  deathChecks->addWidget(Check(p, "BestattungsdatenCheck", "Bestattungsdaten",
                               Option(o, &TDruckListOptions::BurialDates, &TDruckListOptions::SetBurialDates)));
  auto* row = new QHBoxLayout;
  row->addLayout(form);
  row->addWidget(births, 1);
  row->addWidget(deaths, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addWidget(Font(p, "DruckRegister", kDataFont, kDataSample, o.DatenFont));
  layout->addWidget(
      Fields(p, "DruckRegister", "Daten (gilt für Eheregister nur bedingt)", TFieldAddRule::Copy, o.Attribut), 1);
  return page;
}

QWidget* TDruckEinstellungenDlg::FotoalbumPage() {
  TDruckListOptions& o = settings_.lists[ppFotoalbum];
  const int p = ppFotoalbum;
  QWidget* page = NewPage("FotoalbumPage");
  QGroupBox* album = Group("Fotoalbum", "FotoalbumGroup");
  auto* form = new QFormLayout(album);
  form->addRow(Check(p, "DruckFotoalbumKaestchen", "Kästchen zeichnen", o.drawBox));
  form->addRow(new QLabel(QStringLiteral("Seiteneinteilung:")));
  Row(form, "Anzahl Spalten:",
      Spin(p, "FotoalbumSpaltenEdit", 1, 99, 1,
           Option(o, &TDruckListOptions::Columns, &TDruckListOptions::SetColumns)));
  Row(form, "Anzahl Zeilen:",
      Spin(p, "FotoalbumZeilenEdit", 1, 99, 1, Option(o, &TDruckListOptions::Rows, &TDruckListOptions::SetRows)));
  form->addRow(Check(p, "DateinamenCheck", "Dateinamen ausgeben",
                     Option(o, &TDruckListOptions::FileNames, &TDruckListOptions::SetFileNames)));
  form->addRow(Check(p, "SortierungCheck", "Sortierung nach Dateinamen",
                     Option(o, &TDruckListOptions::SortByFileName, &TDruckListOptions::SetSortByFileName)));
  QGroupBox* calendar = Group("Kalender", "KalenderGroup");
  auto* choices = new QHBoxLayout(calendar);
  choices->addWidget(
      Choice(p, "EreignisGroup", "Ereignis", {"Geburt oder Taufe", "Tod oder Bestattung"},
             TBound<int>([&o] { return o.DeathDays() ? 1 : 0; }, [&o](int v) { o.SetDeathDays(v == 1); })));
  choices->addWidget(Choice(p, "JubilaeenGroup", "Jubiläen", {"alle", "5er", "50er"},
                            Option(o, &TDruckListOptions::Jubilees, &TDruckListOptions::SetJubilees)));
  auto* row = new QHBoxLayout;
  row->addWidget(album, 1);
  row->addWidget(calendar, 1, Qt::AlignTop);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addWidget(Font(p, "DruckFotoalbum", kDataFont, kDataSample, o.DatenFont));
  layout->addStretch(1);
  return page;
}

QWidget* TDruckEinstellungenDlg::HtmlOfbPage() {
  TDruckListOptions& o = settings_.lists[ppHtmlOfb];
  QWidget* page = NewPage("HtmlOfbPage");
  auto* inner = Named(new QTabWidget(page), "HtmlOfbPages");
  inner->addTab(HtmlInnerPage(), QStringLiteral("HTML/Web"));
  inner->addTab(OfbInnerPage(), QStringLiteral("Ortsfamilienbuch"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(inner);
  layout->addWidget(
      Fields(ppHtmlOfb, "DruckOFB", "Daten für HTML/Web und Ortsfamilienbuch ", TFieldAddRule::Move, o.Attribut), 1);
  return page;
}

QWidget* TDruckEinstellungenDlg::HtmlInnerPage() {
  THtmlPrintOptions& h = settings_.html;
  const int p = ppHtmlOfb;
  QWidget* page = NewPage("HtmlWebPage");
  auto* form = new QFormLayout;
  form->addRow(Check(p, "FotosZeigenCheck", "Fotos zeigen", h.fotosZeigen));
  form->addRow(Check(p, "FotosKopierenCheck", "Fotodateien in Web-Verzeichnis kopieren", h.fotosKopieren));
  Row(form, "Fotohöhe", Spin(p, "FotoHoeheEdit", 2, 2000, 2, h.fotoHoehe));
  form->addRow(Check(p, "AlleMediaCheck", "Alle Media (auch nicht-Fotos)", h.alleMedia));
  QGroupBox* album = Group("Fotoalbum", "HtmlFotoalbumGroup");
  auto* albumForm = new QFormLayout(album);
  Row(albumForm, "Fotobreite", Spin(p, "FotoBreiteEdit", 2, 2000, 1, h.fotoBreite));
  Row(albumForm, "Fotospalten", Spin(p, "FotospaltenEdit", 1, 99, 1, h.fotoSpalten));
  QGroupBox* card = Group("Karteiblatt", "HtmlKarteiblattGroup");
  auto* cardLayout = new QVBoxLayout(card);
  cardLayout->addWidget(Check(p, "ZweispaltigeInfosCheck", "Zweispaltige Infos", h.zweispaltigeInfos));
  auto* layout = new QHBoxLayout(page);
  auto* column = new QVBoxLayout;
  column->addLayout(form);
  column->addStretch(1);
  layout->addLayout(column, 1);
  layout->addWidget(album, 0, Qt::AlignTop);
  layout->addWidget(card, 0, Qt::AlignTop);
  return page;
}

QWidget* TDruckEinstellungenDlg::OfbInnerPage() {
  TDruckListOptions& o = settings_.lists[ppHtmlOfb];
  const int p = ppHtmlOfb;
  QWidget* page = NewPage("OrtsfamilienbuchPage");
  auto* form = new QFormLayout;
  form->addRow(Check(p, "DruckOFBKaestchen", "Kästchen zeichnen", o.drawBox));
  Row(form, "Einrücken [mm]:", Spin(p, "DruckOFBEinrueckenEdit", 0, 99, 1, o.Einruecken));
  form->addRow(Check(p, "WeiblichePersonenCheck", "Weibliche Personen berücksichtigen",
                     Option(o, &TDruckListOptions::WomenToo, &TDruckListOptions::SetWomenToo)));
  form->addRow(Check(p, "NameDurchHeiratCheck", "Für Namenssuche 'Name durch Heirat' ebenfalls berücksichtigen",
                     Option(o, &TDruckListOptions::MarriedNames, &TDruckListOptions::SetMarriedNames)));
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(Font(p, "DruckOFB", kDataFont, kDataSample, o.DatenFont));
  layout->addStretch(1);
  return page;
}
