/*
 * Opens the file dialog for a graphic picture with the media filters and the current name
 * proposed.
 */
#include "ui/graphic/GraphPictureChoice.h"

#include "core/Configuration.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

std::optional<QString> ChooseGraphicPicture(QWidget* parent, const QString& current) {
  FileRequest request;
  request.title = QStringLiteral("Bild auswählen");
  // Besides the formats of old, every picture format the image plugins read.
  request.filter = QStringLiteral(
      "Multimedia (*.bmp *.jpg *.jpeg *.jif *.dib *.rle *.tga *.pcx *.gif *.png *.tif *.tiff *.webp *.wav "
      "*.avi *.qtm *.mpg);;"
      "Bild (*.bmp *.jpg *.jpeg *.jif *.dib *.rle *.tga *.pcx *.gif *.png *.tif *.tiff *.webp);;"
      "Ton (*.wav);;Video (*.avi *.qtm *.mpg);;Alle (*)");
  request.kind = FileRequestKind::Open;
  // With no configuration loaded, no start directory is given.
  request.directory = Config ? ToQ(Config->MediaDir) : QString();
  request.fileName = current;
  return ChooseOpenFile(parent, request);
}
