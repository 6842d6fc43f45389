/*
 * Turns one read source into an extraction by the flow of its kind. Text is decoded and analysed
 * directly, and an image is decoded and passed through text recognition. E-mails and PDF documents
 * go to their own flows, with a recognizer for what they carry as pictures. Every failure comes
 * back as a problem that names the source.
 */
#include "app/SourceFlows.h"

#include "coordination/EmailExtraction.h"
#include "coordination/ImageExtraction.h"
#include "input/ImageLoader.h"
#include "input/OCRService.h"

namespace quorbel {

std::expected<Extraction, CommandLineProblem> extractFromSource(const SourceFile& source,
                                                                const ExtractionContext& context) {
  switch (source.kind) {
    case SourceKind::text: {
      const auto text = decodedText(source.bytes);
      if (!text) return std::unexpected(CommandLineProblem{source.name, text.error()});
      return extractFromText(*text, context);
    }
    case SourceKind::image: {
      const auto image = imageFromData(source.bytes);
      // An image over the size limit is reported with its dimensions, such as "4000 × 3000
      // pixels"; any other decoding failure becomes undecodableImage below.
      if (const auto* tooLarge = image ? nullptr : std::get_if<ImageTooLarge>(&image.error())) {
        const QString size =
            QStringLiteral("%1 × %2 pixels").arg(tooLarge->pixels.width()).arg(tooLarge->pixels.height());
        return std::unexpected(CommandLineProblem{source.name, CommandLineError::imageTooLarge, size});
      }
      if (!image) return std::unexpected(CommandLineProblem{source.name, CommandLineError::undecodableImage});
      return extractFromRecognition(OCRService().recognizeText(*image).result(), context);
    }
    case SourceKind::email: {
      OCRService recognizer;
      return extractFromEmail(parseEmailFile(source.bytes, source.name), recognizer, context);
    }
    case SourceKind::document: {
      OCRService recognizer;
      // A PDF flow's own error is described in words and reported as unreadableDocument under the
      // source's name.
      auto extraction = extractFromPdf(source.bytes, recognizer, context);
      if (!extraction) {
        return std::unexpected(
            CommandLineProblem{source.name, CommandLineError::unreadableDocument, description(extraction.error())});
      }
      return std::move(*extraction);
    }
  }
  // Reached only for a kind value outside the enumerators handled above.
  return std::unexpected(CommandLineProblem{source.name, CommandLineError::unsupportedFile});
}

}  // namespace quorbel
