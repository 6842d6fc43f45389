#pragma once

#include "core/Instant.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <variant>

namespace quorbel {

// Selected text, a text file or standard input, already decoded.
struct TextSource {
  QString text;

  bool operator==(const TextSource&) const = default;
};

// A message file's bytes; the file's name stands in for a missing subject.
struct EmailSource {
  QByteArray bytes;
  QString fileName;

  bool operator==(const EmailSource&) const = default;
};

// A screenshot or picture; a null image gives the "OCR failed" draft.
struct ImageSource {
  QImage image;

  bool operator==(const ImageSource&) const = default;
};

// A PDF, such as a ticket: its text layer, and the recognised text of pages
// that have none.
struct DocumentSource {
  QByteArray bytes;

  bool operator==(const DocumentSource&) const = default;
};

using ExtractionSource = std::variant<TextSource, EmailSource, ImageSource, DocumentSource>;

// One thing to extract an event from, with what relative dates are read
// against: the reference instant and the IANA zone of the person asking.
struct ExtractionRequest {
  ExtractionSource source;
  Instant referenceDate = 0;
  QString timeZoneIdentifier;
  // False: no network; links stay as the source gives them.
  bool resolveMeetingLinks = true;

  bool operator==(const ExtractionRequest&) const = default;
};

}  // namespace quorbel
