// The option records of a database's project file: fonts, the ancestor
// graphic options and the print options, each with its defaults and its
// reading and writing. Colours are kept as the integers stored in the file.
#pragma once

#include <array>
#include <string>
#include <vector>

class TIniFile;

struct TIniFont {
  enum Style { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
  std::string Name = "Arial";
  int Size = 9;
  int Color = 0;
  int Style = 0;  // set of the Style bits

  bool operator==(const TIniFont&) const = default;
};

// Keys prefix + "Name", "Color", "Size", "Style".
TIniFont ReadIniFont(const TIniFile& ini, const std::string& section, const std::string& prefix);
void WriteIniFont(TIniFile& ini, const std::string& section, const std::string& prefix, const TIniFont& font);

// prefix + "0", "1", ... up to the first missing key; an empty value is kept.
std::vector<std::string> ReadStringSequence(const TIniFile& ini, const std::string& section, const std::string& prefix);
// Erases the section, then writes prefix + 0 .. n-1.
void WriteStringSequence(TIniFile& ini, const std::string& section, const std::string& prefix,
                         const std::vector<std::string>& list);

// The calendar's jubilees (slot int4 of DruckFotoalbum): every year, every
// fifth or every fiftieth.
enum TJubilees : int { jubAlle = 0, jub5er = 1, jub50er = 2 };

struct TDruckListOptions {
  bool numerieren = true;
  bool drawBox = true;
  int maxGen = 10;
  int Einruecken = 4;
  TIniFont DatenFont;
  // Four yes/no and four number slots, stored under these keys; what each
  // means depends on the section, so code reads them by the names below.
  bool bool1 = true, bool2 = true, bool3 = true, bool4 = true;
  int int1 = 1, int2 = 1, int3 = 1, int4 = 1;
  std::vector<std::string> Attribut;  // attribute numbers as decimal texts, in print order
  // The list was read from the project file. A list never chosen (not
  // stored and still the section's default) is not written, so that each
  // output sharing the section keeps its own default (AttributesChosen).
  bool AttributGiven = false;

  // DruckPerson (cards): photo columns, and a photo's height in percent of its width.
  int PhotoColumns() const { return int1; }
  void SetPhotoColumns(int n) { int1 = n; }
  int PhotoRatio() const { return int2; }
  void SetPhotoRatio(int percent) { int2 = percent; }
  // DruckPersonList (top ancestors): the generations of children needed, and
  // whether only men count (the settings show it inverted, "Auch Frauen").
  int ChildGenerations() const { return int1; }
  void SetChildGenerations(int n) { int1 = n; }
  bool MenOnly() const { return bool1; }
  void SetMenOnly(bool on) { bool1 = on; }
  // DruckAllgemeineList and DruckFotoalbum: the columns of the page.
  int Columns() const { return int1; }
  void SetColumns(int n) { int1 = n; }
  // DruckAllgemeineList (addresses): the salutation and the phone number printed.
  bool Salutation() const { return bool1; }
  void SetSalutation(bool on) { bool1 = on; }
  bool Phone() const { return bool2; }
  void SetPhone(bool on) { bool2 = on; }
  // DruckRegister: the dates the registers read (birth, baptism, death, burial).
  bool BirthDates() const { return bool1; }
  void SetBirthDates(bool on) { bool1 = on; }
  bool BaptismDates() const { return bool2; }
  void SetBaptismDates(bool on) { bool2 = on; }
  bool DeathDates() const { return bool3; }
  void SetDeathDates(bool on) { bool3 = on; }
  bool BurialDates() const { return bool4; }
  void SetBurialDates(bool on) { bool4 = on; }
  // DruckFotoalbum (photo album): the rows of a page, the file name under a
  // photo, and entries led (so sorted) by their file name.
  int Rows() const { return int2; }
  void SetRows(int n) { int2 = n; }
  bool FileNames() const { return bool1; }
  void SetFileNames(bool on) { bool1 = on; }
  bool SortByFileName() const { return bool2; }
  void SetSortByFileName(bool on) { bool2 = on; }
  // DruckFotoalbum (calendar): days of death or burial instead of birth or
  // baptism (stored as the choice 1 of 0 and 1), and the jubilees.
  bool DeathDays() const { return int3 == 1; }
  void SetDeathDays(bool on) { int3 = on ? 1 : 0; }
  int Jubilees() const { return int4; }  // TJubilees
  void SetJubilees(int j) { int4 = j; }
  // DruckOFB (local family book): women searched too, and married names.
  bool WomenToo() const { return bool1; }
  void SetWomenToo(bool on) { bool1 = on; }
  bool MarriedNames() const { return bool2; }
  void SetMarriedNames(bool on) { bool2 = on; }

  bool operator==(const TDruckListOptions&) const = default;
};

// The seven print list sections, in the order they are read.
extern const std::array<const char*, 7> kDruckListSections;

TDruckListOptions ReadDruckListOptions(const TIniFile& ini, const std::string& section);
// Erases the section, writes the attribute keys, then the others.
void WriteDruckListOptions(TIniFile& ini, const std::string& section, const TDruckListOptions& o);
// The attribute list a section gets when its own is empty.
std::vector<std::string> DefaultAttributes(const std::string& section);
// Whether the user chose the section's list: stored, or changed from the default.
bool AttributesChosen(const TDruckListOptions& o, const std::string& section);

struct TDruckAllgemeinOptions {
  int AnzCopy = 1;
  bool SortCopy = true;
  int RandLinks = 10, RandOben = 20, RandRechts = 10, RandUnten = 20;
  TIniFont kopfzeileFont, fusszeileFont;

  bool operator==(const TDruckAllgemeinOptions&) const = default;
};

TDruckAllgemeinOptions ReadDruckAllgemein(const TIniFile& ini);
void WriteDruckAllgemein(TIniFile& ini, const TDruckAllgemeinOptions& o);

struct TGraphOptions {
  std::string Titel;
  bool Schatten = false;
  int backgroundColor = 0xC5C589;
  TIniFont DefaultFont, NamenFont;
  double DruckenZoom = 1.0;  // stored as a percentage
  int DefaultPenWidth = 1;
  int DefaultBrushColor = static_cast<int>(0x8000000FU);  // system colour of button faces
  int DefaultPenColor = 0;
  int DefaultShadowColor = 0x808080;
  int DefaultRectWidth = 70, DefaultRectHeightDist = 50, DefaultRectWidthDist = 20;
  int LineAussehen = 4, KastenForm = 1, BaumArt = 0;
  int MaxGenerationen = 3, MinGenerationen = -2, MaxPersonen = 1000;
  int Optimierung = 0;
  bool Vorname = true, VaterMutterLinie = true, Nachname = true, Geburt = true, Tod = true;
  bool GeburtOrt = false, TodOrt = false;
  bool Ort = true, Foto = true;
  int FotoHoehe = 80;
  bool EineZeile = false;
  bool ZuerstVorname = true, geburtTodEineZeile = true;
  bool Buergerort = false, Beruf = false, Ausbildung = false;
  bool Ehepartner = true, Heirat = true, Scheidung = true;
  std::array<bool, 10> UseFont2{};  // keys UseFont2_1 .. UseFont2_10
  bool ShowDialog = true;
  bool SchwundDrawTransparent = true, SchwundMarkierung = true, SchwundPfeil = true;
  int Schwund = 1;

  bool operator==(const TGraphOptions&) const = default;
};

TGraphOptions ReadGraphOptions(const TIniFile& ini);
void WriteGraphOptions(TIniFile& ini, const TGraphOptions& o);
