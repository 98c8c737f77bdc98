// TAhnenDB: the open database of a directory, the only code that reads and
// writes its tables. The eight table files are attached to one SQLite
// connection (Person.DB as the main file), so a change that touches several
// tables commits atomically. Every get operation returns a new object the
// caller owns; ids of 0 or below read as empty records. Every writing
// operation commits before it returns (or joins the caller's transaction,
// see Transaction()) and announces its row to the listeners of
// ChangeEvents() once that commit is done; a rollback announces nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ChangeEvents.h"
#include "db/Person.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

// Which partner ids a marriage row may hold.
enum class TPartnerRule {
  BothKnown,       // both are existing persons
  OneMayBeUnknown  // one may be 0 (unknown); a non-zero id must exist
};

struct TKeyword;

class TAhnenDB {
 public:
  // Opens the database in dbPath (ending in '/'). Throws EConfiguration
  // "Datenbank konnte nicht geöffnet werden!" after showing the engine's
  // message; nothing stays open then.
  explicit TAhnenDB(const std::string& dbPath);
  ~TAhnenDB();
  TAhnenDB(const TAhnenDB&) = delete;
  TAhnenDB& operator=(const TAhnenDB&) = delete;

  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }
  // True when key.DB was missing at this opening or an earlier one and no
  // full keyword build has run since (db/KeywordsPending.h); a completed
  // RebuildAllKeys clears it.
  bool KeywordTableCreated = false;

  TSqliteConnection& Connection();
  // A prepared statement kept for the life of the connection; it is reset
  // and its bindings cleared before it is handed out.
  TStatement& Cached(const std::string& sql);
  // The same for a text that lives unchanged as long as the program runs (a
  // static): found by its address, which spares comparing long texts on the
  // paths that write rows by the hundred thousand.
  TStatement& CachedStatic(const std::string& sql);
  // Bulk work (imports, keyword rebuild) runs inside one: operations then
  // join it instead of committing each.
  std::unique_ptr<TTransaction> Transaction();
  // Bulk work between these two announces one whole-database change instead
  // of its single changes (see TWholeChange). Changes reach the listeners
  // of ChangeEvents() only once they are committed.
  void BeginWholeChange();
  void EndWholeChange();
  int RecordCount(TableId table);

  // --- reading -------------------------------------------------------------
  std::unique_ptr<TPerson> getPerson(int id);
  std::unique_ptr<TPersonDetail> getPersonDetail(int id);
  bool personExists(int id);
  std::string personText(int id);
  std::unique_ptr<TChildren> getChildren(const TPerson& person);
  bool hasChildren(const TPerson& person);
  std::unique_ptr<TPartners> getPartners(const TPerson& person);
  std::unique_ptr<TLinks> getLinks(const TPerson& person);
  std::unique_ptr<TLinks> getLinksTo(int id);
  std::unique_ptr<TMediae> getMediae(const TPerson& person);
  std::unique_ptr<TDiverse> getDiverse(const TPerson& person);
  // The entries of a marriage (an engagement, a marriage contract ...), in their order.
  std::unique_ptr<TDiverse> getMarriageEntries(int marriage);
  std::string firstImageFile(int id);
  int findMarriage(int mann, int frau);
  // The marriage row with this id; an empty record (Id 0) when there is none.
  std::unique_ptr<TEheRec> getMarriage(int id);
  int findByKarteiNr(const std::string& nr);
  int insertKarteiPerson(const std::string& nr);
  int idForKarteiNr(const std::string& nr);
  std::unique_ptr<TPersonDetail> personDetailForKarteiNr(const std::string& nr);

  // --- writing ---------------------------------------------------------------
  void insert(TPerson& person);
  void update(TPerson& person);
  void remove(TPerson& person);  // "delete": the person row and its keywords only
  void updateChangeDate(TPersonDetail& detail);
  // A marriage joins two existing persons. Only an imported family that
  // names one partner keeps the other as 0 (OneMayBeUnknown); its row stays
  // so when it is edited later.
  void insertMarriage(TEheRec& rec, TPartnerRule rule = TPartnerRule::BothKnown);
  void updateMarriage(TEheRec& rec, TPartnerRule rule = TPartnerRule::BothKnown);
  // Writes only the marriage's `Geaendert` (a change date read from a file).
  void updateMarriageChangeDate(const TEheRec& rec);
  void deleteMarriage(TEheRec& rec);
  void insertMedia(TMedia& m);
  void updateMedia(TMedia& m);
  void deleteMedia(TMedia& m);
  // An entry with Ehe set belongs to that marriage, not to a person (Id 0).
  void insertDiverses(TDiverses& d);
  void updateDiverses(TDiverses& d);
  void deleteDiverses(TDiverses& d);
  void insertLink(TLink& l);
  void updateLink(TLink& l);
  void deleteLink(TLink& l);
  // Deletes the person with its marriages, parent references of its
  // children, links both ways, media, free-form entries and keywords, as one
  // transaction, after asking its open person view to close. False when
  // there is no such person or the view refused to close.
  bool DeletePersonWithRelations(int id);
  // The same deletion for the caller that is the person's own view and
  // closes itself afterwards. False when there is no such person.
  bool DeletePersonCascade(int id);
  // Tells the listeners that goneId was merged into keptId (db/PersonMerge.h),
  // ahead of goneId's deletion in the same transaction.
  void AnnouncePersonMerged(int goneId, int keptId);

  // --- keywords --------------------------------------------------------------
  void updatePersonKeys(const TPersonDetail& detail);
  void updatePersonKeysById(int id);
  void updateMarriageKeys(const TEheRec& rec);
  void updateDiversesKeys(const TDiverses& d);
  void deletePersonKeys(int id);
  void insertKey(int pid, int eid, const std::string& anzText, int keytype, const std::string& key);
  // The keys of one person under one caption (eid 0), as insertKey would write them.
  void insertKeys(int pid, const std::string& anzText, const std::vector<TKeyword>& keys);
  void clearKeys();

 private:
  void Open();
  void StorePerson(TPerson& person, const TPersonDetail& before, bool isNew);
  // Whether the partners of a marriage row exist as its rule asks.
  bool PartnersKnown(const TEheRec& rec, TPartnerRule rule);
  // Writes every field of rec (a new row, or over the row rec.Id), stamps
  // the change date, rebuilds its keywords and announces it.
  void WriteMarriage(TEheRec& rec, bool isNew);
  void Log(const std::string& text);
  // Tells the listeners of the change, or holds it until the transaction
  // it belongs to commits.
  void Announce(TChangeKind kind, int id, int person1 = 0, int person2 = 0);

  std::string path_;
  std::unique_ptr<TSqliteConnection> db_;
  std::map<std::string, std::unique_ptr<TStatement>> statements_;
  std::unordered_map<const std::string*, TStatement*> byAddress_;
  int lockFd_ = -1;
};

// The database of the open project, or empty.
extern std::unique_ptr<TAhnenDB> AhnenDB;
