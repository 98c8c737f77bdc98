// The photo album: the media of all persons whose file is a picture (every
// format of the media kind "Bild"), printed C x R a page in a grid with the
// title, the person and (option) the file name below each picture. Persons
// dropped onto it become their pictures; a person without pictures adds
// nothing. Options of [DruckFotoalbum]: Columns(), Rows(), FileNames(),
// SortByFileName(), drawBox the frame around each picture.
#pragma once

#include "print/SearchListPrinter.h"

class TPhotoAlbumPrinter : public TSearchListPrinter {
 public:
  using TSearchListPrinter::TSearchListPrinter;
  std::string Caption() const override { return "Fotoalbum drucken"; }
  int HelpTopic() const override { return 89; }
  std::string ListTitle(const TPerson*) const override { return "Fotoalbum"; }
  static constexpr const char* kTextFileName = "ov-druck.txt";
  std::string TextFileName() const override { return kTextFileName; }
  const TDruckListOptions& ListOptions() const override;
  std::string Search(IRunProgress& progress) override;
  int AddPersons(const std::vector<int>& ids) override;

  // The list text of a picture: "(" + file + ") " + title with sorting by
  // file name, else "(" + the person's birth (or baptism) date + ") " +
  // the medium's text.
  std::string EntryText(const TMedia& m) const;
  // Picture files that could not be loaded in the last job.
  const std::vector<std::string>& Unreadable() const { return unreadable_; }

 protected:
  void PrintBody() override;

 private:
  std::vector<std::string> unreadable_;
};
