#pragma once

#include "analysis/DetectorMatch.h"
#include "core/IcuRegex.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorbel {

// Finds links: URLs with a scheme, "www." hosts and hosts of common top-level
// domains without one (as http links), and e-mail addresses (as mailto links). Punctuation after a link and a
// closing bracket that the link did not open stay outside it.
class LinkRecognizer {
 public:
  // Nothing when a pattern does not compile.
  static std::optional<LinkRecognizer> create();

  // Candidate matches in text order of each kind of link; they may overlap.
  QList<DetectorMatch> matches(const QString& text) const;

 private:
  LinkRecognizer(IcuRegex withScheme, IcuRegex withoutScheme, IcuRegex bareHost, IcuRegex mailAddress);

  IcuRegex withScheme_;
  IcuRegex withoutScheme_;
  IcuRegex bareHost_;
  IcuRegex mailAddress_;
};

}  // namespace quorbel
