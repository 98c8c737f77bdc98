#include "graphic/GraphUndo.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "core/Errors.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectImage.h"

namespace {

// The length first, then the deflated bytes (fastest level: a snapshot is
// taken at every change, and the file's texts repeat a lot).
std::string Pack(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string packed(sizeof(std::uint64_t) + size, '\0');
  const std::uint64_t length = bytes.size();
  std::memcpy(packed.data(), &length, sizeof length);
  if (compress2(reinterpret_cast<Bytef*>(packed.data() + sizeof length), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()), 1) != Z_OK)
    throw EOrvelin("Der Zustand der Ahnengrafik kann nicht für das Rückgängigmachen gespeichert werden.");
  packed.resize(sizeof length + size);
  return packed;
}

std::string Unpack(const std::string& packed) {
  std::uint64_t length = 0;
  std::memcpy(&length, packed.data(), sizeof length);
  std::string bytes(length, '\0');
  uLongf size = static_cast<uLongf>(length);
  if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data() + sizeof length),
                 static_cast<uLong>(packed.size() - sizeof length)) != Z_OK ||
      size != length)
    throw EOrvelin("Der frühere Zustand der Ahnengrafik kann nicht wiederhergestellt werden.");
  return bytes;
}

// The file holds the picture objects before the text objects; so does the
// list of marks.
std::vector<bool> GeneratedMarks(const TGraphicDoc& doc) {
  std::vector<bool> pictures, texts;
  for (int i = 0; i < doc.UserObjectCount(); ++i) {
    const TUserObject& o = doc.UserObject(i);
    (dynamic_cast<const TUserObjectImage*>(&o) ? pictures : texts).push_back(o.Generated);
  }
  pictures.insert(pictures.end(), texts.begin(), texts.end());
  return pictures;
}

}  // namespace

TGraphUndo::TSnapshot TGraphUndo::Take(const TGraphicDoc& doc) {
  TSnapshot s;
  s.packed = Pack(WriteOvg(doc));
  s.options = doc.Options;
  s.settings = doc.Settings;
  const TGraphSigns& g = doc.Signs;
  s.signs[0] = g.Birth;
  s.signs[1] = g.Death;
  s.signs[2] = g.Marriage;
  s.signs[3] = g.Partnership;
  s.signs[4] = g.Divorce;
  s.specialFont = g.SpecialFont;
  s.titleFont = doc.TitleFont;
  s.generated = GeneratedMarks(doc);
  return s;
}

std::string TGraphUndo::Bytes(const TSnapshot& snapshot) { return Unpack(snapshot.packed); }

void TGraphUndo::Give(const TSnapshot& s, TGraphicDoc& doc) {
  // The options first: the reading takes all but a few of them from the
  // document, and whether photos are read.
  doc.Options = s.options;
  doc.Settings = s.settings;
  doc.Signs = {s.signs[0], s.signs[1], s.signs[2], s.signs[3], s.signs[4], s.specialFont};
  doc.TitleFont = s.titleFont;
  RestoreOvg(doc, Bytes(s));
  for (int i = 0; i < doc.UserObjectCount() && static_cast<std::size_t>(i) < s.generated.size(); ++i)
    doc.UserObject(i).Generated = s.generated[static_cast<std::size_t>(i)];
}

void TGraphUndo::Record(const TGraphicDoc& doc) {
  undo_.push_back(Take(doc));
  while (undo_.size() > steps_) undo_.pop_front();
  redo_.clear();
}

bool TGraphUndo::KeepIfChanged(const TGraphicDoc& doc) {
  if (undo_.empty()) return false;
  const TSnapshot& last = undo_.back();
  const bool same = Bytes(last) == WriteOvg(doc) && last.generated == GeneratedMarks(doc) &&
                    last.options == doc.Options &&
                    last.settings == doc.Settings && last.titleFont == doc.TitleFont;
  if (same) undo_.pop_back();
  return !same;
}

void TGraphUndo::DropLast() {
  if (!undo_.empty()) undo_.pop_back();
}

bool TGraphUndo::Undo(TGraphicDoc& doc) {
  if (undo_.empty()) return false;
  redo_.push_back(Take(doc));
  TSnapshot back = std::move(undo_.back());
  undo_.pop_back();
  Give(back, doc);
  return true;
}

bool TGraphUndo::Redo(TGraphicDoc& doc) {
  if (redo_.empty()) return false;
  undo_.push_back(Take(doc));
  TSnapshot forward = std::move(redo_.back());
  redo_.pop_back();
  Give(forward, doc);
  return true;
}

void TGraphUndo::Clear() {
  undo_.clear();
  redo_.clear();
}
