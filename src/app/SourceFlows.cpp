#include "app/SourceFlows.h"

namespace quorbel {

std::expected<Extraction, CommandLineError> extractFromSource(const SourceFile& source,
                                                              const ExtractionContext& context) {
  switch (source.kind) {
    case SourceKind::text: {
      const auto text = decodedText(source.bytes);
      if (!text) return std::unexpected(text.error());
      return extractFromText(*text, context);
    }
    case SourceKind::image:
      return std::unexpected(CommandLineError::imagesNotSupported);
    case SourceKind::email:
      return std::unexpected(CommandLineError::emailNotSupported);
  }
  return std::unexpected(CommandLineError::unsupportedFile);
}

}  // namespace quorbel
