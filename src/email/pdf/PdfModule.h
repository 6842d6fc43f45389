#pragma once

#include "email/PdfPages.h"

namespace quorbel {

// The entry of the "pdf" module, which alone links poppler.
struct PdfModule {
  // readPdfPages, with `hasText` telling a page's text layer from a blank one.
  std::expected<QList<PdfPage>, PdfError> (*readPages)(const QByteArray& data, bool (*hasText)(const QString& text));
};

}  // namespace quorbel
