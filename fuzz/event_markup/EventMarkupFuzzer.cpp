// Feeds arbitrary text to the event markup reader, to the link words of HTML
// and to the character reference decoder, which all scan hostile HTML. It
// stops when the decoder fed in parts disagrees with the decoding of the whole.
#include "email/AnchorTexts.h"
#include "email/CharacterReferences.h"
#include "email/EventMarkupReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Parts of 1 to 256 characters, as the first byte says.
void expectSameDecodingInParts(const QString& text, qsizetype partLength) {
  QString joined;
  quorbel::CharacterReferenceDecoder decoder([&](QStringView piece) { joined += piece; });
  for (qsizetype at = 0; at < text.size(); at += partLength) {
    decoder.append(QStringView(text).sliced(at, std::min(partLength, text.size() - at)));
  }
  decoder.finish();
  if (joined == quorbel::decodeCharacterReferences(text)) return;
  std::fprintf(stderr, "decoding in parts of %lld differs on: %s\n", static_cast<long long>(partLength),
               qPrintable(text));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString html = QString::fromUtf8(bytes);
  if (const auto event = quorbel::readEventMarkup(html)) {
    quorbel::EventDraft draft = quorbel::blankDraft(QString(), QStringLiteral("UTC"));
    quorbel::applyStatedEvent(draft, *event);
  }
  quorbel::anchorTexts(html);
  if (size > 0) expectSameDecodingInParts(html, qsizetype(data[0]) + 1);
  // The same bytes as a JSON-LD value of their own.
  quorbel::eventFromStructuredData(QJsonDocument::fromJson(bytes).object());
  return 0;
}
