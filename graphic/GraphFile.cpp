/*
 * Writes and reads the ancestor graphic file: a header, then the boxes, clusters, edges and user
 * objects, the first four parts each ending in a checkpoint text. Clusters and edges name boxes by
 * their position in the box list, so the writer builds that index while writing the boxes, and the
 * reader must read the boxes before clusters and edges. Reading clears the document first and
 * clears it again, with the background, on any failure before rethrowing. ReadOvg also refuses a
 * drawing area far beyond the objects; RestoreOvg skips that check and has no file name for its
 * messages.
 */
#include "graphic/GraphFile.h"

#include <unordered_map>

#include "core/Host.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OutputBounds.h"
#include "graphic/OvgInput.h"
#include "graphic/OvgOutput.h"
#include "graphic/UserObjectImage.h"
#include "graphic/UserObjectText.h"

namespace {

constexpr const char* kCheckpoint = "Checkpoint";
// The least bytes a record of each section takes (all texts empty).
constexpr int kBoxBytes = 10 * 4 + 2 + 4 + 1 + 4 + 1 + kBoxLines;
// Four bounds, generation, position in generation, four reserved ints, the main box index and the
// partner count.
constexpr int kClusterBytes = 12 * 4;
constexpr int kEdgeBytes = 2 * 4;
// Four ints, an empty file name and an eight-byte real.
constexpr int kPictureBytes = 4 * 4 + 1 + 8;
constexpr int kTextObjectBytes = 4 * 4 + 1 + 1 + 4 + 4 + 1;

// Positions in the box list at the time of writing.
using TBoxIndex = std::unordered_map<const TGraphicElement*, int>;

// -1 for a box not in the list, such as a missing main box; ReadClusters and ReadEdges turn that
// -1 into a failure through BoxAt.
int IndexOf(const TBoxIndex& index, const TGraphicElement* box) {
  auto it = index.find(box);
  return it == index.end() ? -1 : it->second;
}

// One-based, so index 0 is labelled "Personenkästchen 1" in the texts' labels.
std::string BoxPlace(int i) { return "Personenkästchen " + std::to_string(i + 1); }

// The order here must match ReadHeader field by field; the extent goes as height, left, top,
// width.
void WriteHeader(TOvgOutput& out, const TGraphicDoc& doc) {
  const TGraphMetrics& m = doc.Metrics;
  out.Text(kOvgMagic, "Kennung");
  out.Text(kOvgVersion, "Version");
  out.Text(doc.MediaDir, "Medienverzeichnis");
  // Two fixed values that ReadHeader reads and discards.
  out.Int(100);
  out.Int(100);
  out.Text(doc.BackgroundFile, "Hintergrundbild");
  out.Bool(doc.BackgroundTile);
  out.Bool(doc.BackgroundKeepProportions);
  out.Int(doc.Extent.Height);
  out.Int(doc.Extent.Left);
  out.Int(doc.Extent.Top);
  out.Int(doc.Extent.Width);
  out.Int(m.PadY);
  out.Int(m.PadY2);
  out.Int(m.PadX);
  out.Int(m.PadX2);
  out.Int(m.ArrowSize);
  out.Font(doc.Font1, "Schrift 1");
  out.Int(m.LineHeight1);
  out.Int(doc.Settings.Orientation);
  out.Int(doc.Settings.ColorFemale);
  out.Int(doc.Settings.ColorMale);
  out.Int(doc.Settings.ColorUnknown);
  out.Int(doc.Settings.GenerationPercent);
  out.Int(m.GenerationDistance);
  out.Bool(doc.NotAncestorTree);
  out.Bool(doc.Settings.Numbering);
  out.Int(doc.Settings.BorderStyle);
  out.Font(doc.Font2, "Schrift 2");
  out.Int(m.LineHeight2);
  for (bool b : doc.LineUsesFont2) out.Bool(b);
  // Only the low byte is kept, matching the mask ReadHeader applies.
  out.Int(doc.Options.BaumArt & 0xFF);
  out.Int(doc.Options.LineAussehen & 0xFF);
  out.Bool(doc.Options.Ehepartner);
  out.Bool(doc.Options.Foto);
  out.Int(doc.Options.FotoHoehe);
  out.Int(doc.Options.DefaultPenColor);
  out.Text(doc.DatabaseFile, "Datenbank");
  out.Text(doc.DatabaseTitle, "Datenbanktitel");
  // Ends the header; ReadHeader checks for it before touching the background picture.
  out.Text(kCheckpoint, "");
}

// Fields in the order ReadBoxes reads them. The id goes out as stored, so a copy keeps its id
// above kCopyOffset, from which ReadBoxes restores IsCopy and CopiedId.
void WriteBox(TOvgOutput& out, const TGraphicElement& b, int index) {
  const std::string where = BoxPlace(index);
  for (int v : {b.Left, b.Top, b.Height, b.Width, b.PhotoHeight, b.PhotoWidth, b.MarriageBlockHeight,
                b.MarriageBlockWidth, b.PersonBlockHeight, b.PersonBlockWidth})
    out.Int(v);
  out.Text(b.PersonNumber, where + ", Nummer");
  out.Text(b.PhotoFile, where + ", Foto");
  out.Int(b.Sex & 0xFF);
  out.Text(b.Label, where + ", Bezeichnung");
  out.Int(b.Id);
  out.Text(b.SortDate, where + ", Sortierdatum");
  for (int i = 0; i < kBoxLines; ++i)
    out.Text(b.Lines[static_cast<std::size_t>(i)], where + ", Zeile " + std::to_string(i + 1));
}

void WriteCluster(TOvgOutput& out, const TBoxIndex& index, const TGraphicCluster& c) {
  for (std::int64_t v : {c.Left, c.Top, c.Height, c.Width}) out.Int(v);
  out.Int(c.Generation);
  out.Int(c.IndexInGeneration);
  // Reserved ints, read and skipped by ReadClusters.
  for (int i = 0; i < 4; ++i) out.Int(0);
  out.Int(IndexOf(index, c.MainBox));
  out.Int(static_cast<std::int64_t>(c.Partners.size()));
  for (const TGraphicElement* p : c.Partners) out.Int(IndexOf(index, p));
}

// All pictures go before all texts, each group behind its count; ReadUserObjects relies on this
// when it takes the first user objects as pictures. An object of neither type is not written.
void WriteUserObjects(TOvgOutput& out, const TGraphicDoc& doc) {
  std::vector<const TUserObjectImage*> pictures;
  std::vector<const TUserObjectText*> texts;
  for (int i = 0; i < doc.UserObjectCount(); ++i) {
    const TUserObject* o = &doc.UserObject(i);
    if (auto* p = dynamic_cast<const TUserObjectImage*>(o)) pictures.push_back(p);
    if (auto* t = dynamic_cast<const TUserObjectText*>(o)) texts.push_back(t);
  }
  out.Int(static_cast<std::int64_t>(pictures.size()));
  for (const TUserObjectImage* p : pictures) {
    for (int v : {p->Left, p->Top, p->Height, p->Width}) out.Int(v);
    out.Text(p->FileName, "Bildobjekt");
    out.Real(p->Scale);
  }
  out.Int(static_cast<std::int64_t>(texts.size()));
  for (const TUserObjectText* t : texts) {
    for (int v : {t->Left, t->Top, t->Height, t->Width}) out.Int(v);
    out.Text(t->Text, "Textobjekt");
    out.Font(t->Font, "Textobjekt, Schrift");
  }
}

// A picture the document's canvas cannot read loses its name; the status
// line says so. Without a canvas nothing is read and the name stays.
void LoadOrDrop(const TGraphicDoc& doc, std::string& file, TLoadedPicture& picture, int minWidth) {
  // An empty name means no picture and nothing to drop.
  if (file.empty()) return;
  const bool read = doc.LoadPicture(file, picture);
  // Kept when LoadPicture succeeded and either nothing was loaded (no canvas) or the picture is at
  // least minWidth wide. Photos pass 1, so a zero-wide photo is dropped; picture objects pass 0
  // and keep any width. Only a failed read is reported on the status line.
  if (read && (!picture.Loaded || picture.Width >= minWidth)) return;
  if (!read) Host().ShowStatus("Bild \"" + file + "\" kann nicht geladen werden.");
  picture = {};
  file.clear();
}

// Reads the fields in WriteHeader's order; a wrong magic or version throws EGraphicFile naming the
// file, other damage goes through in.Fail.
void ReadHeader(TOvgInput& in, TGraphicDoc& doc, const std::string& fileName) {
  if (!in.TextIs(kOvgMagic)) throw EGraphicFile("Datei \"" + fileName + "\" ist keine Orvelin-Grafik!");
  // A version text that is not whole reads as empty and so counts as unsupported.
  const std::string version = in.TextIfWhole().value_or("");
  if (version != kOvgVersion && version != kOvgVersionWithoutDatabase)
    throw EGraphicFile("Datei \"" + fileName + "\" ist eine nicht unterstützte Grafik-Version!");
  TGraphMetrics& m = doc.Metrics;
  doc.MediaDir = in.Text();
  // The two values WriteHeader always writes as 100.
  in.Int();
  in.Int();
  doc.BackgroundFile = in.Text();
  doc.BackgroundTile = in.Byte() != 0;
  doc.BackgroundKeepProportions = in.Byte() != 0;
  doc.Extent.Height = in.Int();
  doc.Extent.Left = in.Int();
  doc.Extent.Top = in.Int();
  doc.Extent.Width = in.Int();
  m.PadY = in.Int();
  m.PadY2 = in.Int();
  m.PadX = in.Int();
  m.PadX2 = in.Int();
  m.ArrowSize = in.Int();
  doc.Font1 = in.Font();
  m.LineHeight1 = in.Int();
  const int orientation = in.Int();
  // Drawing and moving branch on these two; anything else is damage.
  if (orientation < goTopDown || orientation > goRightLeft) in.Fail();
  doc.Settings.Orientation = orientation;
  doc.Settings.ColorFemale = in.Int();
  doc.Settings.ColorMale = in.Int();
  doc.Settings.ColorUnknown = in.Int();
  doc.Settings.GenerationPercent = in.Int();
  m.GenerationDistance = in.Int();
  doc.NotAncestorTree = in.Byte() != 0;
  doc.Settings.Numbering = in.Byte() != 0;
  const int border = in.Int();
  // Border styles outside gbNone .. gbShadow are damage, like a bad orientation.
  if (border < gbNone || border > gbShadow) in.Fail();
  doc.Settings.BorderStyle = border;
  doc.Font2 = in.Font();
  m.LineHeight2 = in.Int();
  for (bool& b : doc.LineUsesFont2) b = in.Byte() != 0;
  // The document already holds the current project's options; the file
  // overrides only these.
  doc.Options.BaumArt = in.Int() & 0xFF;
  doc.Options.LineAussehen = in.Int() & 0xFF;
  doc.Options.Ehepartner = in.Byte() != 0;
  doc.Options.Foto = in.Byte() != 0;
  doc.Options.FotoHoehe = in.Int();
  doc.Options.DefaultPenColor = in.Int();
  // An older file does not say: it is taken as the open database's, as before.
  if (version == kOvgVersion) {
    doc.DatabaseFile = in.Text();
    doc.DatabaseTitle = in.Text();
  }
  // The background is looked at only once the header has passed its checkpoint. It is dropped,
  // without a status message, when it cannot be read or a loaded picture is less than one unit
  // wide; unlike box photos it does not depend on the Foto option.
  in.Checkpoint();
  if (!doc.BackgroundFile.empty() &&
      (!doc.LoadPicture(doc.BackgroundFile, doc.Background) || (doc.Background.Loaded && doc.Background.Width < 1))) {
    doc.Background = {};
    doc.BackgroundFile.clear();
  }
}

// Boxes are added in file order, so their positions in the document match the indices the clusters
// and edges carry.
void ReadBoxes(TOvgInput& in, TGraphicDoc& doc, bool loadPhotos) {
  in.Section("GraphicElement");
  const int count = in.Count(kBoxBytes);
  for (int i = 0; i < count; ++i) {
    auto box = std::make_unique<TGraphicElement>();
    TGraphicElement& b = *box;
    for (int* v : {&b.Left, &b.Top, &b.Height, &b.Width, &b.PhotoHeight, &b.PhotoWidth, &b.MarriageBlockHeight,
                   &b.MarriageBlockWidth, &b.PersonBlockHeight, &b.PersonBlockWidth})
      *v = in.Int();
    b.PersonNumber = in.Text();
    b.PhotoFile = in.Text();
    b.Sex = in.Int() & 0xFF;
    b.Label = in.Text();
    b.Id = in.Int();
    b.SortDate = in.Text();
    for (std::string& line : b.Lines) line = in.Text();
    // An id above kCopyOffset marks a copy box, as WriteBox stored it.
    b.IsCopy = b.Id > kCopyOffset;
    b.CopiedId = b.IsCopy ? b.PersonId() : 0;
    // Without the project's Foto option the photo name is kept as read and no picture is loaded.
    if (loadPhotos) LoadOrDrop(doc, b.PhotoFile, b.Photo, 1);
    doc.AddBox(std::move(box));
  }
  in.Checkpoint();
}

// Checks against the boxes read so far, which start at position 0 because ReadOvgBytes cleared the
// document; the -1 IndexOf writes for an unlisted box fails here as well.
TGraphicElement& BoxAt(TOvgInput& in, TGraphicDoc& doc, std::int32_t index) {
  if (index < 0 || index >= doc.BoxCount()) in.Fail();
  return doc.Box(index);
}

void ReadClusters(TOvgInput& in, TGraphicDoc& doc) {
  in.Section("Cluster");
  const int count = in.Count(kClusterBytes);
  for (int i = 0; i < count; ++i) {
    auto cluster = std::make_unique<TGraphicCluster>();
    TGraphicCluster& c = *cluster;
    c.Left = in.Int();
    c.Top = in.Int();
    c.Height = in.Int();
    c.Width = in.Int();
    c.Generation = in.Int();
    // The generation range the builder also clamps to; anything outside is damage.
    if (c.Generation < kMinGeneration || c.Generation > kMaxGeneration) in.Fail();
    c.GenerationSet = true;
    c.IndexInGeneration = in.Int();
    for (int r = 0; r < 4; ++r) in.Int();
    TGraphicElement& main = BoxAt(in, doc, in.Int());
    // A box belongs to one cluster; a second claim is damage, and letting it
    // through would leave a cluster pointing at a box that moved elsewhere.
    if (main.Cluster) in.Fail();
    c.MainBox = &main;
    main.Cluster = &c;
    // Each partner index takes four bytes.
    const int partners = in.Count(4);
    for (int p = 0; p < partners; ++p) {
      TGraphicElement& box = BoxAt(in, doc, in.Int());
      if (box.Cluster) in.Fail();
      box.Cluster = &c;
      c.Partners.push_back(&box);
    }
    TGraphicCluster& added = doc.AddCluster(std::move(cluster));
    // Besides the cluster list, the cluster is listed under its generation in file order.
    doc.GenerationList(added.Generation).push_back(&added);
  }
  in.Checkpoint();
}

// Each edge is a pair of box indices, parent first, as WriteOvg writes them.
void ReadEdges(TOvgInput& in, TGraphicDoc& doc) {
  in.Section("Edges");
  const int count = in.Count(kEdgeBytes);
  for (int i = 0; i < count; ++i) {
    TGraphicElement& parent = BoxAt(in, doc, in.Int());
    TGraphicElement& child = BoxAt(in, doc, in.Int());
    doc.AddEdgeInOrder(parent, child);
  }
  in.Checkpoint();
}

void ReadUserObjects(TOvgInput& in, TGraphicDoc& doc) {
  in.Section("UserObject");
  const int pictures = in.Count(kPictureBytes);
  for (int i = 0; i < pictures; ++i) {
    auto p = std::make_unique<TUserObjectImage>();
    for (int* v : {&p->Left, &p->Top, &p->Height, &p->Width}) *v = in.Int();
    p->FileName = in.Text();
    p->Scale = in.Real();
    doc.AddUserObject(std::move(p));
  }
  const int texts = in.Count(kTextObjectBytes);
  for (int i = 0; i < texts; ++i) {
    auto t = std::make_unique<TUserObjectText>();
    for (int* v : {&t->Left, &t->Top, &t->Height, &t->Width}) *v = in.Int();
    t->Text = in.Text();
    t->Font = in.Font();
    doc.AddUserObject(std::move(t));
  }
  // Pictures are looked at once the file is known to be whole.
  for (int i = 0; i < pictures; ++i) {
    // The first pictures objects are the images just added, because ReadOvgBytes emptied the user
    // objects before reading.
    auto& p = static_cast<TUserObjectImage&>(doc.UserObject(i));
    LoadOrDrop(doc, p.FileName, p.Picture, 0);
  }
}

// A drawing area far beyond the objects is damage: every output and the
// window would otherwise be as large as the file claims.
void CheckExtent(const TGraphicDoc& doc) {
  // ObjectReach yields the right and bottom reach of the objects; a negative width or height is
  // refused as well.
  long long right = 0, bottom = 0;
  ObjectReach(doc, right, bottom);
  const TGraphExtent& e = doc.Extent;
  if (e.Width >= 0 && e.Height >= 0 && e.Width <= AreaSideLimit(right) && e.Height <= AreaSideLimit(bottom)) return;
  throw EGraphicFile("Filestruktur ist nicht korrekt (Zeichnungsfläche " + std::to_string(e.Width) + " x " +
                     std::to_string(e.Height) + ")!");
}

// The whole file; checkExtent refuses a drawing area far beyond the objects.
void ReadOvgBytes(TGraphicDoc& doc, std::string_view bytes, const std::string& fileName, bool checkExtent) {
  TOvgInput in(bytes);
  // Photos follow the project's option, not the one the file brings.
  const bool loadPhotos = doc.Options.Foto;
  // Without clearing, BoxCount would include older boxes and BoxAt would accept indices pointing
  // at them.
  doc.ClearBoxes();
  doc.ClearUserObjects();
  try {
    ReadHeader(in, doc, fileName);
    ReadBoxes(in, doc, loadPhotos);
    ReadClusters(in, doc);
    ReadEdges(in, doc);
    ReadUserObjects(in, doc);
    if (checkExtent) CheckExtent(doc);
  } catch (...) {
    // A failed read leaves no boxes, user objects or background behind; the exception then goes on
    // to the caller.
    doc.ClearBoxes();
    doc.ClearUserObjects();
    doc.BackgroundFile.clear();
    doc.Background = {};
    throw;
  }
}

}  // namespace

// count is the number WriteOvg reports through referenced.
std::string ReferencedCharactersNote(int count) {
  return "Die Ahnengrafik-Datei enthält " + std::to_string(count) +
         " Zeichen, die der Zeichensatz Windows-1252 nicht kennt; sie sind als \"&#Nummer;\" gespeichert.";
}

// Writes each section's count before its records; the box index is complete before the clusters
// and edges use it. referenced may be null, and then the count is not reported.
std::string WriteOvg(const TGraphicDoc& doc, std::vector<std::string>* cut, int* referenced) {
  TOvgOutput out(cut);
  WriteHeader(out, doc);
  TBoxIndex index;
  out.Int(doc.BoxCount());
  for (int i = 0; i < doc.BoxCount(); ++i) {
    WriteBox(out, doc.Box(i), i);
    index.emplace(&doc.Box(i), i);
  }
  out.Text(kCheckpoint, "");
  out.Int(doc.ClusterCount());
  for (int i = 0; i < doc.ClusterCount(); ++i) WriteCluster(out, index, doc.Cluster(i));
  out.Text(kCheckpoint, "");
  out.Int(doc.EdgeCount());
  for (int i = 0; i < doc.EdgeCount(); ++i) {
    const TEdge& e = doc.Edge(i);
    out.Int(IndexOf(index, e.Parent));
    out.Int(IndexOf(index, e.Child));
  }
  out.Text(kCheckpoint, "");
  WriteUserObjects(out, doc);
  if (referenced) *referenced = out.Referenced();
  return out.Bytes();
}

void ReadOvg(TGraphicDoc& doc, std::string_view bytes, const std::string& fileName) {
  ReadOvgBytes(doc, bytes, fileName, true);
}

// No extent check and an empty file name, so a wrong magic or version message names no file.
void RestoreOvg(TGraphicDoc& doc, std::string_view bytes) { ReadOvgBytes(doc, bytes, "", false); }
