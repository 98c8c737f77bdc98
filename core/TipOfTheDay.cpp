#include "core/TipOfTheDay.h"

const std::vector<std::string>& Tips() {
  static const std::vector<std::string> tips = {
      "Sie nun auch nur einen Teil der Datenbank als GEDCOM-Datei exportieren können?",
      "Sie webfähige Dokumentationen über das Menü HTML/Web erstellen können? Diese Dokumentationen können Sie "
      "auch ausdrucken.",
      "Sie in der Ahnengrafik mit der rechten Maustaste Bilder und Text hinzufügen und verändern können?",
      "Sie in der Ahnengrafik auch Tauf- und Bestattungsdatum anzeigen lassen können, wenn Geburts- oder "
      "Todesdatum nicht bekannt sind?",
      "Sie die Ahnengrafik mit der rechten Maustaste als Datei speichern können, und diese später über das "
      "Hauptmenü Ansicht->Ahnengrafikdatei wieder laden können?",
      "Sie in der Ahnengrafik ganze Personenbäume verschieben können, wenn Sie die Umschalttaste während dem "
      "Verschieben gedrückt halten?",
  };
  return tips;
}

int NextTipNumber(int last) {
  const int n = last + 1;
  // A counter from an edited file (negative, or past the end) starts over.
  return n < 1 || n > static_cast<int>(Tips().size()) ? 1 : n;
}

std::string TipText(int n) {
  if (n < 1 || n > static_cast<int>(Tips().size())) return "leider keine Tipps verfügbar sind.";
  return Tips()[static_cast<std::size_t>(n - 1)];
}
