/*
 * Draws a PDF of any number of pages through a QPdfWriter into an in-memory buffer, and writes the
 * file only in Finish. The constructor sets resolution, paper and orientation and starts the
 * painter that the canvas wraps. NewPage advances the writer, and Finish ends the painter and
 * writes the bytes with WriteFileBytesAtomic.
 */
#include "render/PdfTarget.h"

#include <QPageLayout>
#include <QPageSize>

#include "core/Errors.h"
#include "core/TextFile.h"

TPdfTarget::TPdfTarget(const std::string& path, const TPageSetup& setup, const std::string& title)
    : TPageTarget(setup), path_(path) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(setup.dpi);
  writer_->setCreator(QStringLiteral("Orvelin"));
  writer_->setTitle(QString::fromStdString(title));
  // The page is paintable to its edges; the margins are the caller's layout.
  const QPageSize size(QSizeF(setup.widthMm, setup.heightMm), QPageSize::Millimeter);
  writer_->setPageLayout(QPageLayout(size, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  // If the painter cannot start, this throws before any canvas exists.
  if (!painter_.begin(writer_.get())) throw EInOutError("Die Datei \"" + path + "\" kann nicht geschrieben werden.");
  canvas_ = std::make_unique<TQtCanvas>(painter_);
}

TPdfTarget::~TPdfTarget() {
  if (painter_.isActive()) painter_.end();
}

void TPdfTarget::NewPage() {
  writer_->newPage();
  // Each page starts without a clip, as a printer's page does.
  canvas_->ClearClip();
}

void TPdfTarget::Finish() {
  // Ending the painter completes the PDF in the buffer; the buffer is read only after that.
  painter_.end();
  buffer_.close();
  const QByteArray& bytes = buffer_.data();
  WriteFileBytesAtomic(path_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
