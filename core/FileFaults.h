// Faults a test can inject into the program's replacing of files, as a full
// disk, a refused permission or a refused rename cause them. The program
// never sets any; every writer that replaces a file asks them.
#pragma once

struct TFileFaults {
  int createError = 0;       // making the new file fails with this errno
  long long spaceLeft = -1;  // bytes that still fit (-1: no limit); then ENOSPC
  int renameError = 0;       // putting the new file in place fails with this errno
  // The process is killed once the new file is complete under its temporary
  // name, before the rename: what a power cut or a kill at the worst moment
  // leaves behind.
  bool killBeforeRename = false;
  // The same at a later file: killed when the n-th file from now is
  // complete (1: the next), a file made in place (see TReplacingFile)
  // cut short before its last bytes. 0: never.
  int killAtFile = 0;
};

TFileFaults& FileFaults();

// Sets faults for as long as it lives; none afterwards.
struct TFileFaultScope {
  explicit TFileFaultScope(TFileFaults f) { FileFaults() = f; }
  ~TFileFaultScope() { FileFaults() = TFileFaults{}; }
  TFileFaultScope(const TFileFaultScope&) = delete;
  TFileFaultScope& operator=(const TFileFaultScope&) = delete;
};
