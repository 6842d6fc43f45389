#pragma once

#include "coordination/Extraction.h"
#include "coordination/ExtractionRequest.h"
#include "core/EventDraft.h"
#include "core/OCRDocument.h"

#include <QImage>
#include <QString>

#include <optional>
#include <variant>

namespace quorbel {

// The picture of a text source: drawn by the interface, with the title above the text.
struct TextPreview {
  QString title;
  QString body;

  bool operator==(const TextPreview&) const = default;
};

// The picture of an e-mail: its subject, sender, date as written and body.
struct EmailPreview {
  QString subject;
  std::optional<QString> from;
  std::optional<QString> sentDate;
  QString body;

  bool operator==(const EmailPreview&) const = default;
};

// What the review window shows beside the draft: the image itself, or the
// picture the interface draws of a text or an e-mail.
using SourcePicture = std::variant<QImage, TextPreview, EmailPreview>;

// The picture of what was extracted from: the image itself, the e-mail as it
// was read, or the text (for a PDF, its text) under `textTitle`.
SourcePicture sourcePicture(const ExtractionSource& source, const Extraction& extraction, const QString& textTitle);

// Everything a review window opens with.
struct ReviewRequest {
  SourcePicture picture;
  OCRDocument document;
  EventDraft draft;

  bool operator==(const ReviewRequest&) const = default;
};

}  // namespace quorbel
