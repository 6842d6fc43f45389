#include "app/SourceFlows.h"

#include "coordination/ImageExtraction.h"
#include "input/ImageLoader.h"
#include "input/OCRService.h"

namespace quorbel {

std::expected<Extraction, CommandLineError> extractFromSource(const SourceFile& source,
                                                              const ExtractionContext& context) {
  switch (source.kind) {
    case SourceKind::text: {
      const auto text = decodedText(source.bytes);
      if (!text) return std::unexpected(text.error());
      return extractFromText(*text, context);
    }
    case SourceKind::image: {
      const std::optional<QImage> image = imageFromData(source.bytes);
      if (!image) return std::unexpected(CommandLineError::undecodableImage);
      return extractFromRecognition(OCRService().recognizeText(*image).result(), context);
    }
    case SourceKind::email:
      return std::unexpected(CommandLineError::emailNotSupported);
  }
  return std::unexpected(CommandLineError::unsupportedFile);
}

}  // namespace quorbel
