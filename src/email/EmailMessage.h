#pragma once

#include "core/Instant.h"
#include "core/LinkDetecting.h"
#include "email/StatedEvent.h"

#include <QByteArray>
#include <QHash>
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
  QString bodyText;                 // what the sender wrote; of a forward, the forwarded message too
  QString quotedHistory;            // the earlier messages below a reply
  QList<QUrl> links;                // distinct http and https links, in order of first appearance
  // The words of HTML links ("Join meeting", "Unsubscribe"), by the link's
  // absolute string.
  QHash<QString, QString> linkTexts;
  QList<EmailImageAttachment> imageAttachments;
  QList<QByteArray> pdfAttachments;
  // Events the message states exactly: its calendar parts first, then the
  // event markup of its HTML, each in part order.
  QList<StatedEvent> statedEvents;

  // Multiparts and attached messages nested deeper than this are skipped: it
  // bounds the stack and the work on hostile input far above what mail
  // clients write.
  static constexpr int maximumNestingDepth = 100;

  // Reads raw message bytes leniently: never fails, malformed pieces give less
  // text. The fallback subject stands in when there is no Subject field.
  static EmailMessage parse(const QByteArray& data, const QString& fallbackSubject, const LinkDetecting& detector);

  // The subject without its leading "Re:", "Fw:" and "Fwd:" prefixes.
  QString cleanedSubject() const;

  // When the message was sent, from its Date header; nothing when the header
  // is missing or unreadable.
  std::optional<Instant> sentInstant() const;

  // Subject, sender, body, links the body does not show (with their words),
  // the texts recognised in the image attachments and read in the PDF
  // attachments (in attachment order) and the quoted history, as one text for
  // the extraction.
  QString eventSourceText(const QStringList& imageTexts, const QStringList& documentTexts = {}) const;

  // True when the cleaned subject makes a better title than this one: a
  // greeting, a sign-off, an invitation boiler-plate, an image file name.
  bool prefersSubject(const QString& title) const;

  bool operator==(const EmailMessage&) const = default;
};

}  // namespace quorbel
