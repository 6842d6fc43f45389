#pragma once

#include "core/DataDetecting.h"
#include "core/IcuRegex.h"

namespace quorbel {

// Stands in for the data detector where a test is about the parser alone:
// links with a scheme, mail addresses as mailto links.
class PatternLinkDetector final : public DataDetecting {
 public:
  DataDetectionResult detectDataItems(const QString& text, Instant) const override {
    DataDetectionResult result;
    static const auto pattern = IcuRegex::compile(QStringLiteral("[a-z]+://[^\\s<>\"]+|[\\w.]+@[\\w.]+"), true);
    for (const RegexMatch& match : pattern->matches(text)) {
      const QString link = match.text.contains(u"://") ? match.text : QStringLiteral("mailto:") + match.text;
      result.links.append(QUrl(link));
    }
    return result;
  }
};

}  // namespace quorbel
