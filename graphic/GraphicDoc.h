// TGraphicDoc: the ancestor graphic in memory. It owns every person box,
// cluster, edge and user object, carries the graphic options and view
// settings it was built with, the fonts and the metrics derived from them on
// the attached canvas, and reads and writes the ".ovg" file (GraphFile.h).
// A loaded chart needs no database. Pointers handed out stay valid until
// the element is removed or the lists are cleared; nothing else frees them.
// Construction and layout: GraphBuilder.h, GraphLayout.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "graphic/Edge.h"
#include "graphic/GraphSettings.h"
#include "graphic/GraphicCluster.h"
#include "graphic/GraphicElement.h"
#include "graphic/UserObject.h"
#include "print/Canvas.h"

class TConfiguration;

inline constexpr int kMinGeneration = -50;
inline constexpr int kMaxGeneration = 50;
inline constexpr int kGenerationCount = kMaxGeneration - kMinGeneration + 1;
inline constexpr const char* kSymbolFontName = "OVFont";

// Drawing area: topmost y, leftmost x, height and width.
struct TGraphExtent {
  int Top = 0;
  int Left = 0;
  int Height = 0;
  int Width = 0;

  bool operator==(const TGraphExtent&) const = default;
};

// Sizes derived from the fonts on a canvas (stored in the file as well).
struct TGraphMetrics {
  int LineHeight1 = 0;         // 0.9 x height of "A" in font 1, rounded half to even
  int LineHeight2 = 0;         // height of "A" in font 2
  int PadY = 0;                // vertical padding: LineHeight1 div 2
  int PadY2 = 0;               // double vertical padding
  int PadX = 0;                // horizontal padding: width of "A" in font 1
  int PadX2 = 0;               // double horizontal padding
  int GenerationDistance = 0;  // PadY2 * 4 * percent / 100
  int ArrowSize = 0;           // PadY2

  bool operator==(const TGraphMetrics&) const = default;
};

// The signs put before dates in box lines (from the configuration; with
// SpecialFont they are characters of the symbol font).
struct TGraphSigns {
  std::string Birth = "*";
  std::string Death = "+";
  std::string Marriage = "oo";
  std::string Partnership = "o-o";
  std::string Divorce = "o|o";
  bool SpecialFont = false;  // lines starting with a sign use kSymbolFontName
};

class TGraphicDoc {
 public:
  TGraphicDoc();
  ~TGraphicDoc();
  TGraphicDoc(const TGraphicDoc&) = delete;
  TGraphicDoc& operator=(const TGraphicDoc&) = delete;

  // Takes the graphic options, the view settings of the option slots, the
  // media directory, the signs and the title font (kopfzeileFont) of a configuration;
  // fonts 1 and 2 become DefaultFont and NamenFont.
  void TakeConfiguration(const TConfiguration& config);
  // The same from plain values (tests, ovtool without a database).
  void TakeOptions(const TGraphOptions& options, const TGraphSettings& settings);

  // --- the file (GraphFile.h holds the format) ------------------------------
  // Writes the ".ovg" file atomically. Texts longer than 255 bytes in 1252
  // are cut to 255; the result names each cut text (empty when none).
  // referenced receives the number of characters 1252 cannot hold, written
  // as references (ReferencedCharactersNote says so).
  std::vector<std::string> SaveToFile(const std::string& fileName, int* referenced = nullptr);
  // Reads a file into this document, which must be empty and hold the
  // options of the current project. Throws EGraphicFile with the German
  // message when the file is refused; the document is then left empty.
  void LoadFromFile(const std::string& fileName);

  // --- elements --------------------------------------------------------------
  TGraphicElement& AddBox(std::unique_ptr<TGraphicElement> box);
  TGraphicCluster& AddCluster(std::unique_ptr<TGraphicCluster> cluster);
  // Creates the edge parent -> child and lists it with both boxes (see Edge.h);
  // append decides its place among the child's parent edges.
  TEdge& AddEdge(TGraphicElement& parent, TGraphicElement& child, bool append);
  // Lists a read edge behind the others at both boxes (file order).
  TEdge& AddEdgeInOrder(TGraphicElement& parent, TGraphicElement& child);
  TUserObject& AddUserObject(std::unique_ptr<TUserObject> object);

  int BoxCount() const { return static_cast<int>(boxes_.size()); }
  int ClusterCount() const { return static_cast<int>(clusters_.size()); }
  int EdgeCount() const { return static_cast<int>(edges_.size()); }
  int UserObjectCount() const { return static_cast<int>(userObjects_.size()); }
  // By index; throws EListError outside the list.
  TGraphicElement& Box(int index) const;
  TGraphicCluster& Cluster(int index) const;
  TEdge& Edge(int index) const;
  TUserObject& UserObject(int index) const;
  // Position in the box list, -1 when not in it.
  int IndexOfBox(const TGraphicElement* box) const;

  // The start person's box: the first box, nullptr when there is none.
  TGraphicElement* RootElement() const { return boxes_.empty() ? nullptr : boxes_.front().get(); }
  // The start person's identifier, 0 for an empty chart.
  int StartPersonId() const;
  // Whether the chart was built from the database of this project file and
  // title: the same file, or one of the same name and title moved or copied
  // elsewhere. A chart that does not say (an older file) is taken as built
  // from it.
  bool BuiltFrom(const std::string& databaseFile, const std::string& databaseTitle) const;
  // Said when it was not: which database it was built from.
  std::string OtherDatabaseNote(const std::string& databaseTitle) const;
  // The first box whose stored identifier is id (copies carry the copy
  // offset and are never found by the plain identifier).
  TGraphicElement* FindBox(int id) const;

  // Repaints the object's area, takes it out of the list and frees it.
  void DeleteUserObject(TUserObject* object);
  // Removes a person box with its edges and frees it: a main box takes its
  // cluster and partner boxes with it, a partner box only leaves its cluster.
  // Copies of a removed box stay and then have no CopiedBox.
  void RemoveFromDocument(TGraphicElement* box);
  // Deletes one edge from both boxes and the list.
  void DeleteEdge(TEdge* edge);
  // Boxes, clusters, edges and the generation lists.
  void ClearBoxes();
  void ClearUserObjects();
  // Deletes the user objects marked Generated.
  void DeleteGeneratedObjects();

  // Extent := the area covered by all boxes and user objects (0 when empty).
  void ComputeExtent();
  // Moves every box, cluster and user object (and the extent) by dx, dy.
  void ShiftAll(int dx, int dy);

  // --- canvas ------------------------------------------------------------------
  // Makes canvas the one the document measures and draws on and computes
  // the metrics from fonts 1 and 2; nullptr detaches (metrics stay).
  void AttachCanvas(ICanvas* canvas);
  ICanvas* Canvas() const { return canvas_; }
  // Reads a picture's size through the attached canvas. Without a canvas
  // nothing is read: the name is kept and the picture counts as not loaded.
  // Returns false when a canvas could not read it.
  bool LoadPicture(const std::string& file, TLoadedPicture& picture) const;
  // The canvas fonts of lines and title.
  TCanvasFont CanvasFont1() const;
  TCanvasFont CanvasFont2() const;
  // Font 2 when LineUsesFont2 is set for the line (0-based), else font 1,
  // and its line height.
  TCanvasFont LineFont(int line) const;
  int LineHeight(int line) const;

  // The view's hooks: repaint a rectangle (drawing units) and prepare the
  // paint surface's mapping; both may stay empty.
  std::function<void(const TCanvasRect&)> OnInvalidate;
  std::function<void()> SetMapModeProc;

  // --- generation lists (layout) ----------------------------------------------
  // The clusters of generation g, -50 .. +50 (g is clamped).
  std::vector<TGraphicCluster*>& GenerationList(int g);
  void ClearGenerationLists();

  // --- what the document carries -------------------------------------------------
  TGraphExtent Extent;
  TGraphOptions Options;
  TGraphSettings Settings;
  std::string MediaDir;
  // The database the chart was built from: its project file and title. A
  // chart's boxes name persons by identifier, which only that database knows.
  std::string DatabaseFile;
  std::string DatabaseTitle;
  TIniFont Font1;      // default font (DefaultFont)
  TIniFont Font2;      // name font (NamenFont)
  TIniFont TitleFont;  // the print header font, for the title lines
  TGraphSigns Signs;
  TGraphMetrics Metrics;
  std::array<bool, kBoxLines> LineUsesFont2{};
  bool NotAncestorTree = true;  // BaumArt is not ancestors

  // The background picture: with neither flag stretched over the extent.
  std::string BackgroundFile;
  bool BackgroundTile = false;
  bool BackgroundKeepProportions = false;
  TLoadedPicture Background;

 private:
  std::vector<std::unique_ptr<TGraphicElement>> boxes_;
  std::vector<std::unique_ptr<TGraphicCluster>> clusters_;
  std::vector<std::unique_ptr<TEdge>> edges_;
  std::vector<std::unique_ptr<TUserObject>> userObjects_;
  std::array<std::vector<TGraphicCluster*>, kGenerationCount> generations_;
  ICanvas* canvas_ = nullptr;
};
