#pragma once

#include <QList>
#include <QString>

namespace quorbel {

enum class NameKind { none, placeName, organizationName };

// One word token of a text; adjacent words of one name are a single token.
struct NameToken {
  QString text;         // exactly the characters of the text at start
  qsizetype start = 0;  // UTF-16 code units into the text
  NameKind kind = NameKind::none;

  bool operator==(const NameToken&) const = default;
};

// Finds place and organisation names. Never fails: problems give an empty list.
class NameTagging {
 public:
  virtual ~NameTagging() = default;
  virtual QList<NameToken> tagNames(const QString& text) = 0;
};

}  // namespace quorbel
