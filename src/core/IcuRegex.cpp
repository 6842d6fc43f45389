#include "core/IcuRegex.h"

#include <unicode/regex.h>

#include <limits>

namespace quorbel {

IcuRegex::IcuRegex(std::unique_ptr<icu::RegexPattern> pattern) : pattern_(std::move(pattern)) {}
IcuRegex::IcuRegex(IcuRegex&&) noexcept = default;
IcuRegex& IcuRegex::operator=(IcuRegex&&) noexcept = default;
IcuRegex::~IcuRegex() = default;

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

RegexMatch IcuRegex::currentMatch(const icu::RegexMatcher& matcher, const QString& text) {
  RegexMatch match;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t groupCount = matcher.groupCount();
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

QList<RegexMatch> IcuRegex::scan(const QString& text, qsizetype limit) const {
  QList<RegexMatch> found;
  const icu::UnicodeString alias(false, reinterpret_cast<const char16_t*>(text.constData()),
                                 static_cast<int32_t>(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(alias, status));
  if (U_FAILURE(status)) return found;
  while (found.size() < limit && matcher->find(status) && U_SUCCESS(status)) {
    found.append(currentMatch(*matcher, text));
  }
  return found;
}

std::optional<RegexMatch> IcuRegex::matchAt(const QString& text, qsizetype position) const {
  if (position < 0 || position > text.size()) return std::nullopt;
  const icu::UnicodeString alias(false, reinterpret_cast<const char16_t*>(text.constData()),
                                 static_cast<int32_t>(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(alias, status));
  if (U_FAILURE(status)) return std::nullopt;
  if (!matcher->lookingAt(static_cast<int64_t>(position), status) || U_FAILURE(status)) return std::nullopt;
  return currentMatch(*matcher, text);
}

QList<RegexMatch> IcuRegex::matches(const QString& text) const {
  return scan(text, std::numeric_limits<qsizetype>::max());
}

QString IcuRegex::replaceAll(const QString& text, const QString& replacement) const {
  const icu::UnicodeString alias(false, reinterpret_cast<const char16_t*>(text.constData()),
                                 static_cast<int32_t>(text.size()));
  const icu::UnicodeString replacementAlias(false, reinterpret_cast<const char16_t*>(replacement.constData()),
                                            static_cast<int32_t>(replacement.size()));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(alias, status));
  if (U_FAILURE(status)) return text;
  const icu::UnicodeString result = matcher->replaceAll(replacementAlias, status);
  if (U_FAILURE(status)) return text;
  return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

std::optional<RegexMatch> IcuRegex::firstMatch(const QString& text) const {
  const QList<RegexMatch> all = scan(text, 1);
  if (all.isEmpty()) return std::nullopt;
  return all.first();
}

}  // namespace quorbel
