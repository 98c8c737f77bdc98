// The picture file choice of the graphic's picture dialogs ("Bilddatei
// &suchen"): the main window's open dialog with the media filter, starting
// in the media directory with the field's text as the proposed name.
#pragma once

#include <QString>
#include <optional>

class QWidget;

std::optional<QString> ChooseGraphicPicture(QWidget* parent, const QString& current);
