#include "email/EmailMessage.h"

#include "core/TextRules.h"
#include "email/HeaderBlock.h"
#include "email/HeaderParameters.h"
#include "email/HtmlToText.h"
#include "email/LinkExtraction.h"
#include "email/MultipartSplitting.h"
#include "email/TextDecoding.h"
#include "email/TextSections.h"
#include "email/TransferDecoding.h"

#include <utility>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> field(const HeaderFields& fields, const QString& name) {
  const auto found = fields.constFind(name);
  if (found == fields.cend()) return std::nullopt;
  return *found;
}

QString withLineFeeds(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The texts and images of a message's parts, in document order.
struct MessageContent {
  QStringList plainTexts;
  QStringList convertedHtmlTexts;
  QStringList rawHtmlTexts;
  QList<EmailImageAttachment> imageAttachments;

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

struct MessageParts {
  HeaderFields fields;
  MessageContent content;
  QString bodyText;
};

// A whole message: its fields and the content of its parts. Without header
// fields the whole data is one plain text, neither trimmed nor unfolded.
MessageParts readMessage(const QByteArray& data, int depth);

// The body moves in and is released once split, so nested parts do not hold
// their ancestors' copies.
void walkPart(const HeaderFields& fields, QByteArray body, int depth, MessageContent& content) {
  if (depth > EmailMessage::maximumNestingDepth) return;
  const HeaderParameters contentType =
      parseHeaderParameters(field(fields, u"content-type"_s).value_or(u"text/plain"_s));
  const QString& type = contentType.value;
  if (type.startsWith(u"multipart/") && contentType.parameters.contains(u"boundary"_s)) {
    QList<QByteArray> parts = splitMultipart(body, contentType.parameters.value(u"boundary"_s));
    body = QByteArray();
    for (QByteArray& part : parts) {
      HeaderBlock block = splitHeaderBlock(std::exchange(part, QByteArray()));
      walkPart(block.fields, std::move(block.body), depth + 1, content);
    }
    return;
  }
  const std::optional<QString> encoding = field(fields, u"content-transfer-encoding"_s).transform(lowercased);
  const QByteArray decoded = transferDecode(std::exchange(body, QByteArray()), encoding);
  const QString charset = contentType.parameters.value(u"charset"_s, u"utf-8"_s);
  if (type == u"text/plain") {
    const QString text = trimmed(withLineFeeds(decodeText(decoded, charset)));
    if (!text.isEmpty()) content.plainTexts.append(text);
  } else if (type == u"text/html") {
    const QString html = decodeText(decoded, charset);
    const QString text = htmlToText(html);
    if (!text.isEmpty()) content.convertedHtmlTexts.append(text);
    // Attribute values escape "&" too: a link in an href has its references decoded.
    content.rawHtmlTexts.append(decodeCharacterReferences(html));
  } else if (type.startsWith(u"image/")) {
    if (!decoded.isEmpty()) content.imageAttachments.append({attachmentFilename(fields, contentType), type, decoded});
  } else if (type == u"message/rfc822") {
    // Only the body text and the images of an attached message are used.
    MessageParts nested = readMessage(decoded, depth + 1);
    if (!nested.bodyText.isEmpty()) content.plainTexts.append(nested.bodyText);
    content.imageAttachments.append(std::move(nested.content.imageAttachments));
  }
}

MessageParts readMessage(const QByteArray& data, int depth) {
  HeaderBlock block = splitHeaderBlock(data);
  MessageParts message{std::move(block.fields), {}, {}};
  if (message.fields.isEmpty()) {
    message.bodyText = decodeText(data, u"utf-8"_s);
  } else {
    walkPart(message.fields, std::move(block.body), depth, message.content);
    message.bodyText = message.content.bodyText();
  }
  return message;
}

}  // namespace

EmailMessage EmailMessage::parse(const QByteArray& data, const QString& fallbackSubject,
                                 const LinkDetecting& detector) {
  MessageParts read = readMessage(data, 0);
  const MessageContent& content = read.content;
  // Links that only the HTML markup holds are found as well.
  const QString linkText = (QStringList{read.bodyText} + content.convertedHtmlTexts + content.rawHtmlTexts).join(u'\n');
  return {decodeHeaderValue(field(read.fields, u"subject"_s)).value_or(fallbackSubject),
          decodeHeaderValue(field(read.fields, u"from"_s)),
          decodeHeaderValue(field(read.fields, u"date"_s)),
          read.bodyText,
          extractWebLinks(linkText, detector),
          std::move(read.content.imageAttachments)};
}

}  // namespace quorbel
