#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <utility>

namespace quorbel {

// Decodes every HTML character reference once, as a browser reads them in an
// attribute value: the named ones ("&eacute;", "&ndash;", the legacy names
// without their ";" unless a letter, digit or "=" follows, as in a link's
// query) and the numeric ones ("&#8217;", "&#x2019;", the C1 range read as
// Windows-1252, impossible code points as U+FFFD). What a decoded reference
// gives is never read again, so "&amp;lt;" becomes "&lt;".
QString decodeCharacterReferences(QStringView text);

// decodeCharacterReferences for a text that arrives in parts, so that neither
// the whole text nor its decoding is ever held: the decoded text goes out in
// pieces cut after white space, which no reference holds, so every reference
// is decoded whole, as in the whole text.
class CharacterReferenceDecoder {
 public:
  explicit CharacterReferenceDecoder(std::function<void(QStringView)> output) : output_(std::move(output)) {}

  void append(QStringView part);
  // Decodes what is left after the last white space.
  void finish();

 private:
  void decode(QStringView text);

  std::function<void(QStringView)> output_;
  QString pending_;  // the text after the last white space, not yet decoded
};

}  // namespace quorbel
