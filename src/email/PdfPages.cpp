/*
 * Reads PDF pages through the module loaded at run time under "pdf", handing it a check for text
 * that is non-blank after trimming.
 */
#include "email/PdfPages.h"

#include "core/RuntimeModule.h"
#include "core/TextRules.h"
#include "email/pdf/PdfModule.h"

namespace quorbel {

namespace {

bool hasText(const QString& text) { return !trimmed(text).isEmpty(); }

}  // namespace

std::expected<QList<PdfPage>, PdfError> readPdfPages(const QByteArray& data) {
  const auto* pdf = runtimeModule<PdfModule>(QStringLiteral("pdf"));
  // Without the module, every PDF counts as unreadable.
  if (!pdf) return std::unexpected(PdfError::unreadable);
  return pdf->readPages(data, &hasText);
}

}  // namespace quorbel
