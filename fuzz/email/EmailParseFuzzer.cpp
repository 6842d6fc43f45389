// Feeds arbitrary bytes to the message parser and the event-source operations.
// Besides crashes and sanitizer reports, it stops when a hand-scanned HTML step
// disagrees with the regular expression it stands for.
#include "analysis/DataDetector.h"
#include "core/IcuRegex.h"
#include "email/EmailMessage.h"
#include "email/HtmlToText.h"
#include "email/TextDecoding.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace quorbel;

// Backtracking regular expressions are only affordable on short texts.
constexpr qsizetype longestComparedText = 1024;

void expectSameAsPattern(const QString& scanned, const IcuRegex& pattern, const QString& replacement,
                         const QString& input) {
  if (scanned == pattern.replaceAll(input, replacement)) return;
  std::fprintf(stderr, "hand-scanned HTML step differs from its pattern on: %s\n", qPrintable(input));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const DataDetector detector;
  static const std::optional<IcuRegex> scripts =
      IcuRegex::compile(QStringLiteral("(?is)<(script|style)[^>]*>.*?</\\1>"));
  static const std::optional<IcuRegex> tags = IcuRegex::compile(QStringLiteral("(?s)<[^>]+>"));

  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const EmailMessage message = EmailMessage::parse(bytes, QStringLiteral("fuzz"), detector);
  message.eventSourceText({message.subject});
  message.prefersSubject(message.bodyText.left(200));

  const QString text = decodeUtf8OrLatin1(bytes);
  if (text.size() <= longestComparedText) {
    expectSameAsPattern(removeScriptsAndStyles(text), *scripts, QString(), text);
    expectSameAsPattern(replaceTagsBySpaces(text), *tags, QStringLiteral(" "), text);
  }
  return 0;
}
