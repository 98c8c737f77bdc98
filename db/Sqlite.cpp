/*
 * Wraps the SQLite C API in three types. TSqliteConnection opens the file, registers the OVNOCASE
 * collation and the OVFOLD function, turns error codes into German messages, and counts nested
 * transactions. TTransaction is a guard that rolls back unless committed, and TStatement is a
 * prepared statement with binding, stepping and column reads. Each failure leaves through Fail or
 * Exec as an EDatabaseError that carries the German sentence, the SQL or context with the engine's
 * text, and the extended code.
 */
#include "db/Sqlite.h"

#include <sqlite3.h>

#include "core/TextCase.h"

namespace {

// The collation callback compares the two byte ranges by their given lengths, since SQLite does
// not terminate them.
int CompareNoCase(void*, int n1, const void* s1, int n2, const void* s2) {
  return AnsiCompareText(std::string_view(static_cast<const char*>(s1), static_cast<std::size_t>(n1)),
                         std::string_view(static_cast<const char*>(s2), static_cast<std::size_t>(n2)));
}

void Fold(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // A NULL argument gives NULL, not a folded empty string.
  if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const std::string folded = SearchFold(text ? text : "");
  sqlite3_result_text(ctx, folded.c_str(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::string SqliteSentence(int code) {
  // Masking keeps the primary code of an extended one: SQLITE_IOERR_READ, 266, becomes 10,
  // SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_FULL: return "Der Datenträger ist voll.";
    case SQLITE_READONLY:
      return "Die Datenbank kann nicht geändert werden: ihre Dateien oder ihr Verzeichnis sind schreibgeschützt.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "Die Datenbank wird gerade von einem anderen Programm benutzt.";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return "Eine Tabellendatei der Datenbank ist beschädigt. Bitte prüfen Sie die Datenbank mit \"Reparatur...\".";
    case SQLITE_CANTOPEN: return "Eine Tabellendatei der Datenbank kann nicht geöffnet werden.";
    case SQLITE_IOERR: return "Der Datenträger meldet einen Lese- oder Schreibfehler.";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "Sie haben keine Berechtigung für die Dateien der Datenbank.";
    case SQLITE_NOMEM: return "Der Arbeitsspeicher reicht nicht aus.";
    case SQLITE_TOOBIG: return "Ein Wert ist zu gross für die Datenbank.";
    case SQLITE_INTERRUPT: return "Der Vorgang wurde abgebrochen.";
    case SQLITE_CONSTRAINT: return "Die Änderung verstösst gegen eine Regel der Datenbank.";
    default: return "Die Datenbank meldet einen Fehler; vielleicht fehlt eine Tabelle oder sie ist beschädigt.";
  }
}

TSqliteConnection::TSqliteConnection(const std::string& path, bool create) {
  // SQLite's memory statistics take a global mutex at every allocation;
  // nothing reads them. Only possible before SQLite's first use.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)configured;
  // NOMUTEX drops SQLite's own locking of the connection, so one connection must be used by one
  // thread at a time.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can hand back a handle even when it fails; the message and code are read
    // from it before it is closed.
    const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
    sqlite3_close(db_);
    db_ = nullptr;
    throw EDatabaseError(SqliteSentence(code) + " (" + path + ")", path + ": " + msg, code);
  }
  // With extended codes on, errcode calls return the detailed values that SqliteSentence masks
  // down.
  sqlite3_extended_result_codes(db_, 1);
  // A locked database is retried for up to 2000 ms before BUSY is reported.
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_create_collation(db_, "OVNOCASE", SQLITE_UTF8, nullptr, CompareNoCase);
  sqlite3_create_function(db_, "OVFOLD", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Fold, nullptr, nullptr);
}

TSqliteConnection::~TSqliteConnection() {
  if (db_) sqlite3_close_v2(db_);
}

void TSqliteConnection::Fail(const std::string& what) const {
  const int code = sqlite3_extended_errcode(db_);
  throw EDatabaseError(SqliteSentence(code), what + ": " + sqlite3_errmsg(db_), code);
}

void TSqliteConnection::SetStepHook(int ops, std::function<bool()> interrupt) {
  stepHook_ = std::move(interrupt);
  if (!stepHook_) {
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    return;
  }
  // SQLite calls the handler every ops virtual machine steps; a true result from the hook
  // interrupts the statement, which then fails with SQLITE_INTERRUPT and reaches the caller as
  // "Der Vorgang wurde abgebrochen."
  sqlite3_progress_handler(
      db_, ops, [](void* self) { return static_cast<TSqliteConnection*>(self)->stepHook_() ? 1 : 0; }, this);
}

void TSqliteConnection::Exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string msg = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    const int code = sqlite3_extended_errcode(db_);
    throw EDatabaseError(SqliteSentence(code), sql + ": " + msg, code);
  }
}

void TSqliteConnection::Attach(const std::string& path, const std::string& schema) {
  // The path is bound as a parameter, while the schema name is spliced into the SQL text.
  TStatement st(*this, "ATTACH DATABASE ? AS " + schema);
  st.Bind(1, path).Run();
}

std::int64_t TSqliteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
int TSqliteConnection::Changes() const { return sqlite3_changes(db_); }

void TSqliteConnection::Begin() {
  // Only the outermost Begin starts a real transaction and clears failed_; a failing BEGIN sets
  // the depth back to 0, so the next Begin tries again.
  if (depth_++ == 0) {
    failed_ = false;
    try {
      Exec("BEGIN IMMEDIATE");
    } catch (...) {
      depth_ = 0;
      throw;
    }
  }
}

void TSqliteConnection::Commit() {
  if (depth_ == 0) return;
  if (--depth_ > 0) return;
  // An inner Rollback marked the transaction failed, so the outermost Commit rolls back and throws
  // instead of committing.
  if (failed_) {
    Ended(false);
    Exec("ROLLBACK");
    throw EDatabaseError("Die Änderungen wurden zurückgenommen.");
  }
  try {
    Exec("COMMIT");
  } catch (...) {
    Ended(false);
    throw;
  }
  Ended(true);
}

void TSqliteConnection::Ended(bool committed) {
  if (endHook_) endHook_(committed);
}

void TSqliteConnection::Rollback() {
  if (depth_ == 0) return;
  // An inner rollback only marks the failure and unwinds one level; the end hook and the ROLLBACK
  // come at the outermost level.
  failed_ = true;
  if (--depth_ > 0) return;
  Ended(false);
  // After some errors SQLite has already ended the transaction by itself; autocommit being on then
  // means no ROLLBACK is sent.
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

std::string TSqliteConnection::Version() { return sqlite3_libversion(); }

TTransaction::~TTransaction() {
  if (!done_) {
    try {
      c_.Rollback();
    } catch (...) {
      // Nothing more can be done here; the engine rolls back a broken
      // transaction by itself.
    }
  }
}

void TTransaction::Commit() {
  // done_ is set first, so a Commit that throws does not lead the destructor into another
  // Rollback.
  done_ = true;
  c_.Commit();
}

TStatement::TStatement(TSqliteConnection& c, const std::string& sql) : c_(c) {
  if (sqlite3_prepare_v2(c.Handle(), sql.c_str(), static_cast<int>(sql.size()), &st_, nullptr) != SQLITE_OK)
    c.Fail(sql);
}

TStatement::~TStatement() { sqlite3_finalize(st_); }

TStatement& TStatement::Bind(int i, std::int64_t v) {
  if (sqlite3_bind_int64(st_, i, v) != SQLITE_OK) c_.Fail("bind");
  return *this;
}

TStatement& TStatement::Bind(int i, std::string_view v) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so v may end right after the call.
  if (sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) c_.Fail("bind");
  return *this;
}

TStatement& TStatement::BindView(int i, std::string_view v) {
  // SQLITE_STATIC copies nothing: the viewed characters must stay valid until the statement is
  // reset or the parameter is rebound.
  if (sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC) != SQLITE_OK) c_.Fail("bind");
  return *this;
}

TStatement& TStatement::BindNull(int i) {
  if (sqlite3_bind_null(st_, i) != SQLITE_OK) c_.Fail("bind");
  return *this;
}

bool TStatement::Step() {
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Fail always throws, so control never leaves Step past this call.
  c_.Fail(sqlite3_sql(st_));
}

void TStatement::Run() {
  while (Step()) {
  }
  // Run clears the bindings after the last step, so no BindView pointer outlives it.
  Reset();
}

// Rewind keeps the bindings for another run, while Reset also clears them.
void TStatement::Rewind() { sqlite3_reset(st_); }

void TStatement::Reset() {
  sqlite3_reset(st_);
  sqlite3_clear_bindings(st_);
}

std::int64_t TStatement::Int64(int col) const { return sqlite3_column_int64(st_, col); }

std::string TStatement::Text(int col) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
  // The length comes from column_bytes, read after column_text, so text with embedded zero bytes
  // stays whole; a NULL column gives an empty string.
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, col))) : std::string();
}

bool TStatement::IsNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }

TStatement::Kind TStatement::KindOf(int col) const {
  switch (sqlite3_column_type(st_, col)) {
    case SQLITE_INTEGER: return Kind::Integer;
    case SQLITE_FLOAT: return Kind::Real;
    case SQLITE_TEXT: return Kind::Text;
    case SQLITE_BLOB: return Kind::Blob;
    default: return Kind::Null;
  }
}

double TStatement::Real(int col) const { return sqlite3_column_double(st_, col); }
int TStatement::ColumnCount() const { return sqlite3_column_count(st_); }
