/*
 * Merges the candidates of three shared recognisers, for links, dates and addresses, into one list
 * without overlaps. It then sorts the kept matches into result lists by kind. The recognisers are
 * compiled once, on first use. When any of them failed, or the calendar for the reference date and
 * zone cannot be made, detection returns an empty result.
 */
#include "analysis/DataDetector.h"

#include "analysis/AddressRecognizer.h"
#include "analysis/DateRecognizer.h"
#include "analysis/LinkRecognizer.h"
#include "analysis/LocalCalendar.h"
#include "analysis/PatternLinks.h"
#include "core/TextRules.h"

#include <algorithm>

namespace quorbel {

namespace {

// Where two candidates overlap, the one that starts first wins, then the
// longer one, then links before dates before addresses.
QList<DetectorMatch> nonOverlapping(QList<DetectorMatch> candidates) {
  const auto rank = [](const DetectorMatch& match) { return match.link ? 0 : match.date ? 1 : 2; };
  // Stable, so candidates equal in start, length and kind keep the order in which the lists were
  // joined.
  std::stable_sort(candidates.begin(), candidates.end(), [&](const DetectorMatch& a, const DetectorMatch& b) {
    if (a.start != b.start) return a.start < b.start;
    if (a.length != b.length) return a.length > b.length;
    return rank(a) < rank(b);
  });
  QList<DetectorMatch> kept;
  qsizetype coveredUntil = 0;
  for (const DetectorMatch& candidate : candidates) {
    // Greedy: with a link over [0,10), a date at [5,8) is skipped, while an address at [10,20) is
    // kept, since coverage ends at 10.
    if (candidate.length == 0 || candidate.start < coveredUntil) continue;
    kept.append(candidate);
    coveredUntil = candidate.end();
  }
  return kept;
}

// Compiling the patterns costs far more than a scan, so it happens once; a
// compiled pattern serves any number of threads.
const std::optional<LinkRecognizer>& sharedLinkRecognizer() {
  // C++ runs this initialisation once, even when threads race for it.
  static const std::optional<LinkRecognizer> links = LinkRecognizer::create();
  return links;
}

const std::optional<DateRecognizer>& sharedDateRecognizer() {
  static const std::optional<DateRecognizer> dates = DateRecognizer::create();
  return dates;
}

const std::optional<AddressRecognizer>& sharedAddressRecognizer() {
  static const std::optional<AddressRecognizer> addresses = AddressRecognizer::create();
  return addresses;
}

}  // namespace

DataDetectionResult DataDetector::detectDataItems(const QString& text, Instant referenceDate,
                                                  const QString& timeZoneIdentifier) const {
  const std::optional<LinkRecognizer>& links = sharedLinkRecognizer();
  const std::optional<DateRecognizer>& dates = sharedDateRecognizer();
  const std::optional<AddressRecognizer>& addresses = sharedAddressRecognizer();
  const std::optional<LocalCalendar> calendar = LocalCalendar::create(referenceDate, timeZoneIdentifier);
  if (!calendar || !links || !dates || !addresses) return {};

  const QList<DetectorMatch> matches =
      nonOverlapping(links->matches(text) + dates->matches(text, *calendar) + addresses->matches(text));
  DataDetectionResult result;
  for (const DetectorMatch& match : matches) {
    const QString matchedText = text.mid(match.start, match.length);
    // The three tests are independent, so a match carrying several kinds feeds each of its lists.
    if (match.date) result.dates.append({matchedText, *match.date, match.duration});
    if (match.isAddress && !matchedText.isEmpty()) result.addresses.append(trimmed(matchedText));
    if (match.link) result.links.append(*match.link);
  }
  // Receives the links found so far and returns the list that replaces them.
  result.links = appendPatternLinks(text, result.links);
  return result;
}

QList<QUrl> DataDetector::detectLinks(const QString& text) const {
  const std::optional<LinkRecognizer>& links = sharedLinkRecognizer();
  if (!links) return {};
  QList<QUrl> found;
  // Only link matches take part here, so overlaps are settled by start and length alone.
  for (const DetectorMatch& match : nonOverlapping(links->matches(text))) found.append(*match.link);
  return found;
}

void DataDetector::compilePatterns() {
  // The results are discarded; the calls only force the statics to be built.
  sharedLinkRecognizer();
  sharedDateRecognizer();
  sharedAddressRecognizer();
}

}  // namespace quorbel
