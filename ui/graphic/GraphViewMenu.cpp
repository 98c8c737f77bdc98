// The context menu of the ancestor graphic window and the commands on the
// object under the mouse: text and picture objects, the background
// picture, person boxes, the views of a box's person, and the size of the
// drawing area.
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Media.h"
#include "core/Prompter.h"
#include "graphic/GraphHitTest.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphUndo.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OutputBounds.h"
#include "graphic/UserObjectImage.h"
#include "graphic/UserObjectText.h"
#include "ui/base/ViewManager.h"
#include "ui/graphic/GraphObjBild.h"
#include "ui/graphic/GraphObjPerson.h"
#include "ui/graphic/GraphObjText.h"
#include "ui/graphic/GraphPaintBox.h"
#include "ui/graphic/GraphView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"

namespace {

// Adds one action and gives it an object name, so that UpdateMenu and UpdateUndoItems can find it
// later with findChild; an empty key sequence leaves the action without a shortcut.
QAction* Item(QMenu* menu, const char* name, const char* text, const QKeySequence& key = {}) {
  QAction* a = menu->addAction(QString::fromUtf8(text));
  a->setObjectName(QString::fromLatin1(name));
  if (!key.isEmpty()) a->setShortcut(key);
  return a;
}

}  // namespace

// Wires each command through one of two helpers. Both run the command inside Guarded; change also
// runs it inside Change, so that each chart edit becomes one undo step. Commands that leave the
// chart as it is, such as views, saving and copying, skip Change.
void TGraphView::BuildMenu() {
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("GraphMenu"));
  const auto on = [this](QAction* a, void (TGraphView::*command)()) {
    connect(a, &QAction::triggered, this, [this, command] { Guarded([&] { (this->*command)(); }); });
  };
  // A command that changes the chart is one step of undo.
  const auto change = [this](QAction* a, void (TGraphView::*command)()) {
    connect(a, &QAction::triggered, this, [this, command] { Guarded([&] { Change([&] { (this->*command)(); }); }); });
  };
  // Only the focused chart window takes the keys: several may be open.
  for (const auto& [name, text, key, command] :
       {std::tuple{"RueckgaengigItem", "Rückgängig", QKeySequence(Qt::CTRL | Qt::Key_Z), &TGraphView::Undo},
        std::tuple{"WiederholenItem", "Wiederholen", QKeySequence(Qt::CTRL | Qt::Key_Y), &TGraphView::Redo}}) {
    QAction* a = Item(menu_, name, text, key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Both start disabled because nothing has been changed yet; UpdateUndoItems enables them once
    // the undo history has something to offer.
    a->setEnabled(false);
    // Undo and Redo go through on, not change, so they are not recorded as a step of their own.
    on(a, command);
  }
  menu_->addSeparator();
  change(Item(menu_, "NeuesTextobjektItem", "&Neues Textobjekt..."), &TGraphView::NewTextObject);
  change(Item(menu_, "NeuesBildobjektItem", "Neues &Bildobjekt..."), &TGraphView::NewPictureObject);
  change(Item(menu_, "ObjektBearbeitenItem", "Objekt be&arbeiten..."), &TGraphView::EditObject);
  change(Item(menu_, "ObjektLoeschenItem", "Objekt &löschen"), &TGraphView::DeleteObject);
  change(Item(menu_, "HintergrundLoeschenItem", "&Hintergrundbild löschen"), &TGraphView::DeleteBackground);
  menu_->addSeparator();
  change(Item(menu_, "PersonobjektAendernItem", "Personenobjekt &ändern"), &TGraphView::ChangePersonBox);
  change(Item(menu_, "PersonobjektLoeschenItem", "P&ersonenobjekt löschen"), &TGraphView::DeletePersonBox);
  menu_->addSeparator();
  const struct {
    const char* name;
    const char* text;
    QKeySequence key;
    int kind;
  } views[] = {{"PersonendatenItem", "&Personendaten", QKeySequence(Qt::CTRL | Qt::Key_D), vkPersonData},
               {"VorfahrenbaumItem", "&Vorfahrenbaum", QKeySequence(Qt::CTRL | Qt::Key_O), vkVorfahren},
               {"NachkommenbaumItem", "&Nachkommenbaum", QKeySequence(Qt::CTRL | Qt::Key_A), vkNachfahren},
               {"AhnengrafikItem", "Ahnen&grafik", QKeySequence(Qt::CTRL | Qt::Key_G), vkGraph}};
  // Opening a view leaves the chart as it is, so these actions are connected directly, without
  // Change; kind is copied so each lambda keeps its own view kind.
  for (const auto& v : views) {
    QAction* a = Item(menu_, v.name, v.text, v.key);
    const int kind = v.kind;
    connect(a, &QAction::triggered, this, [this, kind] { Guarded([&] { OpenViewForBox(kind); }); });
  }
  menu_->addSeparator();
  on(Item(menu_, "AlsDateiSpeichernItem", "Als &Datei speichern..."), &TGraphView::SaveChartFile);
  on(Item(menu_, "ZwischenablageItem", "In &Zwischenablage kopieren"), &TGraphView::CopyToClipboard);
  on(Item(menu_, "BildSpeichernItem", "Als SVG/PNG-Datei &speichern..."), &TGraphView::SavePicture);
  QMenu* area = menu_->addMenu(QStringLiteral("Zeichnungsfläche"));
  area->setObjectName(QStringLiteral("ZeichnungsflaecheMenu"));
  const struct {
    const char* name;
    const char* text;
    double w, h;
  } sizes[] = {{"BreiteGroesserItem", "Breite um 10% vergrössern", 1.1, 1},
               {"HoeheGroesserItem", "Höhe um 10% vergrössern", 1, 1.1},
               {"BreiteKleinerItem", "Breite um 10% reduzieren", 0.9, 1},
               {"HoeheKleinerItem", "Höhe um 10% reduzieren", 1, 0.9}};
  // Each factor pair scales one side; for example "Breite um 10% vergrössern" turns a width of
  // 3000 into 3300 and leaves the height alone. Every resize is its own undo step.
  for (const auto& s : sizes) {
    QAction* a = Item(area, s.name, s.text);
    const double w = s.w, h = s.h;
    connect(a, &QAction::triggered, this, [this, w, h] { Guarded([&] { Change([&] { ScaleDrawingArea(w, h); }); }); });
  }
  // The enabled state is worked out afresh each time the menu opens, for whatever lies under the
  // mouse at that moment.
  connect(menu_, &QMenu::aboutToShow, this, &TGraphView::UpdateMenu);
  // The shortcuts work while the window has the focus.
  addActions(menu_->actions());
}

// menu_ is null until BuildMenu has run; the two items are found by the object names that Item
// gave them.
void TGraphView::UpdateUndoItems() {
  if (!menu_) return;
  if (QAction* a = menu_->findChild<QAction*>(QStringLiteral("RueckgaengigItem"))) a->setEnabled(undo_->CanUndo());
  if (QAction* a = menu_->findChild<QAction*>(QStringLiteral("WiederholenItem"))) a->setEnabled(undo_->CanRedo());
}

void TGraphView::UpdateMenu() {
  // current_ is fixed here, from the last mouse position in drawing units. Every later menu
  // command then acts on that element through CurrentObject or CurrentBox, even if the mouse moves
  // while the menu is open.
  current_ = ObjectAt(*doc_, {lastMouse_.x(), lastMouse_.y()});
  const bool object = CurrentObject() != nullptr;
  const bool box = CurrentBox() != nullptr;
  const auto enable = [this](const char* name, bool on) {
    if (QAction* a = menu_->findChild<QAction*>(QString::fromLatin1(name))) a->setEnabled(on);
  };
  enable("ObjektBearbeitenItem", object);
  enable("ObjektLoeschenItem", object);
  // Only a chart with a background file gets a working "Hintergrundbild löschen".
  enable("HintergrundLoeschenItem", !doc_->BackgroundFile.empty());
  UpdateUndoItems();
  enable("PersonobjektAendernItem", box);
  enable("PersonobjektLoeschenItem", box);
  for (const char* name : {"PersonendatenItem", "VorfahrenbaumItem", "NachkommenbaumItem", "AhnengrafikItem"})
    enable(name, box);
}

// --- user objects ------------------------------------------------------------------------

void TGraphView::NewTextObject() {
  // The dialog starts with an empty text and the font used last. Once it is accepted, that font is
  // kept for the next text object.
  TGraphObjText dialog(this, "", lastFont_);
  if (ExecDialog(dialog) != QDialog::Accepted) return;
  lastFont_ = dialog.Font();
  auto object = std::make_unique<TUserObjectText>();
  object->Text = dialog.Text();
  object->Font = dialog.Font();
  // The object's top-left corner goes at the mouse position where the menu was opened.
  object->Left = lastMouse_.x();
  object->Top = lastMouse_.y();
  TUserObject& added = doc_->AddUserObject(std::move(object));
  // The size is calculated after the object is added, so that Repaint and GrowAreaToObjects work
  // with its real extent. An object that sticks out enlarges the drawing area.
  added.CalculateSize();
  Repaint(&added);
  GrowAreaToObjects();
}

void TGraphView::NewPictureObject() {
  TGraphObjBild dialog(this, "", 1.0, false);
  if (ExecDialog(dialog) != QDialog::Accepted) return;
  const std::string file = dialog.FileName();
  // The dialog's choice decides whether the file becomes a movable object or the chart's
  // background.
  if (dialog.Choice() == TGraphObjBild::AsObject) {
    auto object = std::make_unique<TUserObjectImage>();
    object->FileName = file;
    object->Scale = dialog.Scale();
    // A picture that fails to load only raises a status message; the object is still added, with
    // an empty picture.
    if (!file.empty() && !doc_->LoadPicture(file, object->Picture))
      Host().ShowStatus("Bild \"" + file + "\" kann nicht geladen werden.");
    object->Left = lastMouse_.x();
    object->Top = lastMouse_.y();
    TUserObject& added = doc_->AddUserObject(std::move(object));
    added.CalculateSize();
    Repaint(&added);
    GrowAreaToObjects();
    return;
  }
  // The old background picture is cleared before the load, so a failed load leaves no stale
  // picture. Tiling and keeping proportions come from the one choice, so at most one of them is
  // set.
  doc_->BackgroundFile = file;
  doc_->Background = TLoadedPicture{};
  doc_->BackgroundTile = dialog.Choice() == TGraphObjBild::TileBackground;
  doc_->BackgroundKeepProportions = dialog.Choice() == TGraphObjBild::ProportionalBackground;
  // A background that cannot be read is silently left out.
  if (file.empty() || !doc_->LoadPicture(file, doc_->Background)) doc_->BackgroundFile.clear();
  // The background lies under the whole chart, so the whole surface is repainted rather than one
  // area.
  box_->update();
}

void TGraphView::EditUserObject(TUserObject* object) {
  if (auto* image = dynamic_cast<TUserObjectImage*>(object)) {
    TGraphObjBild dialog(this, image->FileName, image->Scale, true);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    // Repainting before and after the change clears the old area and draws the new one, since the
    // new file or scale can change the object's size.
    Repaint(image);
    image->FileName = dialog.FileName();
    image->Picture = TLoadedPicture{};
    if (!image->FileName.empty() && !doc_->LoadPicture(image->FileName, image->Picture))
      Host().ShowStatus("Bild \"" + image->FileName + "\" kann nicht geladen werden.");
    image->Scale = dialog.Scale();
    image->CalculateSize();
    Repaint(image);
    GrowAreaToObjects();
  } else if (auto* text = dynamic_cast<TUserObjectText*>(object)) {
    TGraphObjText dialog(this, text->Text, text->Font);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    Repaint(text);
    text->Text = dialog.Text();
    text->Font = dialog.Font();
    // The edited font also becomes the starting font for the next new text object.
    lastFont_ = dialog.Font();
    text->CalculateSize();
    Repaint(text);
    GrowAreaToObjects();
  }
}

void TGraphView::EditObject() {
  if (TUserObject* object = CurrentObject()) EditUserObject(object);
}

void TGraphView::DeleteObject() {
  TUserObject* object = CurrentObject();
  if (!object) return;
  // current_ is cleared first so that it no longer names the object being removed.
  current_ = nullptr;
  doc_->DeleteUserObject(object);
  box_->update();
}

void TGraphView::DeleteBackground() {
  doc_->BackgroundFile.clear();
  doc_->Background = TLoadedPicture{};
  // Both display flags go back to false along with the file, so a later background starts without
  // the old ones.
  doc_->BackgroundTile = doc_->BackgroundKeepProportions = false;
  box_->update();
}

// --- person boxes ------------------------------------------------------------------------

void TGraphView::ChangePersonBox() {
  TGraphicElement* box = CurrentBox();
  if (!box) return;
  TGraphObjPerson dialog(this, box->Label, box->Lines, box->PhotoFile);
  if (ExecDialog(dialog) != QDialog::Accepted) return;
  Repaint(box);
  box->Lines = dialog.Lines();
  const std::string photo = dialog.Photo();
  // The photo is only touched when its name changed. With the Foto option off, only the name is
  // stored and no picture is loaded.
  if (photo != box->PhotoFile) {
    box->PhotoFile = photo;
    if (doc_->Options.Foto) {
      box->PhotoFile = photo.empty() ? std::string() : MediaFullPath(photo);
      TLoadedPicture picture;
      if (box->PhotoFile.empty()) {
        box->Photo = TLoadedPicture{};
        box->PhotoWidth = box->PhotoHeight = 0;
      } else if (doc_->LoadPicture(box->PhotoFile, picture) && picture.Width > 0) {
        // Fitted into the box, which keeps its size: as wide as the box
        // allows when the old photo was at least as tall for its width,
        // else as high as the option says. A box without a photo had
        // none to compare with and takes the height.
        const double r = static_cast<double>(picture.Height) / picture.Width;
        const bool hadPhoto = box->PhotoWidth > 0 && box->PhotoHeight > 0;
        if (hadPhoto && static_cast<double>(box->PhotoHeight) / box->PhotoWidth >= r) {
          box->PhotoWidth = box->Width - doc_->Metrics.PadX2;
          box->PhotoHeight = static_cast<int>(box->PhotoWidth * r);
        } else {
          box->PhotoHeight = doc_->Options.FotoHoehe;
          box->PhotoWidth = static_cast<int>(doc_->Options.FotoHoehe / r);
        }
        box->Photo = picture;
      } else {
        // On a failed load the file name and picture are dropped; PhotoWidth and PhotoHeight are
        // left as they were.
        Host().ShowStatus("Bild \"" + box->PhotoFile + "\" kann nicht geladen werden.");
        box->PhotoFile.clear();
        box->Photo = TLoadedPicture{};
      }
    }
  }
  // The text must fit: the box grows and its band makes room.
  FitBoxToText(*doc_, *box);
  GrowAreaToObjects();
  box_->update();
}

void TGraphView::DeletePersonBox() {
  TGraphicElement* box = CurrentBox();
  if (!box) return;
  // The box's area is repainted while the box still exists, before the document removes it;
  // current_ is cleared so that it no longer names the removed box.
  Repaint(box);
  current_ = nullptr;
  doc_->RemoveFromDocument(box);
  box_->update();
}

void TGraphView::OpenViewForBox(int kind) {
  const TGraphicElement* box = CurrentBox();
  if (!box || !ViewManager()) return;
  // A chart from another database has boxes whose identifiers name no person here, so a note is
  // shown instead of a view.
  if (!linked_) {
    ShowInformation(doc_->OtherDatabaseNote(Config ? Config->Titel : std::string()));
    return;
  }
  ViewManager()->OpenView(kind, this, box->PersonId());
}

void TGraphView::ScaleDrawingArea(double width, double height) {
  // No larger than a graphic file may say, so a saved chart is read again.
  long long right = 0, bottom = 0;
  ObjectReach(*doc_, right, bottom);
  // Each side is rounded and clamped between 1 and its limit. For example, 3000×0.9 gives 2700,
  // while a side of 1 times 0.9 rounds to 1 and stays 1. The limit comes from how far the objects
  // reach on that axis.
  auto scaled = [](int side, double factor, int limit) {
    return static_cast<int>(std::clamp(std::round(side * factor), 1.0, static_cast<double>(limit)));
  };
  area_ =
      QSize(scaled(area_.width(), width, AreaSideLimit(right)), scaled(area_.height(), height, AreaSideLimit(bottom)));
  // The document's extent gets the same size, so that a saved chart and TakeExtent carry the new
  // area.
  doc_->Extent.Width = area_.width();
  doc_->Extent.Height = area_.height();
  ApplyZoom();
}
