// The date parser the application runs in JavaScriptCore: defines the global
// QuorbelChrono whose parse(text, ref, tz) reads the text against the reference
// instant `ref` (ISO 8601, UTC) in the offset `tz` (minutes east of UTC) and
// answers plain records that survive JSON.stringify.
import * as chrono from "chrono-node";

const componentNames = [
  "year", "month", "day", "weekday", "hour", "minute", "second", "millisecond", "timezoneOffset",
];

// chrono stores the reference offset as a known value for "now" and for spans
// such as "in 2 hours", although the text named no zone there.
const referenceOffsetTags = ["casualReference/now", "result/relativeDateAndTime"];

const monthNumbers = {
  jan: 1, feb: 2, mar: 3, apr: 4, may: 5, jun: 6, jul: 7, aug: 8, sep: 9, oct: 10, nov: 11, dec: 12,
};
const monthName =
  "(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|sept?(?:ember)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\\.?";
const weekdayName = "(?:(?:mon|tue|tues|wed|thu|thur|thurs|fri|sat|sun)\\.?|(?:mon|tues|wednes|thurs|fri|satur|sun)day)";
const dayNumber = "(\\d{1,2})(?:st|nd|rd|th)?";
const rangeDash = "\\s*(?:-|\u2013|\u2014|to|through|until|till)\\s*";
const yearNumber = "(?:,?\\s+(\\d{4}))?";

// Ranges of days that chrono leaves aside or misreads as a time: "Mar 13–15,
// 2026", "Mon 10 - Wed 12 March", "10–12 March".
const dayRangeParsers = [
  {
    pattern: new RegExp(`\\b${monthName}\\s+${dayNumber}${rangeDash}${dayNumber}${yearNumber}\\b`, "i"),
    fields: { month: 1, firstDay: 2, lastDay: 3, year: 4 },
  },
  {
    pattern: new RegExp(
      `\\b(?:${weekdayName},?\\s+)?${dayNumber}${rangeDash}(?:${weekdayName},?\\s+)?${dayNumber}\\s+(?:of\\s+)?${monthName}${yearNumber}\\b`,
      "i"),
    fields: { firstDay: 1, lastDay: 2, month: 3, year: 4 },
  },
];

function dayRangeParser({ pattern, fields }) {
  return {
    pattern: () => pattern,
    extract: (context, match) => {
      const month = monthNumbers[match[fields.month].slice(0, 3).toLowerCase()];
      const firstDay = Number(match[fields.firstDay]);
      const lastDay = Number(match[fields.lastDay]);
      if (firstDay < 1 || lastDay > 31 || lastDay <= firstDay) return null;
      const year = match[fields.year] ? Number(match[fields.year]) : null;
      const dayOf = (day) => {
        const components = context.createParsingComponents({ day, month });
        if (year !== null) components.assign("year", year);
        else components.imply("year", context.reference.instant.getFullYear());
        return components;
      };
      return context.createParsingResult(match.index, match[0], dayOf(firstDay), dayOf(lastDay));
    },
  };
}

// A window of hours that chrono leaves aside: "between 10 and 12", "between 2 and 4pm".
const clockTime = "(\\d{1,2})(?::([0-5]\\d))?\\s*(?:([ap])\\.?m\\.?)?";
const timeWindowParser = {
  pattern: () => new RegExp(`\\bbetween\\s+${clockTime}\\s+and\\s+${clockTime}(?=\\W|$)`, "i"),
  extract: (context, match) => {
    const timeOf = (hourText, minuteText, meridiemText, fallbackMeridiem) => {
      let hour = Number(hourText);
      if (hour > 23) return null;
      const components = context.createParsingComponents({ hour, minute: minuteText ? Number(minuteText) : 0 });
      const meridiem = meridiemText ? meridiemText.toLowerCase() : fallbackMeridiem;
      if (meridiem && hour <= 12) {
        hour = (hour % 12) + (meridiem === "p" ? 12 : 0);
        components.assign("hour", hour);
        components.assign("meridiem", meridiem === "p" ? 1 : 0);
      }
      return components;
    };
    // "between 2 and 4pm": the end's am or pm holds for the start.
    const start = timeOf(match[1], match[2], match[3], match[3] ? null : match[6]);
    const end = timeOf(match[4], match[5], match[6], null);
    if (!start || !end) return null;
    return context.createParsingResult(match.index, match[0], start, end);
  },
};

// A weekday with a day of the month and no month, "Thursday 19th": the next
// such day of a month from the reference on.
const weekdayWithOrdinalParser = {
  pattern: () => new RegExp(`\\b${weekdayName},?\\s+(?:the\\s+)?(\\d{1,2})(?:st|nd|rd|th)\\b(?!\\s*(?:of\\s+)?${monthName})`, "i"),
  extract: (context, match) => {
    const day = Number(match[1]);
    if (day < 1 || day > 31) return null;
    const reference = context.reference.getDateWithAdjustedTimezone();
    const date = new Date(reference.getFullYear(), reference.getMonth(), day);
    if (day < reference.getDate()) date.setMonth(date.getMonth() + 1, day);
    if (date.getDate() !== day) return null;
    const components = context.createParsingComponents({ day, weekday: date.getDay() });
    components.imply("month", date.getMonth() + 1);
    components.imply("year", date.getFullYear());
    return context.createParsingResult(match.index, match[0], components);
  },
};

// A time given roughly: "around 7", "about 4:30pm", "7ish", "7:30-ish", "~8".
// After "around" or "about" the number must not count something ("about 5
// minutes", "around 20 people"): a word after it must belong to a time.
const roughLead = "(?:\\b(?:around|about|approximately|approx\\.?|roughly|circa)\\s+~?\\s*|~\\s*)";
const roughTime = "(\\d{1,2})(?::([0-5]\\d))?(?:\\s*([ap])\\.?m\\b\\.?)?";
const roughSuffix = "(?:\\s*-?\\s*ish\\b)";
const wordsAfterRoughTime = new Set([
  "on", "at", "in", "tonight", "tomorrow", "today", "this", "next", "or", "and", "then", "for", "with", "so", "if",
  "but", "o", "oclock", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday",
]);
// The bare form takes the character before the number into its match instead
// of looking behind, because JavaScriptCore runs patterns with a lookbehind in
// its slow regular expression interpreter; the answer leaves that character out.
const roughTimeParser = {
  pattern: () =>
    new RegExp(`(?:${roughLead}${roughTime}${roughSuffix}?|(?:^|[^\\w:.])${roughTime}${roughSuffix})(?![\\d:./-]*\\d)`, "i"),
  extract: (context, match) => {
    const [hourText, minuteText, meridiemText] = match[1] !== undefined ? match.slice(1, 4) : match.slice(4, 7);
    let hour = Number(hourText);
    if (hour > 23 || (meridiemText && (hour < 1 || hour > 12))) return null;
    const leadOnly = match[1] !== undefined && !/ish$/i.test(match[0]) && !meridiemText;
    if (leadOnly) {
      const next = /^\s*([a-z']+)/i.exec(context.text.slice(match.index + match[0].length));
      if (next && !wordsAfterRoughTime.has(next[1].toLowerCase().replace("'", ""))) return null;
    }
    const components = context.createParsingComponents({ hour, minute: minuteText ? Number(minuteText) : 0 });
    if (meridiemText) {
      const afternoon = meridiemText.toLowerCase() === "p";
      components.assign("hour", (hour % 12) + (afternoon ? 12 : 0));
      components.assign("meridiem", afternoon ? 1 : 0);
    }
    // A bare form's match starts with the character before its number, if any.
    if (match[1] !== undefined || /^\d/.test(match[0])) return components;
    return context.createParsingResult(match.index + 1, match[0].slice(1), components);
  },
};

// A day and month written with dots and no year, "26.03." ("Do, 26.03., 15:30"):
// day first, as everyone who writes dates so does. chrono leaves them aside
// as version numbers ("4.2"); the closing dot and the month's two digits
// make them dates. The match takes the character before the day, if any.
const dottedDayMonthParser = {
  pattern: () => /(?:^|[^\w.])(0?[1-9]|[12]\d|3[01])\.(0[1-9]|1[0-2])\.(?![\w.])/,
  extract: (context, match) => {
    const components = context.createParsingComponents({ day: Number(match[1]), month: Number(match[2]) });
    components.imply("year", context.reference.instant.getFullYear());
    const lead = /^\d/.test(match[0]) ? 0 : 1;
    return context.createParsingResult(match.index + lead, match[0].slice(lead), components);
  },
};

// Ordinal words of the days of a month, "first" to "thirty-first".
const ordinalWords = [
  "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth", "eleventh",
  "twelfth", "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth",
  "twentieth",
];
const ordinalDayWord = "((?:twenty|thirty)[\\s-](?:first|second|third|fourth|fifth|sixth|seventh|eighth|ninth)|thirtieth|" +
  `${ordinalWords.join("|")})`;

function dayOfOrdinalWord(word) {
  const [tens, ones] = word.toLowerCase().split(/[\s-]/);
  if (ones === undefined) return word.toLowerCase() === "thirtieth" ? 30 : ordinalWords.indexOf(tens) + 1;
  return (tens === "twenty" ? 20 : 30) + ordinalWords.indexOf(ones) + 1;
}

// The day of the month that follows `reference` (or is its day) and has `day`, within a month.
function comingDayOfMonth(reference, day) {
  const date = new Date(reference.getFullYear(), reference.getMonth(), day);
  if (day < reference.getDate()) date.setMonth(date.getMonth() + 1, day);
  return date.getDate() === day ? date : null;
}

// A weekday with the day of the month in words, "Saturday the twenty-first".
const weekdayWithOrdinalWordParser = {
  pattern: () => new RegExp(`\\b${weekdayName},?\\s+the\\s+${ordinalDayWord}\\b(?!\\s*(?:of\\s+)?${monthName})`, "i"),
  extract: (context, match) => {
    const day = dayOfOrdinalWord(match[1]);
    const date = comingDayOfMonth(context.reference.getDateWithAdjustedTimezone(), day);
    if (!date) return null;
    const components = context.createParsingComponents({ day, weekday: date.getDay() });
    components.imply("month", date.getMonth() + 1);
    components.imply("year", date.getFullYear());
    return components;
  },
};

// The nth weekday of a month: "first Monday of May", "the last Friday in April",
// "second Tuesday of next month".
const nthWeekdays = { first: 1, "1st": 1, second: 2, "2nd": 2, third: 3, "3rd": 3, fourth: 4, "4th": 4, last: -1 };
const weekdayNumbers = { sun: 0, mon: 1, tue: 2, wed: 3, thu: 4, fri: 5, sat: 6 };
const nthWeekdayOfMonthParser = {
  pattern: () =>
    new RegExp(
      `\\b(first|1st|second|2nd|third|3rd|fourth|4th|last)\\s+(${weekdayName})\\s+(?:of|in)\\s+(?:(this|next)\\s+month|${monthName}${yearNumber})\\b`,
      "i"),
  extract: (context, match) => {
    const reference = context.reference.getDateWithAdjustedTimezone();
    const weekday = weekdayNumbers[match[2].slice(0, 3).toLowerCase()];
    let year = match[5] ? Number(match[5]) : reference.getFullYear();
    let month;
    if (match[3]) {
      month = reference.getMonth() + (match[3].toLowerCase() === "next" ? 1 : 0);
    } else {
      month = monthNumbers[match[4].slice(0, 3).toLowerCase()] - 1;
    }
    const nth = nthWeekdays[match[1].toLowerCase()];
    const dayIn = (y) => {
      if (nth > 0) {
        const first = new Date(y, month, 1);
        return new Date(y, month, 1 + ((weekday - first.getDay() + 7) % 7) + 7 * (nth - 1));
      }
      const last = new Date(y, month + 1, 0);
      return new Date(y, month + 1, -((last.getDay() - weekday + 7) % 7));
    };
    let date = dayIn(year);
    if (!match[5] && !match[3] && date < new Date(reference.getFullYear(), reference.getMonth(), reference.getDate())) {
      date = dayIn(++year);
    }
    // The year is settled here: the later rules that move a day without a year must keep it.
    return context.createParsingComponents({
      day: date.getDate(), month: date.getMonth() + 1, weekday: date.getDay(), year: date.getFullYear(),
    });
  },
};

// The date `days` days after `date`, read through the engine's own zone as
// chrono's reference dates are.
function daysLater(date, days) {
  const later = new Date(date);
  later.setDate(later.getDate() + days);
  return later;
}

function implyDayOf(components, date) {
  components.imply("day", date.getDate());
  components.imply("month", date.getMonth() + 1);
  components.imply("year", date.getFullYear());
}

// chrono's forward-date rule, with one change: it compares true instants
// throughout. chrono's own compares the reference shifted into the request's
// offset with true instants for weekdays and years, which holds only where
// the script engine's own zone has the request's offset; requests come in
// any zone while the engine keeps the system's. Where the zones agree the
// two rules give the same results.
class ForwardDates {
  refine(context, results) {
    const instant = context.reference.instant;
    for (const result of results) {
      // Its local fields show the request's wall clock.
      const refDate = context.reference.getDateWithAdjustedTimezone();
      if (result.start.isOnlyTime() && instant > result.start.date()) {
        const followingDay = daysLater(refDate, 1);
        implyDayOf(result.start, followingDay);
        if (result.end && result.end.isOnlyTime()) {
          implyDayOf(result.end, followingDay);
          if (result.start.date() > result.end.date()) implyDayOf(result.end, daysLater(followingDay, 1));
        }
      }
      if (result.start.isOnlyWeekdayComponent() && instant > result.start.date()) {
        const forwardDays = (result.start.get("weekday") - refDate.getDay() + 7) % 7 || 7;
        implyDayOf(result.start, daysLater(refDate, forwardDays));
        if (result.end && result.start.date() > result.end.date()) {
          implyDayOf(result.end, daysLater(refDate, forwardDays));
        }
      }
      if (result.start.isDateWithUnknownYear() && instant > result.start.date()) {
        for (let i = 0; i < 3 && instant > result.start.date(); i++) {
          result.start.imply("year", result.start.get("year") + 1);
          if (result.end && !result.end.isCertain("year")) result.end.imply("year", result.end.get("year") + 1);
        }
      }
    }
    return results;
  }
}

function withForwardDates(parser) {
  parser.refiners = parser.refiners.map((refiner) =>
    refiner.constructor.name === "ForwardDateRefiner" ? new ForwardDates() : refiner,
  );
  return parser;
}

const englishParser = withForwardDates(chrono.casual.clone());
englishParser.parsers.unshift(
  ...dayRangeParsers.map(dayRangeParser),
  timeWindowParser,
  weekdayWithOrdinalParser,
  weekdayWithOrdinalWordParser,
  nthWeekdayOfMonthParser,
  roughTimeParser,
  dottedDayMonthParser,
);

// Texts written in French, German, Spanish, Italian, Dutch or Portuguese are
// read with chrono's parsers of that language too: "jeudi 2 avril à 18h30",
// "Samstag, 18. April 2026, 14.00 Uhr", "sábado 18 de abril a las 21:00".
// A text is in the language whose common short words it uses most, and only
// with several of them (codes in capitals such as "DEN" are no words); every
// other text is read as English alone. Words English writes too, alone or in
// a compound ("o'clock", "e-mail", "non-profit", "we"), are left out.
const languageWords = Object.entries({
  en: "the and to of for with is are you we at on in please this will our your be it",
  fr: "le la les des du et à pour avec nous vous est une au aux sur dans votre merci de",
  // Not "am" nor "um": English writes "9 am".
  de: "der die das und ist mit für wir sie ein eine zum zur uhr bitte auf den dem euch ihr ihre sich",
  es: "el los las y que para con por del una al nos su sus muy gracias hola les es",
  it: "il di che per con della del dei gli alle al vi ci sono grazie nel una si",
  nl: "de het een en van voor met op wij jullie je ik niet naar bij uur ook dat zijn",
  pt: "os da das dos em para com uma um não você vocês nós obrigado obrigada às na ao pela pelo muito",
}).map(([language, words]) => [language, new Set(words.split(" "))]);
const fewestLanguageWords = 3;
// Made on the first text in one of the languages: the host's
// loadChronoLocales() evaluates the script that defines QuorbelChronoLocales.
let languageParsers = null;
function languageParser(language) {
  if (!languageParsers) {
    loadChronoLocales();
    languageParsers = {};
    for (const [code, parser] of Object.entries(QuorbelChronoLocales.parsers)) {
      languageParsers[code] = withForwardDates(parser.clone());
      languageParsers[code].parsers.unshift(dottedDayMonthParser);
    }
  }
  return languageParsers[language];
}

function foreignParserFor(text) {
  const counts = new Map(languageWords.map(([language]) => [language, 0]));
  for (const written of text.match(/\p{L}+/gu) ?? []) {
    if (written.length > 1 && written === written.toUpperCase()) continue;
    const word = written.toLowerCase();
    for (const [language, words] of languageWords) if (words.has(word)) counts.set(language, counts.get(language) + 1);
  }
  // English, listed first, keeps a tie, and needs no parser beside the English one.
  const [language, count] = [...counts].reduce((best, entry) => (entry[1] > best[1] ? entry : best));
  return language !== "en" && count >= fewestLanguageWords ? languageParser(language) : undefined;
}

function overlaps(a, b) {
  return a.index < b.index + b.text.length && b.index < a.index + a.text.length;
}

// Each result with the parser that read it. A text in another language keeps
// the English readings its own parser leaves aside, as a bilingual
// confirmation writes its dates in English ("Arrivée / Arrival: Thursday, April 16"):
// of two overlapping readings the longer stays, the language's own on a tie.
function readingsOf(text, reference) {
  const english = englishParser.parse(text, reference, { forwardDate: true }).map((result) => [result, englishParser]);
  const foreign = foreignParserFor(text);
  if (!foreign) return english;
  const own = foreign.parse(text, reference, { forwardDate: true }).map((result) => [result, foreign]);
  const kept = [];
  for (const reading of [...own, ...english].sort(([a], [b]) => b.text.length - a.text.length)) {
    if (!kept.some(([result]) => overlaps(result, reading[0]))) kept.push(reading);
  }
  return kept.sort(([a], [b]) => a.index - b.index);
}

function textStatesZone(components) {
  if (!components.isCertain("timezoneOffset")) return false;
  const tags = components.tags();
  return !referenceOffsetTags.some((tag) => tags.has(tag));
}

function componentValue(components, name) {
  const value = components.get(name);
  if (value === null) return null;
  const certain = name === "timezoneOffset" ? textStatesZone(components) : components.isCertain(name);
  return { value, certain };
}

// Null when chrono's components name no representable instant.
function payload(components) {
  const date = components.date();
  if (Number.isNaN(date.getTime())) return null;
  const values = {};
  for (const name of componentNames) {
    const member = componentValue(components, name);
    if (member !== null && Number.isInteger(member.value)) values[name] = member;
  }
  return { iso: date.toISOString(), values };
}

// A number with a unit abbreviation and nothing else, as chrono reads "7H" or
// "2 d" for "in 7 hours" and "in 2 days" when dates lie ahead. Alone such a
// token is a room, a building or a part number ("room 7H", "building 2D");
// only "in", "for", "within" or "after" around it make it a span of time,
// and then they are part of the match.
const unitAbbreviation = "(?:s|secs?|m|mins?|h|hrs?|d|w|mo|mons?|mos|qtr|y|yrs?)";
const compactUnitToken = new RegExp(
  `^(?:(?:about|around|roughly|approximately|just)\\s*~?\\s*)?` +
    `\\d+(?:\\.\\d+)?\\s{0,3}${unitAbbreviation}` +
    `(?:\\s{0,5},?(?:\\s*and)?\\s{0,5}\\d+(?:\\.\\d+)?\\s{0,3}${unitAbbreviation})*$`,
  "i",
);

function isCompactUnitSpan(result) {
  return result.start.tags().has("result/relativeDate") && compactUnitToken.test(result.text.trim());
}

// A text that writes 09:30 or 14:00 keeps a 24-hour clock, where a bare 3 is 3 in the morning.
// The character before the hour is matched rather than looked behind, as above.
const twentyFourHourTime = /(?:^|[^\d:.])(?:0\d|1[3-9]|2[0-3])(?::|h)[0-5]\d(?!\d)/i;

function isBareHour(components) {
  return components.isCertain("hour") && !components.isCertain("meridiem") && components.get("hour") < 12;
}

// People mean the afternoon or evening for a bare 1 to 7 ("tomorrow at 3",
// "6-8:30", "2 to 4"); a bare end before its start is in the afternoon too
// ("10 to 2"), on the start's day.
function readBareHoursAsAfternoon(result) {
  const start = result.start;
  const startHour = start.get("hour");
  const shiftStart = isBareHour(start) && startHour >= 1 && startHour <= 7;
  if (shiftStart) {
    start.assign("hour", startHour + 12);
    start.imply("meridiem", 1);
  }
  const end = result.end;
  if (!end || !isBareHour(end) || !start.isCertain("hour")) return;
  const endHour = end.get("hour");
  if (endHour + 12 <= start.get("hour") || (!shiftStart && endHour > startHour)) return;
  end.assign("hour", endHour + 12);
  end.imply("meridiem", 1);
  for (const name of ["year", "month", "day"]) end.assign(name, start.get(name));
}

// Read forward, a past "Fri, Feb 28" jumps to next year's Feb 28, which is no
// Friday: the stated weekday keeps the date in the year it names.
function keepStatedWeekday(components) {
  if (!components || components.isCertain("year")) return;
  if (!["weekday", "day", "month"].every((name) => components.isCertain(name))) return;
  const weekdayIn = (year) => new Date(Date.UTC(year, components.get("month") - 1, components.get("day"))).getUTCDay();
  const year = components.get("year");
  const weekday = components.get("weekday");
  if (weekdayIn(year) !== weekday && weekdayIn(year - 1) === weekday) components.imply("year", year - 1);
}

// Dates of the last weeks that chrono moved a year ahead are the recent
// past: a "Mar 6" read on March 9 is three days ago, not next year.
const recentPastDays = 60;

function keepRecentPast(components, reference) {
  if (!components || components.isCertain("year") || !components.isCertain("day") || !components.isCertain("month")) {
    return;
  }
  const year = components.get("year");
  const lastYear = new Date(reference.getTime());
  lastYear.setFullYear(year - 1, components.get("month") - 1, components.get("day"));
  const daysBefore = (reference.getTime() - lastYear.getTime()) / 86400000;
  if (year > reference.getFullYear() && daysBefore > -1 && daysBefore <= recentPastDays) {
    components.imply("year", year - 1);
  }
}

// A span alone, perhaps a rough one: "60 minutes", "about 2 hours", "about a week".
const spanAlone = /^(?:(?:about|around|approx\.?|approximately|roughly)\s+)?(?:\d+(?:\.\d+)?|an?)\s*[a-z]+$/i;

// "now", a bare span ("60 minutes", "a pass (2 days)", "running time about 2 hours",
// "announced about a week ahead") and a span back ("2h ago") measure time from the
// reading, not an event; "in 2 hours" and "2h later" still name one.
function isStampOrDuration(result) {
  const tags = result.start.tags();
  if (tags.has("casualReference/now")) return true;
  if (!tags.has("result/relativeDateAndTime") && !tags.has("result/relativeDate")) return false;
  const text = result.text.trim();
  return /\bago$/i.test(text) || spanAlone.test(text);
}

// chrono lets a lone "night" or "evening" swallow the date that follows it
// ("Film Scores Night\nSat, Mar 28 8:00 PM" keeps only the time): without a
// date, the rest is read again on its own.
const leadingPartOfDay = /^(?:night|morning|afternoon|evening)\b[\s,]*/i;

function withDateAfterPartOfDay(result, reference, parser) {
  const match = leadingPartOfDay.exec(result.text);
  if (!match || match[0].length === result.text.length) return result;
  if (result.start.isCertain("day") || result.start.isCertain("weekday")) return result;
  const [rest] = parser.parse(result.text.slice(match[0].length), reference, { forwardDate: true });
  if (!rest || rest.index !== 0 || !(rest.start.isCertain("day") || rest.start.isCertain("weekday"))) return result;
  rest.index = result.index + match[0].length;
  return rest;
}

// "a weekend in June", "any Tuesday": a day that is not yet chosen.
const unchosenDay = /\b(?:a|an|any|some|one)\s+$/i;

function isUnchosenDay(result, text) {
  const start = result.start;
  const onlyWeekday = start.isCertain("weekday") && !start.isCertain("day") && !start.isCertain("hour");
  return onlyWeekday && unchosenDay.test(text.slice(Math.max(0, result.index - 8), result.index));
}

// "in June", "March 2026 issue": a month without a day places no event.
function isMonthOnly(result) {
  const start = result.start;
  return start.isCertain("month") && !["day", "weekday", "hour"].some((name) => start.isCertain(name));
}

// "moved from Tuesday to Thursday", "pushed from 3pm to 4pm": a change names the
// old value and the new, and only the new one is the event's. Words between the
// verb and "from" hold no "to": "moved to Friday, from 2 to 4" is a range.
const changeBeforeRange =
  /\b(?:mov(?:e|es|ed|ing)|push(?:es|ed|ing)?|postpon(?:e|es|ed|ing)|reschedul(?:e|es|ed|ing)|chang(?:e|es|ed|ing)|shift(?:s|ed|ing)?|bump(?:s|ed|ing)?|switch(?:es|ed|ing)?|delay(?:s|ed|ing)?)\b(?:(?!\bto\b)[^.\n]){0,60}?\bfrom\s+$/i;
const rangeSeparator = /\s+(?:to|until|till|through)\s+|\s*[–—]\s*|\s+-\s+/i;

function toChangedValue(result, text) {
  if (!result.end) return result;
  // chrono keeps "from" in the match of a range of times.
  const lead = /^from\s+/i.exec(result.text)?.[0] ?? "";
  const before = text.slice(Math.max(0, result.index - 80), result.index) + lead;
  if (!changeBeforeRange.test(before)) return result;
  const separator = rangeSeparator.exec(result.text);
  if (!separator) return result;
  const offset = separator.index + separator[0].length;
  result.index += offset;
  result.text = result.text.slice(offset);
  result.start = result.end;
  result.end = null;
  return result;
}

// chrono joins a time that ends one line with a date that begins the next
// ("vs Lions, 9 AM\nSat, March 21"): in a list they are two items' parts, and
// each is read on its own.
function splitTimeFromNextLinesDate(result, reference, parser) {
  const lineBreak = result.text.indexOf("\n");
  if (lineBreak < 0 || !result.start.isCertain("hour")) return [result];
  const [time] = parser.parse(result.text.slice(0, lineBreak), reference, { forwardDate: true });
  if (!time || time.start.isCertain("day") || time.start.isCertain("weekday") || !time.start.isCertain("hour")) {
    return [result];
  }
  const restOffset = result.text.length - result.text.slice(lineBreak).trimStart().length;
  const [date] = parser.parse(result.text.slice(restOffset), reference, { forwardDate: true });
  if (!date || date.index !== 0 || !(date.start.isCertain("day") || date.start.isCertain("weekday"))) return [result];
  time.index += result.index;
  date.index = result.index + restOffset;
  return [time, date];
}

function parse(text, ref, tz) {
  const reference = { instant: new Date(ref), timezone: tz };
  // Invitations speak of coming events: a bare weekday is the next one.
  const readings = readingsOf(text, reference);
  const afternoonHours = !twentyFourHourTime.test(text);
  const answer = [];
  const pieces = readings.flatMap(([parsed, parser]) =>
    splitTimeFromNextLinesDate(parsed, reference, parser).map((piece) => [piece, parser]),
  );
  for (const [piece, parser] of pieces) {
    const result = toChangedValue(withDateAfterPartOfDay(piece, reference, parser), text);
    if (isCompactUnitSpan(result) || isStampOrDuration(result) || isUnchosenDay(result, text)) continue;
    if (isMonthOnly(result)) continue;
    if (afternoonHours) readBareHoursAsAfternoon(result);
    keepStatedWeekday(result.start);
    keepStatedWeekday(result.end);
    keepRecentPast(result.start, reference.instant);
    keepRecentPast(result.end, reference.instant);
    const start = payload(result.start);
    const end = result.end ? payload(result.end) : null;
    if (start !== null) answer.push({ index: result.index, text: result.text, start, end });
  }
  return answer;
}

globalThis.QuorbelChrono = { parse };
