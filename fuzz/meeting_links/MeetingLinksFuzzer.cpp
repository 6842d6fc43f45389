// Feeds arbitrary text to the meeting-link rules that read outside input
// without the network: candidate choice over the text's links, and the same
// input taken as one link to unwrap.
#include "analysis/DataDetector.h"
#include "core/EventLinkSelection.h"
#include "links/MeetingLinkRules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorbel;
  static const DataDetector detector;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const QUrl& candidate : meetingLinkCandidates(blankDraft(QString(), QStringLiteral("UTC")), text, detector, 5)) {
    embeddedMeetingLink(candidate);
    isShortenedLink(candidate);
  }
  const QUrl link(text);
  if (const std::optional<QUrl> inner = embeddedMeetingLink(link)) isKnownMeetingLink(*inner);
  return 0;
}
