// What the configuration asks of the tables of its directory: opening and
// closing them, and the person selection stored beside them. The database
// layer provides it (db/DatabaseLink.cpp), so that core/ knows no table code.
#pragma once

#include <string>

class IDatabaseLink {
 public:
  virtual ~IDatabaseLink() = default;
  // Opens the tables of the directory; throws as the tables do.
  virtual void Open(const std::string& dbPath) = 0;
  // Closes open tables cleanly (throws when that fails); nothing when none are open.
  virtual void Close() = 0;
  // Lets open tables go without a word: a failed opening, the configuration's end.
  virtual void Release() = 0;
  virtual bool IsOpen() const = 0;
  // Whether the directory and every table file in it can be written.
  virtual bool FilesWritable(const std::string& dbPath) const = 0;
  // Whether the opening made the keyword table of an older database.
  virtual bool KeywordTableCreated() const = 0;
  virtual void LoadSelection(const std::string& dbPath) = 0;
  virtual void SaveSelection(const std::string& dbPath) = 0;
  // The ids of one database mean nothing in the next.
  virtual void ForgetSelection() = 0;
};

// The program's one link.
IDatabaseLink& DatabaseLink();
