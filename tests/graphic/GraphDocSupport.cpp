/*
 * Builds chart documents by hand for tests, without a database. A person box comes with a new
 * cluster of its own, of which it is the main box. A partner joins the cluster of an existing main
 * box and is listed among its partners, and edges link parent boxes to child boxes. The sample
 * document fills in a field of every kind, linking copy and original through CopiedId.
 */
#include "tests/graphic/GraphDocSupport.h"

#include <memory>

#include "graphic/UserObjectImage.h"
#include "graphic/UserObjectText.h"

TGraphicElement& AddPerson(TGraphicDoc& doc, int id, const std::string& name, int sex) {
  TGraphicElement& box = doc.AddBox(std::make_unique<TGraphicElement>());
  box.Id = id;
  box.Sex = sex;
  box.Label = name + " [" + std::to_string(id) + "]";
  box.Lines[2] = name;
  TGraphicCluster& c = doc.AddCluster(std::make_unique<TGraphicCluster>());
  c.MainBox = &box;
  box.Cluster = &c;
  return box;
}

TGraphicElement& AddPartner(TGraphicDoc& doc, TGraphicElement& main, int id, const std::string& name, int sex) {
  TGraphicElement& box = doc.AddBox(std::make_unique<TGraphicElement>());
  box.Id = id;
  box.Sex = sex;
  box.Label = name + " [" + std::to_string(id) + "]";
  box.Lines[2] = name;
  // No new cluster is made, and the box is both tied to and listed in the main box's cluster.
  box.Cluster = main.Cluster;
  main.Cluster->Partners.push_back(&box);
  return box;
}

// The flag passed is whether the parent's sex is nonzero, so a father (sex 0) and a mother are
// ordered differently.
TEdge& Link(TGraphicDoc& doc, TGraphicElement& parent, TGraphicElement& child) {
  return doc.AddEdge(parent, child, parent.Sex != 0);
}

void FillSampleDocument(TGraphicDoc& doc) {
  doc.MediaDir = "/home/anna/Medien/";
  doc.BackgroundFile = "/home/anna/Medien/Wappen.png";
  doc.BackgroundTile = true;
  doc.Extent = {0, 0, 640, 480};
  doc.Metrics = {29, 32, 14, 28, 16, 32, 112, 28};
  doc.Font1 = {"Arial", 9, 0x0000FF, TIniFont::Bold};
  doc.Font2 = {"Times New Roman", 12, 0x123456, TIniFont::Italic | TIniFont::Underline};
  doc.LineUsesFont2[2] = true;
  doc.Settings.Orientation = goLeftRight;
  doc.Options.BaumArt = 1;
  doc.NotAncestorTree = false;

  TGraphicElement& kind = AddPerson(doc, 3, "Jürgen Weiß", 0);
  kind.PersonNumber = "1";
  kind.SortDate = "1950.03.01";
  kind.Lines[3] = "* 1.3.1950 in Zürich";
  kind.Lines[9] = "Nr. 1";
  kind.PhotoFile = "/home/anna/Medien/jürgen.jpg";
  kind.Left = 10;
  kind.Top = -20;
  kind.Width = 120;
  kind.Height = 85;
  kind.PhotoHeight = 80;
  kind.PhotoWidth = 60;
  kind.PersonBlockHeight = 58;
  kind.PersonBlockWidth = 118;
  TGraphicElement& frau = AddPartner(doc, kind, 4, "Œda Straße", 1);
  frau.Lines[0] = "oo 12.5.1975";
  frau.Lines[1] = "o|o  1980";
  frau.MarriageBlockHeight = 58;
  frau.MarriageBlockWidth = 90;
  TGraphicElement& vater = AddPerson(doc, 1, "Karl Weiß", 0);
  vater.PersonNumber = "2";
  // The copy has its own id offset and cluster, and refers to the original through CopiedId 1.
  TGraphicElement& kopie = AddPerson(doc, 1 + kCopyOffset, "Karl Weiß", 0);
  kopie.IsCopy = true;
  kopie.CopiedId = 1;
  kopie.Lines[9] = "Nr. 6 (Kopie von Nr. 2)";
  Link(doc, vater, kind);
  Link(doc, kopie, frau);
  kind.Cluster->Generation = 0;
  vater.Cluster->Generation = -1;
  vater.Cluster->IndexInGeneration = 1;
  kopie.Cluster->Generation = -1;
  kopie.Cluster->IndexInGeneration = 2;
  kind.Cluster->Width = 200;
  kind.Cluster->Height = -7;

  // The three objects are added in order, so the picture lies between the two texts.
  auto before = std::make_unique<TUserObjectText>();
  before->Text = "Familie Weiß – 2026 €";
  before->Font = {"Arial", 16, 0, TIniFont::Bold};
  before->Left = 5;
  before->Top = 6;
  before->Width = 200;
  before->Height = 20;
  doc.AddUserObject(std::move(before));
  auto picture = std::make_unique<TUserObjectImage>();
  picture->FileName = "/home/anna/Medien/Haus.png";
  picture->Scale = 0.75;
  picture->Width = 75;
  picture->Height = 30;
  doc.AddUserObject(std::move(picture));
  auto after = std::make_unique<TUserObjectText>();
  after->Text = "erstellt";
  doc.AddUserObject(std::move(after));
}
