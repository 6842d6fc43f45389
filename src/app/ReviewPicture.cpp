/*
 * Turns a source picture into the image a review window shows. Images pass through unchanged,
 * while text and e-mail are drawn as pages at 720 by 360.
 */
#include "app/ReviewPicture.h"

#include "app/SourcePreviewRenderer.h"

namespace quorbel {

namespace {

constexpr QSize previewSize(720, 360);

}  // namespace

QImage reviewPicture(const SourcePicture& picture) {
  return std::visit(
      [](const auto& source) -> QImage {
        using Source = std::decay_t<decltype(source)>;
        if constexpr (std::is_same_v<Source, QImage>) {
          return source;
        } else if constexpr (std::is_same_v<Source, TextPreview>) {
          return renderTextPreview(source.title, std::nullopt, source.body, previewSize);
        } else {
          return renderEmailPreview(source.subject, source.from, source.sentDate, source.body, previewSize);
        }
      },
      picture);
}

}  // namespace quorbel
