#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexMatcher;
class RegexPattern;
U_NAMESPACE_END

namespace quorbel {

// One match of a regular expression. Positions count UTF-16 code units of the
// searched text, like QString indexes; a group that did not take part has start -1.
struct RegexMatch {
  qsizetype start = 0;
  qsizetype length = 0;
  QString text;
  QList<qsizetype> groupStarts;
  QStringList groups;  // groups[0] is the whole match

  bool operator==(const RegexMatch&) const = default;
};

// A compiled ICU regular expression over QString. Patterns are ICU syntax.
class IcuRegex {
 public:
  // Nothing when the pattern does not compile.
  static std::optional<IcuRegex> compile(const QString& pattern, bool caseInsensitive = false);

  IcuRegex(IcuRegex&&) noexcept;
  IcuRegex& operator=(IcuRegex&&) noexcept;
  ~IcuRegex();

  // Every non-overlapping match over the whole text, in text order.
  QList<RegexMatch> matches(const QString& text) const;
  // The same matches for a pattern whose matches begin with one of the ASCII
  // characters given or with one outside ASCII, and never right after an
  // ASCII letter or digit (its \\b or look-behind says so): the pattern is
  // tried only there. ICU tries a pattern that starts with \\b, a look-behind
  // or a case-insensitive word list at every position, which dominates the
  // scan of a long text.
  // `mayBeginAt`, when given, is a cheaper test of the text from a candidate
  // position on, false only where no match can begin there.
  using StartTest = bool (*)(QStringView from);
  QList<RegexMatch> matchesAtWordStarts(const QString& text, QStringView asciiStarts,
                                        StartTest mayBeginAt = nullptr) const;
  // The same matches for a pattern whose matches hold the character and no
  // white space: only the runs of text between white space that hold it are
  // searched.
  QList<RegexMatch> matchesInRunsWith(const QString& text, QChar required) const;
  std::optional<RegexMatch> firstMatch(const QString& text) const;
  bool contains(const QString& text) const { return firstMatch(text).has_value(); }
  // A match that begins exactly at the position; look-behinds and \b still see
  // the text before it.
  std::optional<RegexMatch> matchAt(const QString& text, qsizetype position) const;

  // Every match replaced by the replacement, in which "$n" stands for group n
  // and a backslash escapes the next character.
  QString replaceAll(const QString& text, const QString& replacement) const;

 private:
  explicit IcuRegex(std::unique_ptr<icu::RegexPattern> pattern);
  QList<RegexMatch> scan(const QString& text, qsizetype limit) const;
  std::unique_ptr<icu::RegexMatcher> matcherOver(const QString& text) const;
  static RegexMatch currentMatch(const icu::RegexMatcher& matcher, const QString& text);
  std::unique_ptr<icu::RegexPattern> pattern_;
};

}  // namespace quorbel
