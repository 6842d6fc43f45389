#include "analysis/SenderLines.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"

#include <algorithm>

namespace quorbel {

namespace {

// A signature is the signer's name, role, company, address and telephone,
// each short: a sentence after them is a forwarded message's.
constexpr qsizetype signatureLines = 4;
constexpr qsizetype maximumSignatureLineWords = 12;
// A footer's mark at the end of a long text message ("Reply STOP to
// unsubscribe") closes the message, not a footer of the sender's address.
constexpr qsizetype maximumFooterWords = 16;
constexpr qsizetype maximumSignOffWords = 3;
// "Thanks!" opening a chat thanks for something before it; a signature closes a message.
constexpr qsizetype minimumLinesBeforeSignOff = 2;

// "Thanks,", "Thank you!", "Best regards", "Mit freundlichen Grüßen": a
// closing alone on its line.
bool isSignOff(const QString& line) {
  static const IcuRegex signOff = *IcuRegex::compile(QString::fromUtf8(
      R"((?i)^(?:with\s+)?(?:thanks|many thanks|thank you|best|best regards|kind regards|warm regards|regards|)"
      R"(cheers|sincerely|yours(?:\s+sincerely|\s+truly)?|all the best|best wishes|talk soon|see you soon|)"
      R"(à bientôt|à très vite|bien à vous|cordialement|bien cordialement|au plaisir|amitiés|)"
      R"(mit freundlichen grü(?:ß|ss)en|viele grü(?:ß|ss)e|liebe grü(?:ß|ss)e|herzliche grü(?:ß|ss)e|beste grü(?:ß|ss)e|)"
      R"(saludos|un saludo|atentamente|cordiali saluti)[\s,.!]*$)"));
  return wordCount(line) <= maximumSignOffWords && signOff.contains(line);
}

// "Unsubscribe", "Manage preferences", "© 2026 Cloudline Inc.": a mailing's footer.
bool isFooter(const QString& line) {
  static const QStringList marks{"unsubscribe",         "manage preferences",     "manage your preferences", "©",
                                 "all rights reserved", "you are receiving this", "you received this"};
  return wordCount(line) <= maximumFooterWords && containsAnyOf(lowercased(line), marks);
}

}  // namespace

SenderLines senderLines(const QStringList& lines) {
  SenderLines parted;
  qsizetype signatureLeft = 0;
  for (const QString& line : lines) {
    if (isFooter(line)) continue;
    if (signatureLeft > 0 && wordCount(line) <= maximumSignatureLineWords) {
      parted.signature.append(line);
      --signatureLeft;
      continue;
    }
    signatureLeft = 0;
    if (parted.event.size() >= minimumLinesBeforeSignOff && isSignOff(line)) signatureLeft = signatureLines;
    parted.event.append(line);
  }
  return parted;
}

QStringList addressesOnEventLines(const QStringList& addresses, const QStringList& lines,
                                  const QStringList& eventLines) {
  QStringList kept;
  for (const QString& address : addresses) {
    const QString start = trimmed(splitAtEachNewline(address).value(0));
    const auto holds = [&](const QString& line) { return line.contains(start); };
    if (start.isEmpty() || std::ranges::any_of(eventLines, holds) || std::ranges::none_of(lines, holds)) {
      kept.append(address);
    }
  }
  return kept;
}

}  // namespace quorbel
