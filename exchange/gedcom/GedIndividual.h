// Reads one INDI record into the person its identifier stands for and stores it
// with its links, media and free-form entries; a CHAN date survives the saving.
// Bad data is reported and the reading goes on; errors of the database are thrown.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "exchange/gedcom/GedFactEntry.h"
#include "exchange/gedcom/GedPersonDraft.h"

class TGedImportRun;
struct TGedEntry;
struct TGedPersonRef;

class TGedIndividual {
 public:
  explicit TGedIndividual(TGedImportRun& run) : run_(run) {}
  // The cursor stands on the INDI line; it is left on the first line after
  // the record.
  void ReadRecord();

 private:
  void Load();
  void ReadTranslation(int level, std::vector<TGedFactPart>& parts);
  void TakeParents();
  void Handle();
  void ReadName(const TGedEntry& e);
  void Name(const std::string& value);
  bool TakeNamePart(const std::string& tag, const std::string& text, bool belowFirstName);
  void NamePart(const TGedEntry& e);
  void Refn(const TGedEntry& e);
  void Identifier(const TGedEntry& e);
  // parts: the lines below the fact, whose date also dates the entry. The
  // entry made, or null when the fact went elsewhere.
  TDiverses* Labelled(const std::string& label, const TGedEntry& e, const std::string& value,
                      const std::vector<TGedFactPart>* parts = nullptr);
  struct TFact {
    std::string value;
    std::vector<TGedFactPart> parts;  // without the citations
    std::vector<TCitation> citations;
  };
  TFact ReadFact();
  TDiverses* KeepFactLines(const TGedEntry& e, const std::string& title, const TFact& f);
  // The citations of a fact: the entry's that keeps it, else the person's,
  // placed below the fact's tag.
  void CiteFact(const std::string& tag, TDiverses* entry, std::vector<TCitation> citations);
  void Other(bool even);
  void Ignored(const TGedEntry& e);
  std::string Text();
  void Save();
  void KeepLongTexts(const std::vector<TGedLongText>& texts);

  TGedImportRun& run_;
  TGedPersonDraft d_;
  TGedPersonRef* ref_ = nullptr;
  std::string key_;
  std::string nameValue_;  // the first NAME as written
  int names_ = 0;
  bool partsTaken_ = false;      // GIVN or SURN gave the names
  bool sexFromFamily_ = false;   // the sex is that of a HUSB or WIFE line, until a SEX line says it
  std::map<std::string, int> facts_;  // facts read by tag, for the placement of their citations
  std::set<std::string> commented_;   // entry titles of facts that went into the comment
};
