/*
 * Runs ICU regular expressions over QString text without copying the text into ICU strings. Each
 * search borrows a matcher from the regex's mutex-guarded idle pool, or makes one from the
 * pattern, and points it at the QString's own UTF-16 buffer; when the search ends, the Matcher
 * deleter hands it back, and the pool keeps at most eight. Several threads can therefore search
 * one regex at once, each with its own matcher. Every search turns ICU's state into RegexMatch
 * values through currentMatch. The word-start searches call lookingAt only at positions that cheap
 * character tests leave open.
 */
#include "core/IcuRegex.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <limits>

namespace quorbel {

namespace {

// Enough for the threads that search at once; more are made and dropped.
constexpr std::size_t mostIdleMatchers = 8;

}  // namespace

// The pool lives on the heap, so the raw pointer each MatcherReturn holds stays valid when the
// IcuRegex itself is moved.
IcuRegex::IcuRegex(std::unique_ptr<icu::RegexPattern> pattern)
    : pattern_(std::move(pattern)), idle_(std::make_unique<IdleMatchers>()) {}
IcuRegex::IcuRegex(IcuRegex&&) noexcept = default;
IcuRegex::~IcuRegex() = default;

// A moved-from IcuRegex holds neither pool nor pattern, so it may only be assigned to or
// destroyed, not searched.
IcuRegex& IcuRegex::operator=(IcuRegex&& other) noexcept {
  // The idle matchers go before the pattern they match.
  idle_ = std::move(other.idle_);
  pattern_ = std::move(other.pattern_);
  return *this;
}

// Ownership is taken first, so a matcher the full pool will not keep is deleted when this scope
// ends.
void IcuRegex::MatcherReturn::operator()(icu::RegexMatcher* matcher) const {
  std::unique_ptr<icu::RegexMatcher> owned(matcher);
  const std::scoped_lock locked(idle->lock);
  if (idle->matchers.size() < mostIdleMatchers) idle->matchers.push_back(std::move(owned));
}

// The pattern is copied into an ICU string; the parse error details are not passed on, and any
// failure gives nothing.
std::optional<IcuRegex> IcuRegex::compile(const QString& pattern, bool caseInsensitive) {
  const icu::UnicodeString source(reinterpret_cast<const char16_t*>(pattern.constData()),
                                  static_cast<int32_t>(pattern.size()));
  UParseError parseError{};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(source, caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, parseError, status));
  if (U_FAILURE(status) || !compiled) return std::nullopt;
  return IcuRegex(std::move(compiled));
}

// Walks group 0 through groupCount; ICU reports -1 for a group that did not take part, and that
// group's text stays empty. For "(a)|(b)" over "b", groupStarts is [0, -1, 0] and groups is ["b",
// "", "b"].
RegexMatch IcuRegex::currentMatch(const icu::RegexMatcher& matcher, const QString& text) {
  RegexMatch match;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t groupCount = matcher.groupCount();
  match.groupStarts.reserve(groupCount + 1);
  match.groups.reserve(groupCount + 1);
  for (int32_t group = 0; group <= groupCount; ++group) {
    const int32_t start = matcher.start(group, status);
    const int32_t end = matcher.end(group, status);
    match.groupStarts.append(start);
    match.groups.append(start < 0 ? QString() : text.mid(start, end - start));
  }
  match.start = match.groupStarts.first();
  match.text = match.groups.first();
  match.length = match.text.size();
  return match;
}

// Stops at the limit, at the first failed find, or at once when no matcher can be had, which gives
// an empty list.
QList<RegexMatch> IcuRegex::scan(const QString& text, qsizetype limit) const {
  QList<RegexMatch> found;
  const Matcher matcher = matcherOver(text);
  if (!matcher) return found;
  UErrorCode status = U_ZERO_ERROR;
  while (found.size() < limit && matcher->find(status) && U_SUCCESS(status)) {
    found.append(currentMatch(*matcher, text));
  }
  return found;
}

// A position equal to the text's size is allowed, so a pattern that can match empty text can still
// match at the very end.
std::optional<RegexMatch> IcuRegex::matchAt(const QString& text, qsizetype position) const {
  if (position < 0 || position > text.size()) return std::nullopt;
  const Matcher matcher = matcherOver(text);
  if (!matcher) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  if (!matcher->lookingAt(static_cast<int64_t>(position), status) || U_FAILURE(status)) return std::nullopt;
  return currentMatch(*matcher, text);
}

// No limit, so the scan runs until find fails.
QList<RegexMatch> IcuRegex::matches(const QString& text) const {
  return scan(text, std::numeric_limits<qsizetype>::max());
}

// The matcher reads the text's own characters, neither copying them nor
// depending on an object of this function's.
IcuRegex::Matcher IcuRegex::matcherOver(const QString& text) const {
  UErrorCode status = U_ZERO_ERROR;
  Matcher matcher(nullptr, MatcherReturn{idle_.get()});
  {
    const std::scoped_lock locked(idle_->lock);
    if (!idle_->matchers.empty()) {
      matcher.reset(idle_->matchers.back().release());
      idle_->matchers.pop_back();
    }
  }
  // A new matcher is made outside the lock, so other threads are not held up while ICU builds it.
  if (!matcher) {
    matcher.reset(pattern_->matcher(status));
    if (U_FAILURE(status) || !matcher) return nullptr;
  }
  // The UText on the stack can be closed at once because the matcher keeps its own clone. That
  // clone still reads the QString's buffer, so the text must stay alive and unchanged while the
  // returned matcher is in use.
  UText characters = UTEXT_INITIALIZER;
  utext_openUChars(&characters, reinterpret_cast<const UChar*>(text.constData()), text.size(), &status);
  if (U_SUCCESS(status)) matcher->reset(&characters);  // keeps a shallow clone
  utext_close(&characters);
  // Returning null here still runs the deleter on the matcher taken above, so a failed search puts
  // it back in the pool.
  if (U_FAILURE(status)) return nullptr;
  return matcher;
}

namespace {

// Masking with 0x7f keeps every character's index inside the 128 slots.
std::array<bool, 128> asciiSet(QStringView characters) {
  std::array<bool, 128> set{};
  for (const QChar character : characters) set[character.unicode() & 0x7f] = true;
  return set;
}

}  // namespace

void IcuRegex::appendWordStartMatches(icu::RegexMatcher& matcher, const QString& text, qsizetype from, qsizetype to,
                                      const std::array<bool, 128>& mayBegin, StartTest mayBeginAt,
                                      QList<RegexMatch>& found) {
  UErrorCode status = U_ZERO_ERROR;
  // Only an ASCII letter or digit just before a position rules it out; after any other character,
  // the pattern's own \b or look-behind decides.
  const auto followsAsciiWord = [&text](qsizetype position) {
    if (position == 0) return false;
    const char16_t previous = text.at(position - 1).unicode();
    return previous < 128 && QChar(previous).isLetterOrNumber();
  };
  for (qsizetype position = from; position < to;) {
    const char16_t unit = text.at(position).unicode();
    // The cheapest tests come first: the start table, then the character before, then the caller's
    // optional test. A non-ASCII character always passes the table.
    if ((unit < 128 && !mayBegin[unit]) || followsAsciiWord(position) ||
        (mayBeginAt && !mayBeginAt(QStringView(text).sliced(position)))) {
      ++position;
      continue;
    }
    // lookingAt keeps the whole text as the region, so look-behinds and \b see what lies before.
    if (!matcher.lookingAt(static_cast<int64_t>(position), status) || U_FAILURE(status)) {
      ++position;
      continue;
    }
    found.append(currentMatch(matcher, text));
    // Resumes after the match, or one step on when the match is empty, so the loop always
    // advances. A match at 5 of length 3 resumes at 8; an empty match at 5 resumes at 6. Only a
    // match's start must lie before `to`; its end may lie past it.
    position = std::max(found.last().start + found.last().length, position + 1);
  }
}

// The whole text is one range, so every position is a candidate.
QList<RegexMatch> IcuRegex::matchesAtWordStarts(const QString& text, QStringView asciiStarts,
                                                StartTest mayBeginAt) const {
  QList<RegexMatch> found;
  const Matcher matcher = matcherOver(text);
  if (matcher) appendWordStartMatches(*matcher, text, 0, text.size(), asciiSet(asciiStarts), mayBeginAt, found);
  return found;
}

QList<RegexMatch> IcuRegex::matchesInRunsWith(const QString& text, QChar required, QStringView asciiStarts) const {
  // Only these five ASCII characters end a run; any other space character counts as part of it.
  const auto isSpace = [](QChar character) {
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r' || character == u'\f';
  };
  QList<RegexMatch> found;
  const Matcher matcher = matcherOver(text);
  if (!matcher) return found;
  const std::array<bool, 128> mayBegin = asciiSet(asciiStarts);
  // Each search for the character resumes at the run's end, so a run that holds the character
  // several times is tried only once.
  for (qsizetype at = text.indexOf(required); at >= 0; at = text.indexOf(required, at)) {
    qsizetype runStart = at;
    while (runStart > 0 && !isSpace(text.at(runStart - 1))) --runStart;
    qsizetype runEnd = at;
    while (runEnd < text.size() && !isSpace(text.at(runEnd))) ++runEnd;
    // A match holds no white space, so one that begins in the run ends there.
    appendWordStartMatches(*matcher, text, runStart, runEnd, mayBegin, nullptr, found);
    at = runEnd;
  }
  return found;
}

QString IcuRegex::replaceAll(const QString& text, const QString& replacement) const {
  // The replacement is aliased read-only rather than copied; ICU parses its "$n" and backslash
  // escapes.
  const icu::UnicodeString replacementAlias(false, reinterpret_cast<const char16_t*>(replacement.constData()),
                                            static_cast<int32_t>(replacement.size()));
  const Matcher matcher = matcherOver(text);
  if (!matcher) return text;
  // Piece by piece into the result, so a long text is not held a third time
  // in an ICU string.
  QString result;
  icu::UnicodeString piece;
  const auto appendPiece = [&result, &piece] {
    result.append(QStringView(reinterpret_cast<const QChar*>(piece.getBuffer()), piece.length()));
    piece.remove();
  };
  UErrorCode status = U_ZERO_ERROR;
  bool replaced = false;
  while (matcher->find(status) && U_SUCCESS(status)) {
    // Space is reserved once, on the first match, so a text with no match never allocates.
    if (!replaced) result.reserve(text.size());
    replaced = true;
    // appendReplacement adds the text between the previous match and this one, then the expanded
    // replacement. Any ICU failure, even after some matches, gives back the original text.
    matcher->appendReplacement(piece, replacementAlias, status);
    if (U_FAILURE(status)) return text;
    appendPiece();
  }
  if (U_FAILURE(status) || !replaced) return text;
  // appendTail adds the text after the last match.
  matcher->appendTail(piece);
  appendPiece();
  return result;
}

std::optional<RegexMatch> IcuRegex::firstMatch(const QString& text) const {
  // A limit of one stops the scan right after the first match.
  const QList<RegexMatch> all = scan(text, 1);
  if (all.isEmpty()) return std::nullopt;
  return all.first();
}

}  // namespace quorbel
