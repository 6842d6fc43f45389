/*
 * Reads a PDF's pages through poppler as this runtime module's single entry point. Each page up to
 * the page limit gives its text layer when the caller's hasText accepts that text. Otherwise it is
 * rendered to an image, while the render budget lasts. Reading stops once the collected text
 * reaches the length limit. Poppler's diagnostics are muted once per process before the first
 * document is loaded.
 */
#include "core/RuntimeModule.h"
#include "email/pdf/PdfModule.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

namespace quorbel {

namespace {

constexpr double renderedDotsPerInch = 200;
constexpr double pointsPerInch = 72;

void ignorePopplerMessage(const std::string&, void*) {}

// Damaged files make poppler report every repair on the standard error stream.
void silencePoppler() {
  static std::once_flag once;
  // call_once makes the handler install happen a single time, even when several threads read
  // documents at once.
  std::call_once(once, [] { poppler::set_debug_error_function(ignorePopplerMessage, nullptr); });
}

QString pageText(const poppler::page& page) {
  const poppler::byte_array utf8 = page.text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QImage pageImage(const poppler::page& page) {
  const poppler::rectf box = page.page_rect();
  const double longestSide = std::max(box.width(), box.height()) / pointsPerInch;
  // Written as a negation so that a NaN side, as well as zero or negative ones, gives an empty
  // image.
  if (!(longestSide > 0)) return {};
  // The resolution is capped both at 200 dots per inch and by what keeps the page's longest side
  // at longestRenderedSide pixels.
  const double resolution = std::min(renderedDotsPerInch, longestRenderedSide / longestSide);
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing);
  renderer.set_image_format(poppler::image::format_argb32);
  const poppler::image image = renderer.render_page(&page, resolution, resolution);
  if (!image.is_valid() || image.width() <= 0 || image.height() <= 0) return {};
  // The renderer owns its buffer; the copy outlives it.
  return QImage(reinterpret_cast<const uchar*>(image.const_data()), image.width(), image.height(),
                image.bytes_per_row(), QImage::Format_ARGB32)
      .copy();
}

std::expected<QList<PdfPage>, PdfError> readPages(const QByteArray& data, bool (*hasText)(const QString& text)) {
  silencePoppler();
  const std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(
      data.constData(), static_cast<int>(std::min<qsizetype>(data.size(), INT_MAX))));
  if (!document) return std::unexpected(PdfError::unreadable);
  // A document that needs a password is refused before any page is touched.
  if (document->is_locked()) return std::unexpected(PdfError::encrypted);
  QList<PdfPage> pages;
  qsizetype textLength = 0;
  int rendered = 0;
  const int pageCount = std::min(document->pages(), maximumPdfPagesRead);
  // The text limit is checked before each page, so the last page read may take the total past it.
  for (int index = 0; index < pageCount && textLength < maximumPdfTextLength; ++index) {
    const std::unique_ptr<poppler::page> page(document->create_page(index));
    if (!page) continue;
    const QString text = pageText(*page);
    if (hasText(text)) {
      textLength += text.size();
      pages.append(text);
    } else if (rendered < maximumPdfPagesRendered) {
      ++rendered;
      if (QImage image = pageImage(*page); !image.isNull()) pages.append(std::move(image));
    }
  }
  return pages;
}

// The function table the runtime loader receives through the entry macro below.
constexpr PdfModule entry{&readPages};

}  // namespace

}  // namespace quorbel

QUORBEL_RUNTIME_MODULE_ENTRY(quorbel::entry)
