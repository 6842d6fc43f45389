#include "email/EmailMessage.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "email/AnchorTexts.h"
#include "email/CalendarPartReader.h"
#include "email/CharacterReferences.h"
#include "email/EventMarkupReader.h"
#include "email/HeaderBlock.h"
#include "email/HeaderParameters.h"
#include "email/HtmlToText.h"
#include "email/LinkExtraction.h"
#include "email/MessageThread.h"
#include "email/MultipartSplitting.h"
#include "email/TextDecoding.h"
#include "email/TextSections.h"
#include "email/TransferDecoding.h"

#include <QDateTime>

#include <utility>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> field(const HeaderFields& fields, const QString& name) {
  const auto found = fields.constFind(name);
  if (found == fields.cend()) return std::nullopt;
  return *found;
}

// Every line end becomes one line feed: a line feed, a lone carriage return,
// or carriage returns before a line feed (a message whose line ends were
// converted twice ends each line with two).
QString withLineFeeds(QString text) {
  qsizetype kept = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype next = i;
    while (next < text.size() && text.at(next) == u'\r') ++next;
    if (next > i && next < text.size() && text.at(next) == u'\n') i = next;
    text[kept++] = text.at(i) == u'\r' ? u'\n' : text.at(i);
  }
  text.truncate(kept);
  return text;
}

// The texts and images of a message's parts, in document order.
struct MessageContent {
  QStringList plainTexts;
  QStringList convertedHtmlTexts;
  // The links of the HTML markup itself, found part by part so that the
  // markup is not held to the end.
  WebLinks rawHtmlLinks;
  QList<EmailImageAttachment> imageAttachments;
  QList<QByteArray> pdfAttachments;
  QList<StatedEvent> calendarEvents;
  QList<StatedEvent> markupEvents;
  QHash<QString, QString> linkTexts;

  // What an attached message holds besides its text.
  void adopt(MessageContent&& nested) {
    imageAttachments.append(std::move(nested.imageAttachments));
    pdfAttachments.append(std::move(nested.pdfAttachments));
    calendarEvents.append(std::move(nested.calendarEvents));
    markupEvents.append(std::move(nested.markupEvents));
    for (auto link = nested.linkTexts.cbegin(); link != nested.linkTexts.cend(); ++link) {
      if (!linkTexts.contains(link.key())) linkTexts.insert(link.key(), link.value());
    }
  }

  QString bodyText() const {
    return joinTrimmedNonEmpty(plainTexts.isEmpty() ? convertedHtmlTexts : plainTexts, u"\n\n");
  }
};

std::optional<QString> attachmentFilename(const HeaderFields& fields, const HeaderParameters& contentType) {
  const HeaderParameters disposition =
      parseHeaderParameters(field(fields, u"content-disposition"_s).value_or(QString()));
  if (const auto name = disposition.parameters.constFind(u"filename"_s); name != disposition.parameters.cend()) {
    return *name;
  }
  if (const auto name = contentType.parameters.constFind(u"name"_s); name != contentType.parameters.cend()) {
    return *name;
  }
  return decodeHeaderValue(field(fields, u"content-id"_s));
}

// "type/subtype" as RFC 2045 writes it; anything else is read as text/plain.
bool isMediaType(const QString& value) {
  static const std::optional<IcuRegex> mediaType =
      IcuRegex::compile(QStringLiteral("^[a-z0-9!#$&^_.+-]+/[a-z0-9!#$&^_.+-]+$"));
  return mediaType && mediaType->contains(value);
}

bool hasExtension(const std::optional<QString>& filename, QStringView extension) {
  return filename && filename->endsWith(extension, Qt::CaseInsensitive);
}

bool isCalendarPart(const QString& type, const std::optional<QString>& filename) {
  return type == u"text/calendar" || type == u"application/ics" ||
         (type == u"application/octet-stream" && hasExtension(filename, u".ics"));
}

bool isPdfPart(const QString& type, const std::optional<QString>& filename) {
  return type == u"application/pdf" || (type == u"application/octet-stream" && hasExtension(filename, u".pdf"));
}

// Attribute values escape "&" too: a link in an href has its references decoded.
// Scripts and styles are left out: a mail client never runs or shows them,
// and JSON-LD's "@context" is no link of the event. The markup is read part by
// part, never copied whole.
void addMarkupLinks(QStringView html, WebLinks& links, const LinkDetecting& detector) {
  WebLinkStream stream(links, detector);
  CharacterReferenceDecoder decoder([&](QStringView decoded) { stream.append(decoded); });
  forEachPartOutsideScriptsAndStyles(html, [&](QStringView part) { decoder.append(part); });
  decoder.finish();
  stream.finish();
}

struct MessageParts {
  HeaderFields fields;
  MessageContent content;
  QString bodyText;
};

// A whole message: its fields and the content of its parts. Without header
// fields the whole data is one plain text, neither trimmed nor unfolded.
MessageParts readMessage(QByteArrayView data, int depth, const LinkDetecting& detector);

// The body is a view into the message or into the part that holds it; a
// part whose line ends must be made CR LF is copied only while it is read.
void walkPart(const HeaderFields& fields, QByteArrayView body, int depth, MessageContent& content,
              const LinkDetecting& detector) {
  if (depth > EmailMessage::maximumNestingDepth) return;
  HeaderParameters contentType = parseHeaderParameters(field(fields, u"content-type"_s).value_or(u"text/plain"_s));
  if (!isMediaType(contentType.value)) contentType.value = u"text/plain"_s;
  const QString& type = contentType.value;
  if (type.startsWith(u"multipart/") && contentType.parameters.contains(u"boundary"_s)) {
    forEachMultipart(body, contentType.parameters.value(u"boundary"_s), [&](QByteArrayView part) {
      const HeaderBlock block = splitHeaderBlock(part);
      walkPart(block.fields, block.body, depth + 1, content, detector);
    });
    return;
  }
  const std::optional<QString> encoding = field(fields, u"content-transfer-encoding"_s).transform(lowercased);
  const std::optional<QByteArray> transferDecoded = transferDecode(body, encoding);
  const QByteArrayView decoded = transferDecoded ? QByteArrayView(*transferDecoded) : body;
  // What a part keeps must not point into the message.
  const auto ownBytes = [&] { return transferDecoded ? *transferDecoded : body.toByteArray(); };
  const QString charset = contentType.parameters.value(u"charset"_s, u"utf-8"_s);
  if (type == u"text/plain") {
    const QString text = trimmed(withLineFeeds(decodeText(decoded, charset)));
    if (!text.isEmpty()) content.plainTexts.append(text);
  } else if (type == u"text/html") {
    QString html = decodeText(decoded, charset);
    addMarkupLinks(html, content.rawHtmlLinks, detector);
    if (auto event = readEventMarkup(html)) content.markupEvents.append(std::move(*event));
    const QHash<QString, QString> words = anchorTexts(html);
    for (auto link = words.cbegin(); link != words.cend(); ++link) {
      if (!content.linkTexts.contains(link.key())) content.linkTexts.insert(link.key(), link.value());
    }
    // Last, so that the markup is not held beside the text made of it.
    const QString text = htmlToText(std::move(html));
    if (!text.isEmpty()) content.convertedHtmlTexts.append(text);
  } else if (type.startsWith(u"image/")) {
    if (!decoded.isEmpty())
      content.imageAttachments.append({attachmentFilename(fields, contentType), type, ownBytes()});
  } else if (isCalendarPart(type, attachmentFilename(fields, contentType))) {
    if (auto event = readCalendarPart(decodeText(decoded, charset).toUtf8())) {
      content.calendarEvents.append(std::move(*event));
    }
  } else if (isPdfPart(type, attachmentFilename(fields, contentType))) {
    if (!decoded.isEmpty()) content.pdfAttachments.append(ownBytes());
  } else if (type == u"message/rfc822") {
    // An attached message reads like a forwarded one: its subject, then its body.
    MessageParts nested = readMessage(decoded, depth + 1, detector);
    const QString subject = decodeHeaderValue(field(nested.fields, u"subject"_s)).value_or(QString());
    const QString text = joinTrimmedNonEmpty({subject, nested.bodyText}, u"\n\n");
    if (!text.isEmpty()) content.plainTexts.append(text);
    content.adopt(std::move(nested.content));
  }
}

MessageParts readMessage(QByteArrayView data, int depth, const LinkDetecting& detector) {
  HeaderBounds header = findHeaderBlock(data);
  MessageParts message{std::move(header.fields), {}, {}};
  if (message.fields.isEmpty()) {
    message.bodyText = decodeText(data, u"utf-8"_s);
  } else {
    walkPart(message.fields, data.sliced(header.bodyStart), depth, message.content, detector);
    message.bodyText = message.content.bodyText();
  }
  return message;
}

}  // namespace

EmailMessage EmailMessage::parse(const QByteArray& data, const QString& fallbackSubject,
                                 const LinkDetecting& detector) {
  MessageParts read = readMessage(data, 0, detector);
  MessageContent& content = read.content;
  // Links that only the HTML markup holds are found as well, after those of the texts.
  WebLinks links;
  links.addFoundIn(read.bodyText, detector);
  for (const QString& text : content.convertedHtmlTexts) links.addFoundIn(text, detector);
  links.add(content.rawHtmlLinks.links());
  EmailMessage message;
  message.subject = decodeHeaderValue(field(read.fields, u"subject"_s)).value_or(fallbackSubject);
  message.from = decodeHeaderValue(field(read.fields, u"from"_s));
  message.sentDate = decodeHeaderValue(field(read.fields, u"date"_s));
  MessageThread thread = splitMessageThread(read.bodyText, message.subject);
  message.bodyText = std::move(thread.ownText);
  message.quotedHistory = std::move(thread.quotedHistory);
  message.links = links.links();
  message.linkTexts = std::move(content.linkTexts);
  message.imageAttachments = std::move(content.imageAttachments);
  message.pdfAttachments = std::move(content.pdfAttachments);
  message.statedEvents = std::move(content.calendarEvents) + std::move(content.markupEvents);
  // An invitation that is only a calendar part tells its text in the description.
  if (trimmed(message.bodyText).isEmpty() && !message.statedEvents.isEmpty()) {
    message.bodyText = trimmed(withLineFeeds(message.statedEvents.first().description));
  }
  return message;
}

std::optional<Instant> EmailMessage::sentInstant() const {
  if (!sentDate) return std::nullopt;
  // Comments such as "(EST)" and "(UTC)" are not part of the date.
  static const std::optional<IcuRegex> comment = IcuRegex::compile(QStringLiteral("\\([^()]*\\)"));
  const QString text = comment ? comment->replaceAll(*sentDate, QString()) : *sentDate;
  const QDateTime sent = QDateTime::fromString(text.simplified(), Qt::RFC2822Date);
  if (!sent.isValid()) return std::nullopt;
  return static_cast<Instant>(sent.toSecsSinceEpoch());
}

}  // namespace quorbel
