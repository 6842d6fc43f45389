#include "analysis/DateRecognizer.h"

#include "analysis/MatchStartTests.h"
#include "core/TextRules.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quorbel {

namespace {

const QString weekdayNames = QStringLiteral(
    "monday|tuesday|wednesday|thursday|friday|saturday|sunday|mon|tues|tue|wed|thurs|thur|thu|fri|sat|sun");
// Standing alone, short names such as "sat" are too often plain words.
const QString fullWeekdayNames = QStringLiteral("monday|t(?:uesday|hursday)|wednesday|friday|s(?:aturday|unday)");
// Names grouped by their first letter, full names before short ones: ICU
// then tests one group at a position instead of every name.
const QString monthNames = QStringLiteral(
    "j(?:anuary|une|uly|an|un|ul)|f(?:ebruary|eb)|m(?:arch|ay|ar)|a(?:pril|ugust|pr|ug)|s(?:eptember|ept|ep)|"
    "o(?:ctober|ct)|n(?:ovember|ov)|d(?:ecember|ec)");
const QStringList monthPrefixes{"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
const QStringList weekdayPrefixes{"mo", "tu", "we", "th", "fr", "sa", "su"};  // numbered from 1

// A weekday before a date, as in "Tue, 4 March". It is looked for only
// before a date already found: as an optional start of every date pattern it
// made each of them try the weekday names at every position of the text.
const QString weekdayPrefix = QStringLiteral("(?i)\\b(?:") + weekdayNames + QStringLiteral(")\\.?,?[ \\t]+");
constexpr qsizetype longestWeekdayPrefix = 11;  // "wednesday.," before the spaces
// Digits that are not part of a longer number, version or path.
const QString numberStart = QStringLiteral("(?<![\\w.\\-/])");
const QString numberEnd = QStringLiteral("(?![\\d/\\-]|\\.\\d)");

const QString clockPattern = QStringLiteral(
    "(?:\\d{1,2}(?::[0-5]\\d){0,2}[ \\t]*(?:[ap]\\.[ \\t]?m\\.|[ap][ \\t]?m\\b)"
    "|\\d{1,2}:[0-5]\\d(?::[0-5]\\d)?(?![\\d:])|noon|midnight)");
const QString rangeStartPattern =
    QStringLiteral("(?:") + clockPattern + QStringLiteral("|\\d{1,2}(?::[0-5]\\d)?(?![\\d:]))");
const QString timeConnector =
    QString::fromUtf8("(?:T|,?[ \\t]*(?:(?:at|from|starting at|@)[ \\t]*|[\\-\u2013\u2014|][ \\t]*)?)");
const QString rangeSeparator = QString::fromUtf8("[ \\t]*(?:-|\u2013|\u2014|to|until|till)[ \\t]*");

// The characters a match can begin with (besides any outside ASCII), so that
// each pattern is tried only where it may match.
constexpr QStringView digits = u"0123456789";
constexpr QStringView monthInitials = u"jfmasondJFMASOND";
constexpr QStringView leadingTimeInitials = u"0123456789nNmM";
constexpr QStringView weekdayInitials = u"mtwfsMTWFS";

QStringView initials(DateRecognizer::FormKind kind) {
  using Kind = DateRecognizer::FormKind;
  switch (kind) {
    case Kind::monthFirst:
      return monthInitials;
    case Kind::relativeDay:
      return u"tT";
    case Kind::weekday:
      return weekdayInitials;
    default:
      return digits;
  }
}

// What must follow a match's first character, tested before ICU is asked
// (the patterns are in DateRecognizer::create and leadingTime there).
bool mayBeginMonthName(QStringView from) {
  using namespace Qt::Literals::StringLiterals;
  return beginsWithAnyOf(from, {"jan"_L1, "feb"_L1, "mar"_L1, "apr"_L1, "may"_L1, "jun"_L1, "jul"_L1, "aug"_L1,
                                "sep"_L1, "oct"_L1, "nov"_L1, "dec"_L1});
}

// A day of one or two digits, maybe an ordinal ending, blanks, maybe "of"
// and blanks, then a month's name: "4 March", "4th of March".
bool mayBeginDayAndMonth(QStringView from) {
  const auto unit = [from](qsizetype index) { return index < from.size() ? from[index].unicode() : char16_t(0); };
  const auto lower = [](char16_t unit) { return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit; };
  const auto skipBlanks = [&unit](qsizetype& at) {
    const qsizetype start = at;
    while (unit(at) == u' ' || unit(at) == u'\t') ++at;
    return at > start;
  };
  qsizetype at = 0;
  while (unit(at) >= u'0' && unit(at) <= u'9') ++at;
  if (unit(at) >= 128 || unit(at + 1) >= 128) return true;
  if (at == 0 || at > 2) return false;
  const char16_t first = lower(unit(at));
  const char16_t second = lower(unit(at + 1));
  if ((first == u's' && second == u't') || (first == u'n' && second == u'd') || (first == u'r' && second == u'd') ||
      (first == u't' && second == u'h'))
    at += 2;
  if (!skipBlanks(at)) return false;
  if (mayBeginMonthName(from.sliced(at))) return true;
  if (lower(unit(at)) != u'o' || lower(unit(at + 1)) != u'f') return false;
  at += 2;
  return skipBlanks(at) && mayBeginMonthName(from.sliced(at));
}

IcuRegex::StartTest startTest(DateRecognizer::FormKind kind) {
  using Kind = DateRecognizer::FormKind;
  using namespace Qt::Literals::StringLiterals;
  switch (kind) {
    case Kind::monthFirst:
      return mayBeginMonthName;
    case Kind::dayFirst:
      return mayBeginDayAndMonth;
    case Kind::isoNumeric:
      return [](QStringView from) { return digitsFollowedBy(from, 4, 4, u"-"); };
    case Kind::slashed:
      return [](QStringView from) { return digitsFollowedBy(from, 1, 2, u"/"); };
    case Kind::dotted:
      return [](QStringView from) { return digitsFollowedBy(from, 1, 2, u"."); };
    case Kind::relativeDay:
      return [](QStringView from) { return beginsWithAnyOf(from, {"today"_L1, "tomorrow"_L1, "tonight"_L1}); };
    case Kind::weekday:
      return [](QStringView from) {
        return beginsWithAnyOf(
            from, {"monday"_L1, "tuesday"_L1, "wednesday"_L1, "thursday"_L1, "friday"_L1, "saturday"_L1, "sunday"_L1});
      };
  }
  return nullptr;
}

// An hour of one or two digits and then minutes, am/pm, a range or what
// leads to the date; or noon or midnight.
bool mayBeginLeadingTime(QStringView from) {
  using namespace Qt::Literals::StringLiterals;
  return digitsFollowedBy(from, 1, 2, u":, \t-aApPtTuU") || beginsWithAnyOf(from, {"noon"_L1, "midnight"_L1});
}

const ClockTime noon{12, 0, 0};

struct DatePhrase {
  DateRecognizer::FormKind kind = DateRecognizer::FormKind::monthFirst;
  qsizetype start = 0;
  qsizetype end = 0;
  std::optional<int> year;
  int month = 0;
  int day = 0;
  int dayOffset = 0;
  int weekday = 0;
  bool needsTime = false;
};

struct Clock {
  ClockTime time;
  std::optional<QChar> meridiem;  // 'a' or 'p'
  bool bare = false;              // an hour with neither minutes nor am/pm
};

struct TimePhrase {
  qsizetype from = 0;
  qsizetype to = 0;
  ClockTime start;
  std::optional<ClockTime> finish;
};

int monthNumber(const QString& name) { return static_cast<int>(monthPrefixes.indexOf(lowercased(name).left(3))) + 1; }

int weekdayNumber(const QString& name) {
  return static_cast<int>(weekdayPrefixes.indexOf(lowercased(name).left(2))) + 1;
}

int yearNumber(const QString& digits) {
  const int year = digits.toInt();
  return digits.size() == 2 ? 2000 + year : year;
}

DatePhrase readPhrase(DateRecognizer::FormKind kind, const RegexMatch& match) {
  using Kind = DateRecognizer::FormKind;
  DatePhrase phrase{kind, match.start, match.start + match.length};
  const QStringList& g = match.groups;
  const auto optionalYear = [](const QString& digits) {
    return digits.isEmpty() ? std::nullopt : std::optional<int>(yearNumber(digits));
  };
  switch (kind) {
    case Kind::monthFirst:
      phrase.month = monthNumber(g[1]);
      phrase.day = g[2].toInt();
      phrase.year = optionalYear(g[3]);
      break;
    case Kind::dayFirst:
      phrase.day = g[1].toInt();
      phrase.month = monthNumber(g[2]);
      phrase.year = optionalYear(g[3]);
      break;
    case Kind::isoNumeric:
      phrase.year = g[1].toInt();
      phrase.month = g[2].toInt();
      phrase.day = g[3].toInt();
      break;
    case Kind::slashed: {
      // Month first, as in American invitations, unless only day first makes sense.
      const int first = g[1].toInt();
      const int second = g[2].toInt();
      const bool dayFirst = first > 12 && second <= 12;
      phrase.month = dayFirst ? second : first;
      phrase.day = dayFirst ? first : second;
      phrase.year = optionalYear(g[3]);
      phrase.needsTime = !phrase.year;
      break;
    }
    case Kind::dotted:
      phrase.day = g[1].toInt();
      phrase.month = g[2].toInt();
      phrase.year = g[3].toInt();
      break;
    case Kind::relativeDay:
      phrase.dayOffset = lowercased(g[1]) == u"tomorrow" ? 1 : 0;
      phrase.needsTime = true;
      break;
    case Kind::weekday:
      phrase.weekday = weekdayNumber(g[1]);
      phrase.needsTime = true;
      break;
  }
  return phrase;
}

std::optional<ClockTime> withMeridiem(const ClockTime& time, std::optional<QChar> meridiem) {
  if (!meridiem) {
    if (time.hour > 23) return std::nullopt;
    return time;
  }
  if (time.hour < 1 || time.hour > 12) return std::nullopt;
  ClockTime result = time;
  result.hour = time.hour % 12 + (*meridiem == u'p' ? 12 : 0);
  return result;
}

int secondsOfDay(const ClockTime& time) { return time.hour * secondsPerHour + time.minute * 60 + time.second; }

std::optional<ClockTime> resolvedStart(Clock start, const Clock& finish) {
  if (start.meridiem || !finish.meridiem) return withMeridiem(start.time, start.meridiem);
  // "10-11am", "11-1pm": the start takes the end's half of the day unless that puts it after the end.
  const std::optional<ClockTime> end = withMeridiem(finish.time, finish.meridiem);
  const std::optional<ClockTime> same = withMeridiem(start.time, finish.meridiem);
  if (!end || !same) return std::nullopt;
  if (secondsOfDay(*same) <= secondsOfDay(*end)) return same;
  return withMeridiem(start.time, *finish.meridiem == u'a' ? u'p' : u'a');
}

std::optional<ClockTime> resolvedFinish(const ClockTime& start, const Clock& finish, bool startHadMeridiem) {
  std::optional<ClockTime> end = withMeridiem(finish.time, finish.meridiem);
  // "2pm - 3:30" means half past three in the afternoon.
  if (end && !finish.meridiem && startHadMeridiem && end->hour < 12 && secondsOfDay(*end) < secondsOfDay(start) &&
      secondsOfDay(*end) + 12 * secondsPerHour > secondsOfDay(start)) {
    end->hour += 12;
  }
  return end;
}

}  // namespace

// Case is ignored only in patterns with letters, and after their look-behinds:
// compiling a class such as \\w case-insensitively costs ICU milliseconds.
std::optional<DateRecognizer> DateRecognizer::create() {
  const QString prefix = QStringLiteral("(?i)");
  const QList<std::pair<FormKind, QString>> sources{
      {FormKind::monthFirst, prefix + QStringLiteral("\\b(") + monthNames +
                                 QStringLiteral(")\\.?[ \\t]+(\\d{1,2})(?:st|nd|rd|th)?\\b(?:,?[ \\t]+(\\d{4})\\b)?")},
      {FormKind::dayFirst, prefix + QStringLiteral("\\b(\\d{1,2})(?:st|nd|rd|th)?[ \\t]+(?:of[ \\t]+)?(") + monthNames +
                               QStringLiteral(")\\b\\.?(?:,?[ \\t]+(\\d{4})\\b)?")},
      {FormKind::isoNumeric, numberStart + QStringLiteral("(\\d{4})-(\\d{2})-(\\d{2})") + numberEnd},
      {FormKind::slashed, numberStart + QStringLiteral("(\\d{1,2})/(\\d{1,2})(?:/(\\d{4}|\\d{2}))?") + numberEnd},
      {FormKind::dotted, numberStart + QStringLiteral("(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})") + numberEnd},
      {FormKind::relativeDay, QStringLiteral("(?i)\\b(today|tomorrow|tonight)\\b")},
      {FormKind::weekday, QStringLiteral("(?i)\\b(") + fullWeekdayNames + QStringLiteral(")\\b")},
  };
  std::vector<Form> forms;
  for (const auto& [kind, source] : sources) {
    std::optional<IcuRegex> pattern = IcuRegex::compile(source);
    if (!pattern) return std::nullopt;
    forms.push_back({kind, std::move(*pattern)});
  }
  std::optional<IcuRegex> timePart = IcuRegex::compile(QStringLiteral("(?i)") + timeConnector + QStringLiteral("(") +
                                                       rangeStartPattern + QStringLiteral(")(?:") + rangeSeparator +
                                                       QStringLiteral("(") + clockPattern + QStringLiteral("))?"));
  // A time written before its date: "noon on March 5", "3pm next Tuesday", "10:00 AM, 4 March 2025".
  std::optional<IcuRegex> leadingTime =
      IcuRegex::compile(QStringLiteral("(?<![\\w:.])(?i)(") + rangeStartPattern + QStringLiteral(")(?:") +
                        rangeSeparator + QStringLiteral("(") + clockPattern +
                        QStringLiteral("))?(?:[ \\t]*,[ \\t]*|[ \\t]+on[ \\t]+|[ \\t]+)(?:(?:next|this|on)[ \\t]+)?"));
  std::optional<IcuRegex> clock = IcuRegex::compile(QStringLiteral(
      "(?i)^(?:(noon)|(midnight)|(\\d{1,2})(?::(\\d{2}))?(?::(\\d{2}))?[ \\t]*(?:([ap])\\.?[ \\t]?m\\.?)?)$"));
  std::optional<IcuRegex> weekday = IcuRegex::compile(weekdayPrefix);
  if (!timePart || !leadingTime || !clock || !weekday) return std::nullopt;
  return DateRecognizer(std::move(forms), std::move(*weekday), std::move(*timePart), std::move(*leadingTime),
                        std::move(*clock));
}

DateRecognizer::DateRecognizer(std::vector<Form> forms, IcuRegex weekdayPrefix, IcuRegex timePart, IcuRegex leadingTime,
                               IcuRegex clock)
    : forms_(std::move(forms)),
      weekdayPrefix_(std::move(weekdayPrefix)),
      timePart_(std::move(timePart)),
      leadingTime_(std::move(leadingTime)),
      clock_(std::move(clock)) {}

namespace {

// Where a weekday written just before a date starts ("Tue, " before "4 March"),
// or the date's own start. The weekday lies after the previous date of the same
// form, which it would otherwise have been part of.
qsizetype startWithWeekday(const IcuRegex& weekdayPrefix, const QString& text, qsizetype dateStart,
                           qsizetype previousEnd) {
  qsizetype spaces = dateStart;
  while (spaces > 0 && (text.at(spaces - 1) == u' ' || text.at(spaces - 1) == u'\t')) --spaces;
  if (spaces == dateStart) return dateStart;
  const auto mayBeginWeekday = [&text](qsizetype start) {
    const QChar first = text.at(start);
    const bool wordStart = start == 0 || text.at(start - 1).unicode() >= 128 || !text.at(start - 1).isLetterOrNumber();
    return wordStart && (first.unicode() >= 128 || weekdayInitials.contains(first));
  };
  for (qsizetype start = std::max(previousEnd, spaces - longestWeekdayPrefix); start < spaces; ++start) {
    if (!mayBeginWeekday(start)) continue;
    const std::optional<RegexMatch> weekday = weekdayPrefix.matchAt(text, start);
    if (weekday && weekday->start + weekday->length == dateStart) return start;
  }
  return dateStart;
}

std::optional<Clock> readClock(const IcuRegex& pattern, const QString& text) {
  const std::optional<RegexMatch> match = pattern.firstMatch(text);
  if (!match) return std::nullopt;
  const QStringList& g = match->groups;
  if (!g[1].isEmpty()) return Clock{{12, 0, 0}, u'p', false};
  if (!g[2].isEmpty()) return Clock{{0, 0, 0}, u'a', false};
  Clock clock{{g[3].toInt(), g[4].toInt(), g[5].toInt()}, std::nullopt, g[4].isEmpty() && g[6].isEmpty()};
  if (!g[6].isEmpty()) clock.meridiem = lowercased(g[6]).at(0);
  return clock;
}

// The times of a match whose group 1 is the start and group 2 the optional end.
std::optional<TimePhrase> readTime(const IcuRegex& clockPattern, const RegexMatch& match) {
  const std::optional<Clock> start = readClock(clockPattern, match.groups[1]);
  const bool hasFinish = match.groupStarts[2] >= 0;
  if (!start || (start->bare && !hasFinish)) return std::nullopt;
  TimePhrase phrase{match.start, match.start + match.length};
  if (!hasFinish) {
    const std::optional<ClockTime> time = withMeridiem(start->time, start->meridiem);
    if (!time) return std::nullopt;
    phrase.start = *time;
    return phrase;
  }
  const std::optional<Clock> finish = readClock(clockPattern, match.groups[2]);
  if (!finish) return std::nullopt;
  const std::optional<ClockTime> begin = resolvedStart(*start, *finish);
  if (!begin) return std::nullopt;
  const std::optional<ClockTime> end = resolvedFinish(*begin, *finish, start->meridiem.has_value());
  if (!end) return std::nullopt;
  phrase.start = *begin;
  phrase.finish = *end;
  return phrase;
}

// A date without a year is read in the year that puts it nearest the reference.
std::optional<CalendarDay> nearestYear(const DatePhrase& phrase, const ClockTime& time, const LocalCalendar& calendar) {
  const int referenceYear = calendar.referenceDay().year;
  std::optional<CalendarDay> best;
  double bestDistance = 0;
  for (int year = referenceYear - 1; year <= referenceYear + 1; ++year) {
    const CalendarDay day{year, phrase.month, phrase.day};
    const std::optional<Instant> instant = calendar.instant(day, time);
    if (!instant) continue;
    const double distance = std::abs(*instant - calendar.reference());
    if (!best || distance < bestDistance) {
      best = day;
      bestDistance = distance;
    }
  }
  return best;
}

std::optional<CalendarDay> dayOf(const DatePhrase& phrase, const ClockTime& time, const LocalCalendar& calendar) {
  using Kind = DateRecognizer::FormKind;
  const CalendarDay today = calendar.referenceDay();
  switch (phrase.kind) {
    case Kind::relativeDay:
      return addingDays(today, phrase.dayOffset);
    case Kind::weekday: {
      // The next such weekday whose time has not passed yet.
      CalendarDay day = addingDays(today, (phrase.weekday - weekday(today) + 7) % 7);
      const std::optional<Instant> instant = calendar.instant(day, time);
      if (instant && *instant < calendar.reference()) day = addingDays(day, 7);
      return day;
    }
    default:
      if (!phrase.year) return nearestYear(phrase, time, calendar);
      const CalendarDay day{*phrase.year, phrase.month, phrase.day};
      if (!isValidDay(day)) return std::nullopt;
      return day;
  }
}

}  // namespace

QList<DetectorMatch> DateRecognizer::matches(const QString& text, const LocalCalendar& calendar) const {
  std::map<qsizetype, TimePhrase> leadingTimes;  // by where they end
  for (const RegexMatch& match : leadingTime_.matchesAtWordStarts(text, leadingTimeInitials, mayBeginLeadingTime)) {
    if (const std::optional<TimePhrase> time = readTime(clock_, match)) leadingTimes.emplace(time->to, *time);
  }
  QList<DetectorMatch> found;
  for (const Form& form : forms_) {
    const bool mayFollowWeekday = form.kind != FormKind::relativeDay && form.kind != FormKind::weekday;
    qsizetype previousEnd = 0;
    for (const RegexMatch& match : form.pattern.matchesAtWordStarts(text, initials(form.kind), startTest(form.kind))) {
      DatePhrase phrase = readPhrase(form.kind, match);
      if (mayFollowWeekday) phrase.start = startWithWeekday(weekdayPrefix_, text, match.start, previousEnd);
      previousEnd = phrase.end;
      std::optional<TimePhrase> time;
      if (const std::optional<RegexMatch> trailing = timePart_.matchAt(text, phrase.end))
        time = readTime(clock_, *trailing);
      if (!time && leadingTimes.contains(phrase.start)) time = leadingTimes.at(phrase.start);
      if (!time && phrase.needsTime) continue;
      const ClockTime startTime = time ? time->start : noon;
      const std::optional<CalendarDay> day = dayOf(phrase, startTime, calendar);
      if (!day) continue;
      const std::optional<Instant> start = calendar.instant(*day, startTime);
      if (!start) continue;
      const qsizetype from = time ? std::min(time->from, phrase.start) : phrase.start;
      const qsizetype to = time ? std::max(time->to, phrase.end) : phrase.end;
      DetectorMatch result{from, to - from, *start};
      if (time && time->finish) {
        std::optional<Instant> end = calendar.instant(*day, *time->finish);
        // An end at or before the start is on the next day, as in "10pm - 1am".
        if (end && *end <= *start) end = calendar.instant(addingDays(*day, 1), *time->finish);
        if (end) result.duration = *end - *start;
      }
      found.append(result);
    }
  }
  return found;
}

}  // namespace quorbel
