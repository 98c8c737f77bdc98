// The directories a backup or restore had to create, so that a run that
// fails or is stopped takes them away again: only the ones it made, and
// only while they are empty (a file already restored keeps its directory).
#pragma once

#include <string>
#include <vector>

class TMadeDirectories {
 public:
  // Creates dir with its missing parents; true when it exists afterwards.
  bool Make(const std::string& dir);
  // Removes what Make created, deepest first, as far as it is empty.
  void RemoveEmpty() const;

 private:
  std::vector<std::string> made_;  // parents before children
};
