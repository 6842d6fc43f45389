#pragma once

#include "analysis/DetectorMatch.h"
#include "core/IcuRegex.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace quorbel {

// A house number and street, in ICU syntax: "250 Franklin St", "1 Broadway".
const QString& streetPattern();

// Finds postal addresses: a street line followed, on the same or the next
// line, by the place with its region and postal code. "1600 Example Parkway,
// Mountain View, CA 94043", "221B Baker Street, London NW1 6XE", "Unter den
// Linden 77, 10117 Berlin", "12 rue de Rivoli, 75001 Paris".
class AddressRecognizer {
 public:
  // Nothing when a pattern does not compile.
  static std::optional<AddressRecognizer> create();

  // Candidate matches in text order of each way of writing an address; they may overlap.
  QList<DetectorMatch> matches(const QString& text) const;

 private:
  explicit AddressRecognizer(std::vector<IcuRegex> patterns);

  std::vector<IcuRegex> patterns_;
};

}  // namespace quorbel
