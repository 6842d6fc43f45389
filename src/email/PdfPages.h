#pragma once

#include "email/PdfError.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <expected>
#include <variant>

namespace quorbel {

// What one page of a PDF offers: the text of its text layer, or, for a page
// without one (a scan), its picture for text recognition.
using PdfPage = std::variant<QString, QImage>;

// Bounds for documents of any size: a ticket or a booking confirmation says
// what matters on its first pages.
inline constexpr int maximumPdfPagesRead = 20;
inline constexpr int maximumPdfPagesRendered = 4;
inline constexpr qsizetype maximumPdfTextLength = 200'000;
// Pages are rendered at 200 dots per inch, less when that would pass this
// many pixels on a side.
inline constexpr int longestRenderedSide = 3000;

// The pages of a PDF, up to the bounds above: the text of pages that have a
// text layer, the picture of the first pages that have none. Blank pages are
// left out.
std::expected<QList<PdfPage>, PdfError> readPdfPages(const QByteArray& data);

}  // namespace quorbel
