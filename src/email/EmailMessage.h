#pragma once

#include "core/LinkDetecting.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorbel {

struct EmailImageAttachment {
  std::optional<QString> filename;
  QString mimeType;  // lower case, such as "image/png"
  QByteArray data;   // after transfer decoding; never empty

  bool operator==(const EmailImageAttachment&) const = default;
};

// An Internet mail message reduced to what an event can be made of.
struct EmailMessage {
  QString subject;
  std::optional<QString> from;      // as written: display name and address together
  std::optional<QString> sentDate;  // as written, not read as a date
  QString bodyText;
  QList<QUrl> links;  // distinct http and https links, in order of first appearance
  QList<EmailImageAttachment> imageAttachments;

  // Multiparts and attached messages nested deeper than this are skipped: it
  // bounds the stack and the work on hostile input far above what mail
  // clients write.
  static constexpr int maximumNestingDepth = 100;

  // Reads raw message bytes leniently: never fails, malformed pieces give less
  // text. The fallback subject stands in when there is no Subject field.
  static EmailMessage parse(const QByteArray& data, const QString& fallbackSubject, const LinkDetecting& detector);

  // The subject without its leading "Re:", "Fw:" and "Fwd:" prefixes.
  QString cleanedSubject() const;

  // Subject, sender, body, links the body does not show and the texts
  // recognised in the image attachments (in attachment order), as one text for
  // the extraction.
  QString eventSourceText(const QStringList& imageTexts) const;

  // True when the cleaned subject makes a better title than this one: a
  // greeting, a sign-off, an invitation boiler-plate, an image file name.
  bool prefersSubject(const QString& title) const;

  bool operator==(const EmailMessage&) const = default;
};

}  // namespace quorbel
