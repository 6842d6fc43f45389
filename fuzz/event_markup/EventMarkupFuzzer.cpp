// Feeds arbitrary text to the event markup reader, to the link words of HTML
// and to the character reference decoder, which all scan hostile HTML.
#include "email/AnchorTexts.h"
#include "email/CharacterReferences.h"
#include "email/EventMarkupReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString html = QString::fromUtf8(bytes);
  if (const auto event = quorbel::readEventMarkup(html)) {
    quorbel::EventDraft draft = quorbel::blankDraft(QString(), QStringLiteral("UTC"));
    quorbel::applyStatedEvent(draft, *event);
  }
  quorbel::anchorTexts(html);
  quorbel::decodeCharacterReferences(html);
  // The same bytes as a JSON-LD value of their own.
  quorbel::eventFromStructuredData(QJsonDocument::fromJson(bytes).object());
  return 0;
}
