// The operations that turn a parsed message into event source text and decide
// on its title.
#include "core/EventDraft.h"
#include "core/LinkText.h"
#include "core/TextRules.h"
#include "email/EmailMessage.h"
#include "email/TextSections.h"

#include <algorithm>
#include <array>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// Compared with the lowercased subject, so "RE:" and "Fwd:" match in any case; the colon must
// follow directly.
constexpr std::array<QStringView, 3> replyAndForwardPrefixes{u"re:", u"fw:", u"fwd:"};
// The trailing spaces keep words such as "hiking" or "dearest" from counting as greetings.
constexpr std::array<QStringView, 6> greetings{u"hi ",          u"hello ",         u"dear ",
                                               u"good morning", u"good afternoon", u"good evening"};
const QStringList imageFileExtensions{u".png"_s, u".jpg"_s, u".jpeg"_s, u".gif"_s, u".tiff"_s, u".heic"_s};

bool startsWithAny(const QString& text, const auto& prefixes) {
  return std::ranges::any_of(prefixes, [&](QStringView prefix) { return text.startsWith(prefix); });
}

bool endsWithAny(const QString& text, const auto& suffixes) {
  return std::ranges::any_of(suffixes, [&](QStringView suffix) { return text.endsWith(suffix); });
}

// Mail clients show inline images by their file names, such as "[image001.png]".
bool looksLikeImageName(const QString& text) {
  const QString name = trimmed(text);
  const QString lower = lowercased(name);
  // A bracketed name needs an extension anywhere inside, as in "[image001.png]"; otherwise the
  // name must end in one, as "Photo.JPG" does once lowercased.
  if (name.startsWith(u'[') && name.endsWith(u']') && containsAnyOf(lower, imageFileExtensions)) return true;
  return endsWithAny(lower, imageFileExtensions);
}

}  // namespace

// Strips one prefix per round until none is left: "RE: Fwd: Lunch" becomes "Fwd: Lunch", then
// "Lunch". An empty subject stays empty.
QString EmailMessage::cleanedSubject() const {
  QString text = trimmed(subject);
  for (;;) {
    const QString lower = lowercased(text);
    const auto prefix = std::ranges::find_if(replyAndForwardPrefixes,
                                             [&](QStringView candidate) { return lower.startsWith(candidate); });
    if (prefix == replyAndForwardPrefixes.end()) return text;
    text = trimmed(text.sliced(prefix->size()));
  }
}

QString EmailMessage::eventSourceText(const QStringList& imageTexts, const QStringList& documentTexts) const {
  QStringList sections;
  if (const QString subjectText = cleanedSubject(); !subjectText.isEmpty()) sections.append(subjectText);
  if (from && !trimmed(*from).isEmpty()) sections.append(QStringLiteral("From: ") + *from);
  if (!trimmed(bodyText).isEmpty()) sections.append(bodyText);
  // Lowercased so that a link counts as shown when the text holds it in any case, and a shown link
  // is not repeated.
  const QString shownText = lowercased(sections.join(u'\n'));
  QStringList unshownLinks;
  for (const QUrl& link : links) {
    const QString absolute = absoluteString(link);
    if (shownText.contains(lowercased(absolute))) continue;
    // The link's words stand on its line, where link selection weighs them.
    const QString words = linkTexts.value(absolute);
    // Words that already hold the link would repeat it, so such a link stands bare, as does one
    // without words; otherwise its line reads as the words, a colon, then the link.
    unshownLinks.append(words.isEmpty() || words.contains(absolute) ? absolute : words + u": "_s + absolute);
  }
  if (!unshownLinks.isEmpty()) sections.append(unshownLinks.join(u'\n'));
  const QString imageText = joinTrimmedNonEmpty(imageTexts, u"\n\n");
  if (!imageText.isEmpty()) sections.append(QStringLiteral("Image text:\n") + imageText);
  const QString documentText = joinTrimmedNonEmpty(documentTexts, u"\n\n");
  if (!documentText.isEmpty()) sections.append(QStringLiteral("Document text:\n") + documentText);
  if (!trimmed(quotedHistory).isEmpty()) sections.append(QStringLiteral("Earlier messages:\n") + quotedHistory);
  // Sections are joined by blank lines in a fixed order: subject, sender, body, unshown links,
  // image text, document text, then earlier messages.
  return joinTrimmedNonEmpty(sections, u"\n\n");
}

bool EmailMessage::prefersSubject(const QString& title) const {
  // With no subject left after cleaning there is nothing to prefer. Otherwise the subject wins
  // over empty, placeholder and very short titles of three graphemes at most. It also wins over
  // greetings, invitation and sign-off wording, and image file names.
  if (cleanedSubject().isEmpty()) return false;
  const QString candidate = trimmed(title);
  if (candidate.isEmpty() || candidate == untitledEventTitle || graphemeLength(candidate) <= 3) return true;
  const QString lower = lowercased(candidate);
  if (lower.contains(u"invitation") || startsWithAny(lower, greetings)) return true;
  if (lower.contains(u"with regards to") || lower.startsWith(u"regards") || lower.startsWith(u"thanks")) return true;
  return looksLikeImageName(candidate);
}

}  // namespace quorbel
