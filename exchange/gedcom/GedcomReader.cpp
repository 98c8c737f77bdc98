/*
 * Reads GEDCOM records by pulling raw lines from the line source, parsing each one into the reused
 * parts_, and handing every readable line to the record builder until it reports a closed record
 * or the input ends. Problems from the source, parser and builder all go through counted_, which
 * counts them in problems_ before passing them to the caller's sink.
 */
#include "exchange/gedcom/GedcomReader.h"

#include "core/Errors.h"
#include "exchange/gedcom/GedcomLineParser.h"

namespace {

std::unique_ptr<std::ifstream> OpenFile(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) throw EInOutError("Die GEDCOM-Datei \"" + path + "\" kann nicht geöffnet werden.");
  return file;
}

}  // namespace

TGedReader::TGedReader(const std::string& path, TGedProblemSink sink)
    : TGedReader(OpenFile(path), nullptr, std::move(sink)) {}

TGedReader::TGedReader(std::istream& in, TGedProblemSink sink) : TGedReader(nullptr, &in, std::move(sink)) {}

// Members are built in declaration order, so file_ exists before source_ binds to it; a path-built
// reader reads *file_, the stream-built one reads *in.
TGedReader::TGedReader(std::unique_ptr<std::ifstream> file, std::istream* in, TGedProblemSink sink)
    : file_(std::move(file)),
      sink_(std::move(sink)),
      counted_([this](const TGedProblem& p) { Report(p); }),
      source_(file_ ? *file_ : *in, counted_),
      builder_(counted_) {}

void TGedReader::Report(const TGedProblem& p) {
  ++problems_;
  if (sink_) sink_(p);
}

// A level-0 line closes the record before it, so that line waits in the builder and starts the
// next record on the following call.
bool TGedReader::Next(TGedRecord& record) {
  std::string_view text;
  bool closed = false;
  while (!closed && source_.Next(text))
    if (ParseGedLine(text, source_.LineNumber(), parts_, counted_) == TGedLineKind::Line)
      closed = builder_.Line(source_.LineNumber(), parts_, source_.Terminated());
  // At the input's end, End closes the last open record; a second End returns false, so later
  // calls keep returning false.
  if (!closed && !builder_.End(source_.LineNumber())) return false;
  record = std::move(builder_.Completed());
  return true;
}
