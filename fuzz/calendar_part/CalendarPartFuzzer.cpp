// Feeds arbitrary bytes to the calendar part reader and puts what it reads
// into a draft, as the e-mail flow does.
#include "email/CalendarPartReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const auto event = quorbel::readCalendarPart(bytes)) {
    quorbel::EventDraft draft = quorbel::blankDraft(QString(), QStringLiteral("UTC"));
    quorbel::applyStatedEvent(draft, *event);
  }
  return 0;
}
