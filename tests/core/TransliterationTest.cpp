// Texts for files of fixed columns: what 1252 holds stays, anything else is
// spelt in plain Latin letters as a whole, other scripts as the stand-in,
// and an export says once what it changed.
#include "core/Transliteration.h"

#include <gtest/gtest.h>

namespace {

TEST(Transliteration, EveryScriptGetsAPlainSpelling) {
  const struct {
    const char* text;
    const char* written;
    bool changed, standIn;
  } cases[] = {
      {"Müller", "Müller", false, false},
      {"Øster Ærø", "Øster Ærø", false, false},
      {"O’Brien", "O’Brien", false, false},  // the quote is one of 1252's
      {"Łódź", "Lodz", true, false},        // ó goes too: one spelling for the name
      {"Dvořák", "Dvorak", true, false},
      {"Weiß-Šimić", "Weiss-Simic", true, false},
      {"Nguyễn", "Nguyen", true, false},
      {"Jose\u0301", "Jose", true, false},  // a mark written apart from its letter
      {"Щербаков", "Shcherbakov", true, false},
      {"Ковальчук", "Kovalchuk", true, false},  // the soft sign has no letter
      {"Παπαδόπουλος", "Papadopoylos", true, false},
      {"王小明", "???", true, true},
      {"Cohen כהן", "Cohen ???", true, true},
  };
  for (const auto& c : cases) {
    const TTransliteration t = TransliterateFor1252(c.text);
    EXPECT_EQ(t.text, c.written) << c.text;
    EXPECT_EQ(t.changed, c.changed) << c.text;
    EXPECT_EQ(t.standIn, c.standIn) << c.text;
  }
}

TEST(Transliteration, AnExportSaysOnceWhatItChanged) {
  TTransliterationNotes notes;
  EXPECT_EQ(notes.Take("Meier"), "Meier");
  EXPECT_TRUE(notes.Empty());
  EXPECT_EQ(notes.Report(), "");
  EXPECT_EQ(notes.Take("Łódź"), "Lodz");
  EXPECT_EQ(notes.Take("王"), "?");
  EXPECT_EQ(notes.Take("Łódź"), "Lodz");  // a second row of the same place
  EXPECT_EQ(notes.Report(),
            "2 Einträge enthalten Zeichen, die der Zeichensatz Windows-1252 nicht kennt; sie wurden in lateinischen "
            "Buchstaben geschrieben: Łódź als Lodz, 王 als ?. Zeichen anderer Schriften (weder lateinisch noch "
            "griechisch noch kyrillisch) stehen als \"?\".");
  TTransliterationNotes one;
  one.Take("Dvořák");
  EXPECT_EQ(one.Report(),
            "Ein Eintrag enthält Zeichen, die der Zeichensatz Windows-1252 nicht kennt; er wurde in lateinischen "
            "Buchstaben geschrieben: Dvořák als Dvorak.");
}

}  // namespace
