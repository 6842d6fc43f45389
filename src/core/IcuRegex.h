#pragma once

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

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
  // The same matches for a pattern whose matches begin as matchesAtWordStarts
  // requires and hold the character and no white space: the pattern is tried
  // only at those starts in the runs of text between white space that hold it.
  QList<RegexMatch> matchesInRunsWith(const QString& text, QChar required, QStringView asciiStarts) const;
  std::optional<RegexMatch> firstMatch(const QString& text) const;
  bool contains(const QString& text) const { return firstMatch(text).has_value(); }
  // A match that begins exactly at the position; look-behinds and \b still see
  // the text before it.
  std::optional<RegexMatch> matchAt(const QString& text, qsizetype position) const;

  // Every match replaced by the replacement, in which "$n" stands for group n
  // and a backslash escapes the next character.
  QString replaceAll(const QString& text, const QString& replacement) const;

 private:
  // Matchers done with, kept for the next search: making one costs more than
  // matching a short text, and a fresh one grows its stack again.
  struct IdleMatchers {
    std::mutex lock;
    std::vector<std::unique_ptr<icu::RegexMatcher>> matchers;
  };
  // Gives the matcher back to the idle ones when the search is over.
  struct MatcherReturn {
    IdleMatchers* idle = nullptr;
    void operator()(icu::RegexMatcher* matcher) const;
  };
  using Matcher = std::unique_ptr<icu::RegexMatcher, MatcherReturn>;

  explicit IcuRegex(std::unique_ptr<icu::RegexPattern> pattern);
  QList<RegexMatch> scan(const QString& text, qsizetype limit) const;
  // Tries the matcher at each position from `from` up to `to` where a match
  // may begin, as matchesAtWordStarts says, and appends what it finds.
  static void appendWordStartMatches(icu::RegexMatcher& matcher, const QString& text, qsizetype from, qsizetype to,
                                     const std::array<bool, 128>& mayBegin, StartTest mayBeginAt,
                                     QList<RegexMatch>& found);
  Matcher matcherOver(const QString& text) const;
  static RegexMatch currentMatch(const icu::RegexMatcher& matcher, const QString& text);
  std::unique_ptr<icu::RegexPattern> pattern_;
  std::unique_ptr<IdleMatchers> idle_;  // after the pattern: its matchers go first
};

}  // namespace quorbel
