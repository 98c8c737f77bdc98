#include "dist/ManPage.h"

#include <sstream>

#include "app/CommandLine.h"
#include "cli/CommandTable.h"
#include "cli/UsageText.h"

std::string TroffText(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
    lineStart = c == '\n';
  }
  return out;
}

namespace {

std::string Header(const std::string& name, const std::string& version, const std::string& date) {
  return ".TH " + name + " 1 \"" + date + "\" \"Orvelin " + version + "\" \"Orvelin\"\n";
}

// The usage's lines as they are printed, without line filling.
std::string Verbatim(const std::string& text) {
  std::string out = ".nf\n";
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    out += TroffText(line.substr(first)) + "\n";
  }
  return out + ".fi\n";
}

constexpr const char* kExitStatus =
    ".SH EXIT-STATUS\n"
    ".TP\n.B 0\nerledigt\n"
    ".TP\n.B 1\nfehlgeschlagen oder abgelehnt; die Meldung steht auf der Standardfehlerausgabe\n"
    ".TP\n.B 2\nAufruf passt zu keinem Befehl; der Aufruf wird auf der Standardfehlerausgabe ausgegeben\n";

}  // namespace

std::string OvtoolManPage(const std::string& version, const std::string& date) {
  std::string page = Header("OVTOOL", version, date);
  page += ".SH NAME\novtool \\- Orvelin-Datenbanken ohne Fenster bearbeiten\n";
  page += ".SH ÜBERSICHT\n.B ovtool\n.I BEFEHL ARGUMENTE ...\n.br\n.B ovtool\n.I BEFEHL\n.B \\-\\-help\n"
          ".br\n.B ovtool \\-\\-help\n.br\n.B ovtool \\-\\-version\n";
  page += ".SH BESCHREIBUNG\n"
          "ovtool tut, was die Fenster des Programms orvelin tun, ohne Fenster: für Skripte und Stapelläufe.\n"
          ".I PROJEKTDATEI\n"
          "ist die Projektdatei einer Datenbank (Orvelin.ov im Datenbank-Verzeichnis),\n"
          ".I ID\n"
          "die Datenbank-Nummer einer Person, die Zahl in eckigen Klammern nach ihrem Namen.\n"
          "Die Ausgabe des Befehls geht auf die Standardausgabe, Meldungen, Fragen und der Fortschritt\n"
          "auf die Standardfehlerausgabe; Fragen werden mit \"Nein\" beantwortet, wenn keine Option\n"
          "etwas anderes sagt.\n";
  page += ".SH BEFEHLE\n";
  for (const TOvtoolCommand& command : OvtoolCommands()) {
    const TUsageParts parts = SplitUsage(command.usage);
    page += ".SS " + std::string(command.name) + "\n";
    for (const auto& synopsis : parts.synopses) {
      // Continuation lines indented under the command's arguments.
      page += ".nf\n";
      for (std::size_t i = 0; i < synopsis.size(); ++i)
        page += std::string(i ? "       " : "") + "\\fB" + TroffText(synopsis[i]) + "\\fR\n";
      page += ".fi\n";
    }
    std::string description;
    for (const std::string& line : parts.description) description += line + "\n";
    page += ".RS\n" + Verbatim(description) + ".RE\n";
  }
  page += ".SH ALLGEMEINE OPTIONEN\n" + Verbatim(kOvtoolGeneralUsage);
  page += kExitStatus;
  page += ".SH UMGEBUNG\n"
          ".TP\n.B QT_QPA_PLATFORM\n"
          "print \\-\\-pdf und graphic zeichnen mit Qt; ohne DISPLAY und WAYLAND_DISPLAY setzen sie\n"
          "QT_QPA_PLATFORM=offscreen selbst.\n"
          ".TP\n.B XDG_CONFIG_HOME\n"
          "das Verzeichnis der Benutzereinstellungen (Vorgabe ~/.config), darin Orvelin/.\n";
  page += ".SH SIEHE AUCH\n.BR orvelin (1)\n";
  return page;
}

std::string OrvelinManPage(const std::string& version, const std::string& date) {
  std::string page = Header("ORVELIN", version, date);
  page += ".SH NAME\norvelin \\- Ahnenforschung: eine Familiendatenbank mit Fenstern bearbeiten\n";
  page += ".SH ÜBERSICHT\n" + Verbatim(std::string(kOrvelinUsage).substr(std::string("Aufruf:\n").size()));
  page += ".SH BESCHREIBUNG\n"
          "Orvelin ist ein Programm zur Ahnenforschung für einen Benutzer: Personen mit ihren\n"
          "Ereignissen, Ehen und Partnerschaften, Eltern und Kinder, weitere Beziehungen, Medien,\n"
          "Quellen mit ihren Zitaten. Eine Datenbank liegt in einem Verzeichnis; ihre Einstellungen\n"
          "stehen in der Projektdatei (*.ov) neben den Tabellen.\n"
          ".PP\n"
          "Beim ersten Start ohne Datei bietet ein Startfenster die Beispieldatenbank (beim ersten\n"
          "Gebrauch in den Dokumente-Ordner des Benutzers kopiert) und eine neue Datenbank an;\n"
          "neue Datenbanken liegen nach Vorgabe unter Dokumente/Orvelin/.\n";
  page += ".SH DATEIEN\n"
          ".TP\n.I ~/.config/Orvelin/Orvelin.ini\n"
          "die zuletzt geöffneten Projektdateien und die Fensterpositionen\n"
          ".TP\n.I ~/.config/Orvelin/verwandtschaftsbezeichnung.avw\n"
          "die Regeln der Verwandtschaftsbezeichnungen\n"
          ".TP\n.I /usr/share/orvelin/\n"
          "die Hilfeseite, die Standardlisten und die Beispieldatenbank\n";
  page += ".SH EXIT-STATUS\n"
          ".TP\n.B 0\nbeendet\n"
          ".TP\n.B 2\nunbekannte Option; der Aufruf wird auf der Standardfehlerausgabe ausgegeben\n";
  page += ".SH SIEHE AUCH\n.BR ovtool (1)\n";
  return page;
}
