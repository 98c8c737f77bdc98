#include "cli/GraphicCommand.h"

#include <iostream>
#include <optional>

#include "cli/GuiApplication.h"
#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/PrefixRange.h"
#include "graphic/GraphBuilder.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphicDoc.h"
#include "render/GraphicPicture.h"

namespace {

struct TGraphicRequest {
  std::string project;  // empty with --datei
  std::string file;     // --datei
  int person = 0;
  std::optional<int> art;  // BaumArt: 0 descendants, 1 ancestors
  std::optional<int> generations;
  // The outputs, each written when named.
  std::string ovg, svg, png, pdf;
};

bool Parse(const std::vector<std::string>& args, TGraphicRequest& r) {
  std::size_t i = 0;
  if (args.size() >= 2 && args[0] == "--datei") {
    r.file = args[1];
    i = 2;
  } else if (!args.empty() && args[0].rfind("--", 0) != 0) {
    r.project = args[0];
    i = 1;
  } else {
    return false;
  }
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return false;
    const std::string& v = args[++i];
    int n = 0;
    if (a == "--ovg") r.ovg = v;
    else if (a == "--svg") r.svg = v;
    else if (a == "--png") r.png = v;
    else if (a == "--pdf") r.pdf = v;
    else if (r.file.empty() && a == "--person" && WholeNumber(v, n) && n > 0) r.person = n;
    else if (r.file.empty() && a == "--art" && (v == "vorfahren" || v == "nachkommen")) r.art = v == "vorfahren";
    else if (r.file.empty() && a == "--generationen" && WholeNumber(v, n) && n >= 0) r.generations = n;
    else return false;
  }
  return !r.file.empty() || r.person > 0;
}

void Build(TGraphicDoc& doc, const TGraphicRequest& r, ICanvas& canvas) {
  doc.TakeConfiguration(*Config);
  if (r.art) {
    doc.Options.BaumArt = *r.art;
    // As the options dialog does: an ancestors chart shows no partners.
    if (*r.art == 1) doc.Options.Ehepartner = false;
  }
  if (r.generations) {
    if (doc.Options.BaumArt == 1) doc.Options.MinGenerationen = -*r.generations;
    else doc.Options.MaxGenerationen = *r.generations;
  }
  if (!AhnenDB->personExists(r.person)) throw EOrvelin("Person [" + std::to_string(r.person) + "] existiert nicht.");
  if (doc.Settings.PersonFilter != 0) LoadDatabaseSelection();
  TTerminalProgress progress;
  doc.AttachCanvas(&canvas);
  if (!BuildFromPerson(doc, *AhnenDB, *AhnenDB->getPerson(r.person), progress))
    std::cerr << IncompleteChartMessage(doc.BoxCount(), doc.Options.MaxPersonen) << '\n';
  Arrange(doc, canvas, progress);
}

// The tiles of the drawing area on A4 with the project's margins (the
// defaults without one), at the project's print enlargement.
TPageSetup PdfPaper() {
  const TDruckAllgemeinOptions margins = Config ? Config->DruckAllgemein : TDruckAllgemeinOptions{};
  TPageSetup setup;
  setup.marginLeftMm = margins.RandLinks;
  setup.marginTopMm = margins.RandOben;
  setup.marginRightMm = margins.RandRechts;
  setup.marginBottomMm = margins.RandUnten;
  return setup;
}

void WriteChartFile(TGraphicDoc& doc, const TGraphicRequest& r) {
  if (r.ovg.empty()) return;
  int referenced = 0;
  for (const std::string& note : doc.SaveToFile(r.ovg, &referenced)) std::cerr << note << '\n';
  if (referenced > 0) std::cerr << ReferencedCharactersNote(referenced) << '\n';
}

bool WantsPictures(const TGraphicRequest& r) { return !r.svg.empty() || !r.png.empty() || !r.pdf.empty(); }

void WritePictures(TGraphicDoc& doc, const TGraphicRequest& r) {
  const int width = doc.Extent.Width, height = doc.Extent.Height;
  if (!r.svg.empty()) SaveGraphicPicture(doc, width, height, r.svg, TPictureKind::Svg);
  if (!r.png.empty()) {
    const std::string note = SaveGraphicPicture(doc, width, height, r.png, TPictureKind::Png);
    if (!note.empty()) std::cout << note << '\n';
  }
  if (!r.pdf.empty()) {
    TGraphPrintJob job;
    job.zoom = doc.Options.DruckenZoom > 0 ? doc.Options.DruckenZoom : 1;
    const int pages = SaveGraphicPdf(doc, width, height, r.pdf, PdfPaper(), job);
    std::cout << "Seiten: " << pages << '\n';
  }
}

}  // namespace

int GraphicCommand(const std::vector<std::string>& args) {
  TGraphicRequest r;
  if (!Parse(args, r)) return 2;
  std::unique_ptr<QGuiApplication> app = MakeGuiApplication();
  TGraphicMeasure measure;
  TGraphicDoc doc;
  if (r.file.empty()) {
    TToolSession session(r.project);
    Build(doc, r, measure.Canvas());
    WriteChartFile(doc, r);
    WritePictures(doc, r);
  } else {
    // No canvas: pictures are not looked at, so a file moved away from its
    // photos is written again with their names, byte for byte.
    doc.LoadFromFile(r.file);
    WriteChartFile(doc, r);
    if (WantsPictures(r)) {
      // Drawn as the window draws it: read with the canvas, which finds the
      // background, the picture objects and the photos.
      TGraphicDoc drawn;
      drawn.AttachCanvas(&measure.Canvas());
      drawn.LoadFromFile(r.file);
      WritePictures(drawn, r);
    }
  }
  std::cout << "Personenkästchen: " << doc.BoxCount() << "\nVerbindungen: " << doc.EdgeCount()
            << "\nObjekte: " << doc.UserObjectCount() << "\nFläche: " << doc.Extent.Width << " x " << doc.Extent.Height
            << '\n';
  return 0;
}
