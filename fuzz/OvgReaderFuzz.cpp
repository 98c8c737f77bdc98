// Feeds arbitrary bytes to the reader of ancestor graphic files, then works
// on what it accepted: writes it, reads that again and demands the same
// bytes, follows every copy to its box, moves subtrees and removes a box.
// Any crash, sanitizer report, hang, differing bytes or exception other
// than the program's own errors is a finding.
#include <cstdlib>

#include "core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphicDoc.h"
#include "print/FixedCanvas.h"

namespace {

std::string ReadAndWrite(std::string_view bytes, ICanvas& canvas, TGraphicDoc& doc) {
  doc.AttachCanvas(&canvas);
  ReadOvg(doc, bytes, "fuzz.ovg");
  return WriteOvg(doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TQuietHost host;
  SetHost(&host);
  TFixedCanvas canvas;
  // Pictures named "a" exist (one of them 0 pixels wide); all others fail.
  canvas.pictures = {{"a", 40, 30}, {"b", 0, 10}};
  TGraphicDoc doc;
  std::string written;
  try {
    written = ReadAndWrite(Bytes(data, size), canvas, doc);
  } catch (const EOrvelin&) {
    return 0;
  }
  TGraphicDoc again;
  if (ReadAndWrite(written, canvas, again) != written) std::abort();

  for (int i = 0; i < doc.BoxCount(); ++i) {
    TGraphicElement& box = doc.Box(i);
    if (TGraphicElement* copied = box.CopiedBox(); copied && copied->PersonId() != box.PersonId()) std::abort();
    if (i < 8) box.MoveTree(3, 5);
  }
  doc.ComputeExtent();
  // Printing attaches another canvas: the metrics come from the file's fonts.
  doc.AttachCanvas(&canvas);
  if (doc.BoxCount() > 0) {
    doc.RemoveFromDocument(&doc.Box(static_cast<int>(data[size / 2] % doc.BoxCount())));
    for (int i = 0; i < doc.BoxCount(); ++i) doc.Box(i).CopiedBox();
    WriteOvg(doc);
  }
  return 0;
}
