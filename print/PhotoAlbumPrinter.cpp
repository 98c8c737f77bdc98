/*
 * Builds and prints the photo album. Search and AddPersons turn picture media into list entries
 * that carry the medium, and sorting follows EntryText. PrintBody fills a grid of cells page by
 * page, each with the picture scaled to fit and centred, and the captions below it. Unreadable
 * files get a placeholder and are collected for the caller. In text-file mode only the captions
 * are written.
 */
#include "print/PhotoAlbumPrinter.h"

#include <algorithm>

#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Media.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "print/MissingPicture.h"
#include "print/PagePrinter.h"
#include "print/PrintTextFile.h"

const TDruckListOptions& TPhotoAlbumPrinter::ListOptions() const { return config_.DruckFotoalbum; }

std::string TPhotoAlbumPrinter::EntryText(const TMedia& m) const {
  // The entry text is the sort key, so the prefix decides the album's order.
  if (ListOptions().SortByFileName()) return "(" + m.File + ") " + m.Title;
  std::string date;
  // The date comes from the medium's person; a missing or deleted person leaves it empty, giving
  // "() " before the text.
  if (std::unique_ptr<TPerson> p = db_.getPerson(m.Id); p && p->Id > 0) {
    if (p->Geburt != kNoDate) date = p->Geburt;
    else if (p->Taufe != kNoDate) date = p->Taufe;
  }
  return "(" + date + ") " + m.mediaText();
}

std::string TPhotoAlbumPrinter::Search(IRunProgress& progress) {
  entries_.clear();
  TMediaIterator it(db_, "autoinc");
  for (auto m = it.first(); m; m = it.next()) {
    // Only picture files become entries; other media of the walk are skipped.
    if (!IsImageFile(m->File)) continue;
    TListEntry e{EntryText(*m), m->Id};
    e.media = *m;
    entries_.push_back(std::move(e));
    if (progress.StopWanted()) break;
  }
  SortEntries();
  return std::to_string(entries_.size()) + " Fotos gefunden.";
}

int TPhotoAlbumPrinter::AddPersons(const std::vector<int>& ids) {
  int n = 0;
  for (int id : ids) {
    std::unique_ptr<TPerson> p = db_.getPerson(id);
    if (!p || p->Id <= 0) continue;
    // Every picture of the person adds one entry, and the count returned is the number of
    // pictures, not persons.
    const std::unique_ptr<TMediae> mediae = db_.getMediae(*p);
    for (const auto& m : *mediae) {
      if (!IsImageFile(m->File)) continue;
      TListEntry e{EntryText(*m), m->Id};
      e.media = *m;
      AddEntry(std::move(e));
      ++n;
    }
  }
  return n;
}

void TPhotoAlbumPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  unreadable_.clear();
  const TDruckListOptions& o = ListOptions();
  // At least one column and row, so the divisions below never divide by zero.
  const int columns = std::max(1, o.Columns()), rows = std::max(1, o.Rows());
  // Caption lines kept free below each picture: title and person, plus the file name when chosen.
  const int lines = o.FileNames() ? 3 : 2;
  ICanvas& c = Canvas();
  const int gapX = c.MmToX(5), gapY = c.MmToY(5), inset = c.MmToX(1), insetY = c.MmToY(1);
  // Example: a page 1900 units wide, a gap of 50 and 3 columns give (1900 - 100) / 3 = 600 per
  // cell.
  const int cellWidth = (page_.Width() - gapX * (columns - 1)) / columns;
  const int cellHeight = (page_.Height() - gapY * (rows - 1)) / rows;
  const bool text = printer_->ToTextFile();
  int col = 0, row = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    CheckStop();
    const TMedia& m = entries_[i].media;
    const TCanvasRect cell{page_.left + col * (cellWidth + gapX), page_.top + row * (cellHeight + gapY),
                           page_.left + col * (cellWidth + gapX) + cellWidth,
                           page_.top + row * (cellHeight + gapY) + cellHeight};
    const TCanvasRect pictureArea{cell.left + inset, cell.top + insetY, cell.right - inset,
                                  cell.bottom - lines * lineHeight_ - insetY};
    if (!text) {
      const std::string path = m.fullPath();
      int w = 0, h = 0;
      // A failed or zero size marks the file unreadable. The job goes on with a placeholder so the
      // grid keeps its place.
      if (!c.PictureSize(path, w, h) || w <= 0 || h <= 0) {
        unreadable_.push_back(m.File);
        if (progress_) progress_->Status("Bild \"" + m.File + "\" kann nicht geladen werden.");
        if (pictureArea.Width() > 0 && pictureArea.Height() > 0) DrawMissingPicture(c, pictureArea, lineHeight_);
      } else if (pictureArea.Width() > 0 && pictureArea.Height() > 0) {
        // the largest size that keeps the proportions, centred
        const double scale = std::min(double(pictureArea.Width()) / w, double(pictureArea.Height()) / h);
        const int dw = static_cast<int>(w * scale), dh = static_cast<int>(h * scale);
        const int x = pictureArea.left + (pictureArea.Width() - dw) / 2;
        const int y = pictureArea.top + (pictureArea.Height() - dh) / 2;
        c.Picture({x, y, x + dw, y + dh}, path);
        if (drawBox_) {
          c.SetPen(TCanvasPen{});
          c.SetBrush(TCanvasBrush{});
          c.Rectangle({x - inset, y - insetY, x + dw + inset, y + dh + insetY});
        }
      }
    }
    std::string person;
    if (std::unique_ptr<TPerson> p = db_.getPerson(m.Id); p && p->Id > 0) person = p->listText();
    std::vector<std::string> captions{m.Title, person};
    if (o.FileNames()) captions.push_back(m.File);
    int y = cell.bottom - lines * lineHeight_;
    for (const std::string& caption : captions) {
      const int width = c.TextWidth(caption);
      // A caption wider than the cell starts at its left edge and is clipped by the cell.
      const int x = width < cell.Width() ? cell.left + (cell.Width() - width) / 2 : cell.left;
      c.TextClipped(cell, x, y, caption);
      // In text-file mode each caption is also a line of the file, and each picture ends with an
      // empty line.
      if (text) {
        printer_->TextFile()->WriteText(caption);
        printer_->TextFile()->WriteLineBreak();
      }
      y += lineHeight_;
    }
    if (text) printer_->TextFile()->WriteLineBreak();
    if (++col == columns) {
      col = 0;
      if (++row == rows) {
        row = 0;
        // A new page only when more entries follow. Text-file mode never pages; its cells just
        // repeat over the first page's grid.
        if (i + 1 < entries_.size() && !text) StartPage("Fotoalbum");
      }
    }
  }
}
