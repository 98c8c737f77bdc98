#include "cli/GraphicCommand.h"

#include <QImage>
#include <QPainter>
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
#include "graphic/GraphLayout.h"
#include "graphic/GraphicDoc.h"
#include "render/QtCanvas.h"

namespace {

struct TGraphicRequest {
  std::string project;  // empty with --datei
  std::string file;     // --datei
  int person = 0;
  std::optional<int> art;  // BaumArt: 0 descendants, 1 ancestors
  std::optional<int> generations;
  // The outputs, each written when named.
  std::string ovg;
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
    else if (r.file.empty() && a == "--person" && WholeNumber(v, n) && n > 0) r.person = n;
    else if (r.file.empty() && a == "--art" && (v == "vorfahren" || v == "nachkommen")) r.art = v == "vorfahren";
    else if (r.file.empty() && a == "--generationen" && WholeNumber(v, n) && n >= 0) r.generations = n;
    else return false;
  }
  return !r.file.empty() || r.person > 0;
}

// Text is measured as on the screen: an image of the screen's resolution.
class TScreenMeasure {
 public:
  TScreenMeasure() : image_(1, 1, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(3780);  // 96 dpi
    image_.setDotsPerMeterY(3780);
    painter_.begin(&image_);
    canvas_ = std::make_unique<TQtCanvas>(painter_);
  }
  ~TScreenMeasure() { painter_.end(); }
  ICanvas& Canvas() { return *canvas_; }

 private:
  QImage image_;
  QPainter painter_;
  std::unique_ptr<TQtCanvas> canvas_;
};

void Build(TGraphicDoc& doc, const TGraphicRequest& r, ICanvas& canvas) {
  doc.TakeConfiguration(*Config);
  if (r.art) {
    doc.Options.BaumArt = *r.art;
    // As the options dialog does: an ancestors chart shows no partners.
    if (*r.art == 1) doc.Options.Ehepartner = false;
  }
  if (r.generations) {
    if (doc.Options.BaumArt == 1)
      doc.Options.MinGenerationen = -*r.generations;
    else
      doc.Options.MaxGenerationen = *r.generations;
  }
  if (!AhnenDB->personExists(r.person))
    throw EOrvelin("Person [" + std::to_string(r.person) + "] existiert nicht.");
  if (doc.Settings.PersonFilter != 0) LoadDatabaseSelection();
  TTerminalProgress progress;
  doc.AttachCanvas(&canvas);
  BuildFromPerson(doc, *AhnenDB, *AhnenDB->getPerson(r.person), progress);
  Arrange(doc, canvas, progress);
}

void WriteOutputs(TGraphicDoc& doc, const TGraphicRequest& r) {
  if (!r.ovg.empty())
    for (const std::string& note : doc.SaveToFile(r.ovg)) std::cerr << note << '\n';
}

}  // namespace

int GraphicCommand(const std::vector<std::string>& args) {
  TGraphicRequest r;
  if (!Parse(args, r)) return 2;
  std::unique_ptr<QGuiApplication> app = MakeGuiApplication();
  TScreenMeasure measure;
  TGraphicDoc doc;
  if (r.file.empty()) {
    TToolSession session(r.project);
    Build(doc, r, measure.Canvas());
    WriteOutputs(doc, r);
  } else {
    // No canvas: pictures are not looked at, so a file moved away from its
    // photos is written again with their names, byte for byte.
    doc.LoadFromFile(r.file);
    WriteOutputs(doc, r);
  }
  std::cout << "Personenkästchen: " << doc.BoxCount() << "\nVerbindungen: " << doc.EdgeCount()
            << "\nObjekte: " << doc.UserObjectCount() << "\nFläche: " << doc.Extent.Width << " x "
            << doc.Extent.Height << '\n';
  return 0;
}
