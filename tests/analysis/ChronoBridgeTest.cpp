/*
 * Runs the real date parser bundle from the build tree through ChronoBridge in the Berlin zone and
 * checks matched text, UTF-16 index, start and end against instants built with DateCalendar.
 * Several tests pass the candidates on to resolveDate and alternativeReadings, so they also fix
 * how bridge readings become draft dates, all-day spans, labels and confidences. One static bridge
 * serves every test, so the lastError checks see whatever earlier tests in the process left
 * behind. Most cases read on a fixed Monday morning; the zone test passes its own zone and
 * reference.
 */
#include "analysis/ChronoBridge.h"
#include "core/DateResolution.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Adding 2 * 86400 gives the same hour on the Wednesday, as the forward-weekday case does.
constexpr Instant mondayMorning = 1740992400;  // 2025-03-03T09:00:00Z, 10:00 in Berlin

// The real date parser bundle from the build tree, read in Berlin.
class ChronoBridgeTest : public ::testing::Test {
 protected:
  // Function-local static: the bundle is loaded on first use and the same bridge lives until the
  // process ends.
  static ChronoBridge& bridge() {
    static ChronoBridge shared{QStringLiteral(QUORBEL_BUILD_DATA_DIR)};
    return shared;
  }

  const QString zone = QStringLiteral("Europe/Berlin");
  const DateCalendar calendar{zone};

  // Uses the Monday reference unless a case passes another instant; the zone is always Berlin.
  QList<ChronoParseCandidate> parse(const QString& text, Instant reference = mondayMorning) {
    return bridge().parse(text, reference, zone);
  }

  // Dereferences the optional instant; every date passed exists in Berlin.
  Instant berlin(int year, int month, int day, int hour = 0, int minute = 0) const {
    return *calendar.instant({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
  }
};

TEST_F(ChronoBridgeTest, LoadsTheBuiltBundle) {
  EXPECT_TRUE(bridge().loaded());
  EXPECT_EQ(bridge().lastError(), std::nullopt);
}

// Read on a Monday, "Friday" is that same week's Friday; the weekday is certain, while the day
// number is only implied.
TEST_F(ChronoBridgeTest, WeekdayWithTimeIsThisWeeksComingDay) {
  const QList<ChronoParseCandidate> candidates = parse(QStringLiteral("Team sync Friday at 3pm"));
  ASSERT_EQ(candidates.size(), 1);
  const ChronoParseCandidate& friday = candidates[0];
  EXPECT_EQ(friday.matchedText, QStringLiteral("Friday at 3pm"));
  EXPECT_EQ(friday.index, 10);
  EXPECT_EQ(friday.startDate, berlin(2025, 3, 7, 15));
  EXPECT_TRUE(friday.startComponents.certain.contains(QStringLiteral("weekday")));
  EXPECT_FALSE(friday.startComponents.certain.contains(QStringLiteral("day")));
  EXPECT_FALSE(friday.timezoneOffsetMinutes);

  // With no stated end, the draft runs one hour past the start, and this single reading carries
  // confidence 0.95.
  const std::optional<DraftDate> date = resolveDate(candidates, calendar);
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, (DraftDate{berlin(2025, 3, 7, 15), berlin(2025, 3, 7, 16), false, QStringLiteral("Friday at 3pm"),
                              FieldSource::chrono(QStringLiteral("Friday at 3pm"), 0.95)}));

  // Forward: a Monday named on a Wednesday is the coming one.
  const QList<ChronoParseCandidate> monday = parse(QStringLiteral("Monday 9am"), mondayMorning + 2 * 86400);
  ASSERT_EQ(monday.size(), 1);
  EXPECT_EQ(monday[0].startDate, berlin(2025, 3, 10, 9));
}

// The date line and the time line give two candidates; resolveDate joins them into one timed draft
// labeled with both matched texts joined by " + ", at confidence 0.82.
TEST_F(ChronoBridgeTest, DateLineAndTimeLineCombine) {
  const QList<ChronoParseCandidate> candidates =
      parse(QStringLiteral("Quarterly review\nDate: Tuesday, 4 March\nTime: 10:00 - 11:30\nRoom 4"));
  ASSERT_EQ(candidates.size(), 2);
  const QString label = QStringLiteral("Tuesday, 4 March + 10:00 - 11:30");
  const DraftDate combined{
      berlin(2025, 3, 4, 10), berlin(2025, 3, 4, 11, 30), false, label, FieldSource::chrono(label, 0.82), true};
  EXPECT_EQ(resolveDate(candidates, calendar), combined);

  // The alternatives are the date alone as an all-day reading, the time range alone, and the
  // joined reading again, at 0.78 instead of 0.82.
  const QList<ParseAlternative> alternatives = alternativeReadings(candidates, calendar);
  ASSERT_EQ(alternatives.size(), 3);
  EXPECT_TRUE(alternatives[0].allDay);
  EXPECT_EQ(alternatives[0].start, berlin(2025, 3, 4));
  EXPECT_EQ(alternatives[1].label, QStringLiteral("10:00 - 11:30"));
  EXPECT_EQ(alternatives[2].label, label);
  EXPECT_EQ(alternatives[2].start, combined.start);
  EXPECT_EQ(alternatives[2].end, combined.end);
  EXPECT_EQ(alternatives[2].source, FieldSource::chrono(label, 0.78));
}

// A range of days is all-day and ends at midnight after its last day: "10-12" runs from the 10th
// to the start of the 13th.
TEST_F(ChronoBridgeTest, RangesOfDaysSpanWholeDays) {
  struct Case {
    const char* text;
    int firstDay;
    int lastDay;
  };
  const Case cases[] = {
      {"Conference March 10-12", 10, 12},
      {"Conference Mar 13\u201315, 2025", 13, 15},
      {"Retreat Mon 10 - Wed 12 March", 10, 12},
      {"Festival 14\u201316 March", 14, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QList<ChronoParseCandidate> candidates = parse(QString::fromUtf8(c.text));
    ASSERT_EQ(candidates.size(), 1);
    const std::optional<DraftDate> date = resolveDate(candidates, calendar);
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->allDay);
    EXPECT_EQ(date->start, berlin(2025, 3, c.firstDay));
    EXPECT_EQ(date->end, berlin(2025, 3, c.lastDay + 1));
  }
}

// "10 to 2" keeps 10 in the morning and reads 2 as 14, explicit am and 9 stay morning, and a
// 24-hour time elsewhere in the text keeps a bare 3 at 3.
TEST_F(ChronoBridgeTest, BareHoursOneToSevenAreAfternoonUnlessTheTextKeepsA24HourClock) {
  struct Case {
    const char* text;
    int startHour;
    int endHour;  // -1: no end
  };
  const Case cases[] = {
      {"Coffee tomorrow at 3", 15, -1},
      {"Party tomorrow 6-8:30", 18, 20},
      {"Workshop tomorrow 2 to 4", 14, 16},
      {"Workshop tomorrow 10 to 2", 10, 14},
      {"Run tomorrow at 7am", 7, -1},
      {"Breakfast tomorrow at 9", 9, -1},
      {"Shift tomorrow at 3, handover 14:00", 3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QList<ChronoParseCandidate> candidates = parse(QString::fromUtf8(c.text));
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_EQ(candidates[0].startDate, berlin(2025, 3, 4, c.startHour));
    if (c.endHour >= 0) {
      ASSERT_TRUE(candidates[0].endDate);
      // Only the 20 end hour carries minutes: "6-8:30" ends at 20:30.
      EXPECT_EQ(*candidates[0].endDate, berlin(2025, 3, 4, c.endHour, c.endHour == 20 ? 30 : 0));
    }
  }
}

TEST_F(ChronoBridgeTest, WindowsOfHoursOrdinalDaysAndDatesAfterAPartOfDayAreRead) {
  struct Case {
    const char* text;
    const char* matched;
    int day;
    int startHour;
    int endHour;  // -1: no end
  };
  // Read on Monday 3 March 2025.
  const Case cases[] = {
      {"I can come by Thursday between 10 and 12 to look", "Thursday between 10 and 12", 6, 10, 12},
      {"Delivery Friday between 2 and 4pm", "Friday between 2 and 4pm", 7, 14, 16},
      {"Pitch booked, Thursday 13th, 19:30", "Thursday 13th, 19:30", 13, 19, -1},
      {"Film Scores Night\nSat, Mar 8, 2025 8:00 PM", "Sat, Mar 8, 2025 8:00 PM", 8, 20, -1},
      {"game night friday 8pm, voice channel", "friday 8pm", 7, 20, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QList<ChronoParseCandidate> candidates = parse(QString::fromUtf8(c.text));
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates[0].matchedText, QString::fromUtf8(c.matched));
    // The index must be the matched text's position in the original text, not in a trimmed one.
    EXPECT_EQ(candidates[0].index, QString::fromUtf8(c.text).indexOf(QString::fromUtf8(c.matched)));
    // Only the 19:30 case has a start minute, so 19 selects 30 minutes.
    EXPECT_EQ(candidates[0].startDate, berlin(2025, 3, c.day, c.startHour, c.startHour == 19 ? 30 : 0));
    if (c.endHour >= 0) {
      ASSERT_TRUE(candidates[0].endDate);
      EXPECT_EQ(*candidates[0].endDate, berlin(2025, 3, c.day, c.endHour));
    }
  }
}

// The matched text with the day and time it reads, for the rules that add readings to the parser's.
struct Reading {
  const char* text;
  const char* matched;
  int year;
  int month;
  int day;
  int hour;  // -1: no time stated
  int minute;
};

TEST_F(ChronoBridgeTest, RoughTimesWrittenOutDaysAndChangedDatesAreRead) {
  // Read on Monday 3 March 2025.
  const Reading cases[] = {
      {"Dinner at ours around 7ish tomorrow", "around 7ish tomorrow", 2025, 3, 4, 19, 0},
      {"drinks friday around 7?", "friday around 7", 2025, 3, 7, 19, 0},
      {"Call Wednesday about 4:30pm", "Wednesday about 4:30pm", 2025, 3, 5, 16, 30},
      {"See you Saturday, 7:30-ish", "Saturday, 7:30-ish", 2025, 3, 8, 19, 30},
      {"pub quiz Thursday ~8pm", "Thursday ~8pm", 2025, 3, 6, 20, 0},
      {"Around 20 people came on Friday", "on Friday", 2025, 3, 7, -1, 0},
      {"Open house is the first Monday of May", "first Monday of May", 2025, 5, 5, -1, 0},
      {"Picnic the last Friday in April", "last Friday in April", 2025, 4, 25, -1, 0},
      {"Board meets the second Tuesday of next month", "second Tuesday of next month", 2025, 4, 8, -1, 0},
      {"Gala: first Monday of February", "first Monday of February", 2026, 2, 2, -1, 0},
      {"Match on Saturday the twenty-second at 2", "Saturday the twenty-second at 2", 2025, 3, 22, 14, 0},
      // Days and months written with dots are read day first.
      {"Abnahme am Donnerstag, 26.03., 14:00 Uhr", "26.03., 14:00", 2025, 3, 26, 14, 0},
      {"Sommerfest am 4.07. im Garten", "4.07.", 2025, 7, 4, -1, 0},
      // A change names the old value and the new: only the new one is read.
      {"We moved your inspection from Wednesday 3/5 to Monday 3/10.", "Monday 3/10", 2025, 3, 10, -1, 0},
      {"the review is moving from Tuesday to Thursday", "Thursday", 2025, 3, 6, -1, 0},
      {"The call got pushed from 3pm to 4pm tomorrow", "4pm tomorrow", 2025, 3, 4, 16, 0},
  };
  // "Around 20 people" shows a rough word before a count is not read as a time; only "on Friday"
  // matches.
  for (const Reading& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    const QList<ChronoParseCandidate> candidates = parse(text);
    ASSERT_EQ(candidates.size(), 1);
    const ChronoParseCandidate& reading = candidates[0];
    EXPECT_EQ(reading.matchedText, QString::fromUtf8(c.matched));
    EXPECT_EQ(reading.index, text.indexOf(reading.matchedText));
    EXPECT_FALSE(reading.endDate);
    // A certain time must be present exactly when the case states an hour, so readings of a day
    // alone keep no time.
    EXPECT_EQ(hasCertainTime(reading), c.hour >= 0);
    // The day is checked even without a time, so a wrong year or month fails here first.
    EXPECT_EQ(calendar.day(reading.startDate), (CalendarDay{.year = c.year, .month = c.month, .day = c.day}));
    if (c.hour >= 0) {
      EXPECT_EQ(reading.startDate, berlin(c.year, c.month, c.day, c.hour, c.minute));
    }
  }
  // Ranges that change nothing stay ranges.
  for (const char* text : {"Open from Monday to Friday", "moved to Friday, from 2 to 4"}) {
    // "from ... to" here spans days or hours of one reading, not an old and a new value, so an end
    // must remain.
    const QList<ChronoParseCandidate> candidates = parse(QString::fromUtf8(text));
    ASSERT_EQ(candidates.size(), 1) << text;
    EXPECT_TRUE(candidates[0].endDate) << text;
  }
}

TEST_F(ChronoBridgeTest, ADatesTimeIsItsOwnAndNotAReplacedOne) {
  struct Case {
    const char* text;
    int day;
    int startHour;
    int startMinute;
    int endHour;
    int endMinute;
  };
  // Read on Monday 3 March 2025.
  const Case cases[] = {
      // A replaced value is no one's; a time before the date on its line is the date's.
      {"Swim lessons\nSaturdays, 9:15 AM - 10:00 AM, starting Saturday, March 8, 2025\n"
       "Changed: time (was 8:30 AM - 9:15 AM)",
       8, 9, 15, 10, 0},
      {"Review Thursday, March 6\nNew slot 2pm, originally 11am", 6, 14, 0, 15, 0},
      // The event told twice, once with its end, ends there.
      {"Re: tennis this weekend?\nYes! 9:30 works.\n\n> Court 3 is ours Sat 9:30-11.", 8, 9, 30, 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    // These cases also pass the text and the reference to resolveDate, and check the resolved
    // draft rather than the raw candidates.
    const std::optional<DraftDate> date = resolveDate(parse(text), calendar, {text, mondayMorning});
    ASSERT_TRUE(date);
    EXPECT_FALSE(date->allDay);
    EXPECT_EQ(date->start, berlin(2025, 3, c.day, c.startHour, c.startMinute));
    EXPECT_EQ(date->end, berlin(2025, 3, c.day, c.endHour, c.endMinute));
  }
}

// The weekday confirms the past date, so it is not moved to the next year.
TEST_F(ChronoBridgeTest, RecentAndWeekdayCheckedPastDatesKeepTheirYear) {
  // Read on Monday 3 March 2025: Friday 28 February has just passed.
  const QList<ChronoParseCandidate> past = parse(QStringLiteral("Sent: Fri, Feb 28 at 10:00"));
  ASSERT_EQ(past.size(), 1);
  EXPECT_EQ(past[0].startDate, berlin(2025, 2, 28, 10));
  // Without a weekday, a date of the last 60 days is the recent past, an older one the coming year's.
  const QList<ChronoParseCandidate> recent = parse(QStringLiteral("Feb 28 at 10:00"));
  ASSERT_EQ(recent.size(), 1);
  EXPECT_EQ(recent[0].startDate, berlin(2025, 2, 28, 10));
  const QList<ChronoParseCandidate> coming = parse(QStringLiteral("Jan 1 at 10:00"));
  ASSERT_EQ(coming.size(), 1);
  // The 1st of January lies beyond the 60 days before the reference, so it moves to the coming
  // year.
  EXPECT_EQ(coming[0].startDate, berlin(2026, 1, 1, 10));
}

// A text written in French, German, Spanish, Italian, Dutch or Portuguese is
// read in its language as well, with the forms chrono's own parsers leave
// aside (a weekday with its day and no month, a time after the words that
// bring it, a part of the day); one in English never is, whatever words it
// shares with them.
TEST_F(ChronoBridgeTest, TextsInOtherLanguagesAreReadInTheirLanguage) {
  const struct {
    const char* text;
    const char* matched;
    Instant start;
    std::optional<Instant> end;
  } cases[] = {
      {"Bonjour à tous, nous fêtons le départ de Marc le mardi 8 avril à 14h30 dans la salle du conseil.",
       "mardi 8 avril à 14h30", berlin(2025, 4, 8, 14, 30), std::nullopt},
      {"Liebe Mitglieder, wir laden euch am Samstag, 17. Mai um 15 Uhr zum Sommerfest auf die Terrasse ein.",
       "am Samstag, 17. Mai um 15 Uhr", berlin(2025, 5, 17, 15), std::nullopt},
      {"Die Sitzung ist am Dienstag, 14.04.2026, von 19:00 bis 20:30 Uhr im Saal der Schule.",
       "am Dienstag, 14.04.2026, von 19:00 bis 20:30 Uhr", berlin(2026, 4, 14, 19), berlin(2026, 4, 14, 20, 30)},
      // Bilingual: the dates written in English are still read.
      {"Arrivée / Arrival: Thursday, April 17, 2025 at 3pm. Merci pour votre réservation, à bientôt et bon "
       "voyage de la part de toute l'équipe.",
       "Thursday, April 17, 2025 at 3pm", berlin(2025, 4, 17, 15), std::nullopt},
      {"Meet at the den on Friday at 9 am, die-hard fans and their kids welcome", "on Friday at 9 am",
       berlin(2025, 3, 7, 9), std::nullopt},
      {"Dinner at Casa de la Playa on Friday at 7pm, see you there", "on Friday at 7pm", berlin(2025, 3, 7, 19),
       std::nullopt},
      {"Os esperamos el sábado 5 de abril a las 21:00 en casa de los abuelos, con todos los primos.",
       "sábado 5 de abril a las 21:00", berlin(2025, 4, 5, 21), std::nullopt},
      {"Confirmad antes del viernes 7 para que podamos reservar la mesa para todos.", "viernes 7", berlin(2025, 3, 7),
       std::nullopt},
      {"Cena el viernes 14 a las 9 de la noche en el restaurante con los compañeros.", "viernes 14 a las 9 de la noche",
       berlin(2025, 3, 14, 21), std::nullopt},
      {"El curso es el 5 de mayo de 19:00 a 21:00 en la biblioteca del barrio, para los niños.",
       "5 de mayo de 19:00 a 21:00", berlin(2025, 5, 5, 19), berlin(2025, 5, 5, 21)},
      {"Il saggio si terrà sabato 31 maggio alle ore 17:00 al Teatro Ghione, con gli allievi.",
       "sabato 31 maggio alle ore 17:00", berlin(2025, 5, 31, 17), std::nullopt},
      {"Vi aspettiamo alle ore 18 per la festa della scuola, con i bambini e le maestre.", "alle ore 18",
       berlin(2025, 3, 3, 18), std::nullopt},
      {"La riunione è giovedì 13 marzo dalle 18 alle 20 nella sala del comune, per il rinnovo del consiglio.",
       "giovedì 13 marzo dalle 18 alle 20", berlin(2025, 3, 13, 18), berlin(2025, 3, 13, 20)},
      {"Kom je ook op zaterdag 12 april vanaf 15.00 uur naar ons nieuwe huis?", "op zaterdag 12 april vanaf 15.00 uur",
       berlin(2025, 4, 12, 15), std::nullopt},
      {"Vrijdag 14 om 19 uur eten we bij ons thuis, en jullie zijn welkom.", "Vrijdag 14 om 19 uur",
       berlin(2025, 3, 14, 19), std::nullopt},
      {"O jantar será no sábado, 5 de abril, às 21h, na casa da Ana, com os amigos.", "sábado, 5 de abril, às 21h",
       berlin(2025, 4, 5, 21), std::nullopt},
      {"A reunião é na quinta-feira 13 de março das 19h às 21h na sede da associação.",
       "quinta-feira 13 de março das 19h às 21h", berlin(2025, 3, 13, 19), berlin(2025, 3, 13, 21)},
      {"Nous vous attendons le vendredi 7 à 19h, avec les enfants et les parents.", "vendredi 7 à 19h",
       berlin(2025, 3, 7, 19), std::nullopt},
      {"Wir treffen uns am Freitag, den 14. um 19 Uhr mit den Kindern der Klasse.", "Freitag, den 14. um 19 Uhr",
       berlin(2025, 3, 14, 19), std::nullopt},
  };
  // Only the first candidate is checked; texts may give further ones.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QList<ChronoParseCandidate> candidates = parse(QString::fromUtf8(c.text));
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_EQ(candidates[0].matchedText, QString::fromUtf8(c.matched));
    EXPECT_EQ(candidates[0].startDate, c.start);
    // An expected nullopt asserts the reading has no end at all.
    EXPECT_EQ(candidates[0].endDate, c.end);
  }
}

// A stated zone overrides Berlin: 3pm at -480 minutes is 23:00 UTC, not 15:00 local.
TEST_F(ChronoBridgeTest, StatedZoneWinsOverTheSystemZone) {
  const QList<ChronoParseCandidate> candidates = parse(QStringLiteral("Call at 3pm PST about the launch"));
  ASSERT_EQ(candidates.size(), 1);
  EXPECT_EQ(candidates[0].matchedText, QStringLiteral("at 3pm PST"));
  EXPECT_EQ(candidates[0].timezoneOffsetMinutes, -480);
  EXPECT_EQ(candidates[0].startDate, 1741042800);  // 2025-03-03T23:00:00Z
}

// All-day spans run midnight to midnight on the calendar, so the spring change day lasts 23 hours
// and the autumn one 25, in seconds.
TEST_F(ChronoBridgeTest, AllDayReadingsFollowDaylightSavingChanges) {
  const DraftDate spring = *resolveDate(parse(QStringLiteral("Open day on Sunday, 30 March 2025")), calendar);
  EXPECT_TRUE(spring.allDay);
  EXPECT_EQ(spring.start, berlin(2025, 3, 30));
  EXPECT_EQ(spring.end - spring.start, 23 * 3600);
  const DraftDate autumn = *resolveDate(parse(QStringLiteral("Fair on 26 October 2025")), calendar);
  EXPECT_EQ(autumn.end - autumn.start, 25 * 3600);
}

// Index and length count UTF-16 units, the same units as QString, so they can slice the text
// directly.
TEST_F(ChronoBridgeTest, IndexesCountUtf16CodeUnits) {
  const QList<ChronoParseCandidate> candidates = parse(QString::fromUtf8("\xF0\x9F\x8E\x89 party tomorrow at 5pm"));
  ASSERT_EQ(candidates.size(), 1);
  EXPECT_EQ(candidates[0].index, 9);
  EXPECT_EQ(candidates[0].length, candidates[0].matchedText.size());
  EXPECT_EQ(candidates[0].startDate, berlin(2025, 3, 4, 17));
}

// The shared bridge is reused with each request's own zone; a bare weekday naming the current day
// is that day, and 9am read at noon has passed, so it is the next day's.
TEST_F(ChronoBridgeTest, ReadingsDependOnTheRequestsZoneNotTheProcesss) {
  // Saturday noon wherever the request comes from: a bare weekday is that
  // day, and a time already past is the next day's.
  for (const char* name : {"UTC", "Asia/Kolkata", "America/Los_Angeles", "Pacific/Auckland"}) {
    SCOPED_TRACE(name);
    const QString requestZone = QString::fromLatin1(name);
    const DateCalendar local(requestZone);
    const Instant saturdayNoon = *local.instant({.year = 2025, .month = 3, .day = 1, .hour = 12});
    const QList<ChronoParseCandidate> weekday =
        bridge().parse(QStringLiteral("Piano on Saturday"), saturdayNoon, requestZone);
    ASSERT_EQ(weekday.size(), 1);
    EXPECT_EQ(weekday[0].startDate, local.instant({.year = 2025, .month = 3, .day = 1}));
    const QList<ChronoParseCandidate> time = bridge().parse(QStringLiteral("Call at 9am"), saturdayNoon, requestZone);
    ASSERT_EQ(time.size(), 1);
    EXPECT_EQ(time[0].startDate, local.instant({.year = 2025, .month = 3, .day = 2, .hour = 9}));
  }
}

// nullopt also means no earlier test in this process left an error on the shared bridge.
TEST_F(ChronoBridgeTest, TextWithoutDatesGivesNothing) {
  EXPECT_TRUE(parse(QStringLiteral("Lunch with the team, bring snacks")).isEmpty());
  EXPECT_EQ(bridge().lastError(), std::nullopt);
}

// Days not yet chosen, months without a day and lengths place no event.
TEST_F(ChronoBridgeTest, UnchosenDaysMonthsAloneAndLengthsAreNoDates) {
  for (const char* text :
       {"We're picking a weekend in June", "any Tuesday works for me", "Conference pass (2 days)",
        "The March 2026 issue", "one Saturday in spring", "Running time about 2 hours with intermission",
        "we'll announce it about a week ahead", "Release 4.2. ships, see v3.12. notes"}) {
    EXPECT_TRUE(parse(QString::fromUtf8(text)).isEmpty()) << text;
  }
  // A chosen day still is one.
  for (const char* text : {"See you this weekend", "on Tuesday", "June 12"}) {
    EXPECT_EQ(parse(QString::fromUtf8(text)).size(), 1) << text;
  }
}

TEST_F(ChronoBridgeTest, CompactUnitTokensAreNoSpansOfTime) {
  // Room and building codes, and random bytes read as text, are full of them.
  for (const char* text : {"Meet in room 7H", "building 2D, east entrance", "Hall 3W and 12 m away", "at 14h"})
    EXPECT_TRUE(parse(QString::fromUtf8(text)).isEmpty()) << text;
  // With a word that makes them a span they still are one.
  const struct {
    const char* text;
    const char* matched;
    std::optional<Instant> start;  // where the span gives a time of day
  } spans[] = {
      {"Call me in 7h", "in 7h", mondayMorning + 7 * 3600},
      {"back within 2d", "within 2d", std::nullopt},
      {"we start 2h later", "2h later", mondayMorning + 2 * 3600},
      {"ready in 3 days", "in 3 days", std::nullopt},
  };
  // Only spans that give a time of day check the start: "in 7h" is the Monday reference plus 7 *
  // 3600 seconds, while day spans check only the match.
  for (const auto& span : spans) {
    const QList<ChronoParseCandidate> candidates = parse(QString::fromUtf8(span.text));
    ASSERT_EQ(candidates.size(), 1) << span.text;
    EXPECT_EQ(candidates[0].matchedText, QString::fromUtf8(span.matched));
    if (span.start) {
      EXPECT_EQ(candidates[0].startDate, *span.start) << span.text;
    }
  }
}

}  // namespace
}  // namespace quorbel
