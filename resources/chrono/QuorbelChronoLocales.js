// chrono's parsers of the other languages people write to us in, a script of
// their own (chrono-locales.bundle.js) that defines the global QuorbelChronoLocales,
// with the forms they leave aside: a weekday with its day of the month and no
// month ("viernes 10", "vendredi 13 à 19h"), and times after the words that
// bring them ("alle ore 18", "às 21h", "a las 9 de la noche", "das 19h às 21h").
import { casual as fr } from "chrono-node/fr";
import { casual as de } from "chrono-node/de";
import { casual as es } from "chrono-node/es";
import { casual as it } from "chrono-node/it";
import { casual as nl } from "chrono-node/nl";
import { casual as pt } from "chrono-node/pt";

// Per language: the weekdays from Sunday on; the month names' stems; the words
// before a time that may stand before a bare hour ("alle 18") and those that
// need its minutes or an hour's word ("de 19:00"); the words after an hour; the
// words between the two times of a range; the parts of the day that put a time
// after noon or before it. `times` is false where chrono reads the times itself.
const languages = {
  fr: {
    parser: fr,
    weekdays: ["dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"],
    months: "janv|f[eé]vr|mars|avr|mai|juin|juil|ao[uû]t|sept|oct|nov|d[eé]c",
    strongLeads: "[aà]|vers|d[eè]s",
    weakLeads: "de",
    hourWords: "heures?|h",
    through: "[aà]|jusqu'[aà]|-|\u2013",
    evening: "du soir|de l'apr[eè]s-midi",
    morning: "du matin",
    times: false,
  },
  de: {
    parser: de,
    weekdays: ["sonntag", "montag", "dienstag", "mittwoch", "donnerstag", "freitag", "samstag|sonnabend"],
    months: "jan|feb|m[aä]r|apr|mai|jun|jul|aug|sep|okt|nov|dez",
    strongLeads: "um|gegen|ab",
    weakLeads: "von",
    hourWords: "uhr",
    through: "bis|-|\u2013",
    evening: "abends|nachmittags",
    morning: "morgens|vormittags",
    times: false,
  },
  es: {
    parser: es,
    weekdays: ["domingo", "lunes", "martes", "mi[eé]rcoles", "jueves", "viernes", "s[aá]bado"],
    months: "ene|feb|mar|abr|may|jun|jul|ago|sep|set|oct|nov|dic",
    strongLeads: "a las|a la|sobre las|hacia las|desde las|de las|entre las",
    weakLeads: "de|desde",
    hourWords: "horas|hrs|hs|h",
    through: "a las|a la|a|hasta las|hasta|y las|-|\u2013",
    evening: "de la tarde|de la noche",
    morning: "de la ma[nñ]ana|de la madrugada",
    times: true,
  },
  it: {
    parser: it,
    weekdays: ["domenica", "luned[iì]", "marted[iì]", "mercoled[iì]", "gioved[iì]", "venerd[iì]", "sabato"],
    months: "gen|feb|mar|apr|mag|giu|lug|ago|set|ott|nov|dic",
    strongLeads: "alle ore|alle|all'|dalle ore|dalle|ore|verso le",
    weakLeads: "",
    hourWords: "",
    through: "alle|fino alle|-|\u2013",
    evening: "di sera|della sera|del pomeriggio|di pomeriggio",
    morning: "di mattina|del mattino",
    times: true,
  },
  nl: {
    parser: nl,
    weekdays: ["zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"],
    months: "jan|feb|maa|mrt|apr|mei|jun|jul|aug|sep|okt|nov|dec",
    strongLeads: "om|rond|tegen",
    weakLeads: "van|vanaf",
    hourWords: "uur|u",
    through: "tot|-|\u2013",
    evening: "'s avonds|'s middags",
    morning: "'s ochtends|'s morgens",
    times: true,
  },
  pt: {
    parser: pt,
    weekdays: [
      "domingo", "segunda(?:-feira)?", "ter[cç]a(?:-feira)?", "quarta(?:-feira)?", "quinta(?:-feira)?",
      "sexta(?:-feira)?", "s[aá]bado",
    ],
    months: "jan|fev|mar|abr|mai|jun|jul|ago|set|out|nov|dez",
    strongLeads: "[aà]s|das|pelas|a partir das|por volta das|entre as",
    weakLeads: "",
    hourWords: "horas|hrs|h",
    through: "[aà]s|at[eé] [aà]s|at[eé]|e as|-|\u2013",
    evening: "da tarde|da noite",
    morning: "da manh[aã]|da madrugada",
    times: true,
  },
};

// A time, perhaps with a range and a part of the day, in the language's words:
// groups 1 and 2 the lead (strong, weak), 3-5 the start (hour, minute, hour's
// word), 6-8 the end, 9 the part of the day.
function timePattern(language, flags) {
  const hourWord = language.hourWords ? `(?:\\s*(${language.hourWords})(?![\\p{L}]))?` : "()";
  const clock = `(\\d{1,2})(?:[:.h](\\d{2})(?!\\d))?${hourWord}`;
  const endClock = `(\\d{1,2})(?:[:.h](\\d{2})(?!\\d))?(?:\\s*(?:${language.hourWords || "h"})(?![\\p{L}]))?`;
  const lead = `(?:(${language.strongLeads})${language.weakLeads ? `|(${language.weakLeads})` : "()"})`;
  return new RegExp(
    `${lead}\\s+${clock}(?:\\s*(?:${language.through})\\s*${endClock})?(?:\\s+(${language.evening}|${language.morning}))?` +
      `(?![\\p{L}\\d]|[:.]\\d)`,
    flags);
}

function clockComponents(context, hourText, minuteText, meridiem) {
  let hour = Number(hourText);
  const minute = minuteText ? Number(minuteText) : 0;
  if (hour > 23 || minute > 59) return null;
  const components = context.createParsingComponents({ hour, minute });
  if (meridiem !== null && hour <= 12) {
    hour = (hour % 12) + (meridiem === 1 ? 12 : 0);
    components.assign("hour", hour);
    components.assign("meridiem", meridiem);
  }
  return components;
}

// The start and end of a time match, or null when it is no time: after a weak
// lead, a bare number is a year or a count ("de 2026", "van 3").
function timeOf(context, language, match) {
  const [, , weakLead, startHour, startMinute, startWord, endHour, endMinute, partOfDay] = match;
  if (weakLead && !startMinute && !startWord) return null;
  const meridiem = !partOfDay ? null : new RegExp(`^(?:${language.evening})$`, "iu").test(partOfDay) ? 1 : 0;
  const start = clockComponents(context, startHour, startMinute, meridiem);
  if (!start) return null;
  if (endHour === undefined) return { start, end: null };
  const end = clockComponents(context, endHour, endMinute, meridiem);
  return end ? { start, end } : null;
}

// The match takes the character before the lead, if any, instead of looking
// behind, which JavaScriptCore runs in its slow interpreter.
function timeParser(language) {
  const pattern = new RegExp(`(?:^|[^\\p{L}\\d'])${timePattern(language, "").source}`, "iu");
  return {
    pattern: () => pattern,
    extract: (context, match) => {
      const lead = /^[\p{L}\d]/u.test(match[0]) ? 0 : 1;
      const time = timeOf(context, language, match);
      if (!time) return null;
      return context.createParsingResult(match.index + lead, match[0].slice(lead), time.start, time.end ?? undefined);
    },
  };
}

const weekdayDayTag = "quorbel/weekdayDay";

// The coming day of a month, in this month or the next two, that is `day` and falls on `weekday`.
function comingWeekdayDay(reference, weekday, day) {
  for (let months = 0; months < 3; months++) {
    const date = new Date(reference.getFullYear(), reference.getMonth() + months, day);
    if (date.getDate() !== day) continue;
    if (months === 0 && day < reference.getDate()) continue;
    if (date.getDay() === weekday) return date;
  }
  return null;
}

// "viernes 10", "Vrijdag 13 om 19 uur", "Freitag, den 13.": the day of a month
// that falls on the weekday, with the time that may follow it. chrono reads
// the day as an hour there.
function weekdayDayParser(language) {
  const weekdays = language.weekdays.map((names) => `(${names})`).join("|");
  const pattern = new RegExp(
    `(?:^|[^\\p{L}])(?:${weekdays})\\.?,?\\s+(?:(?:den|dia|d[ií]a|le|il)\\s+)?(\\d{1,2})` +
      `(?!\\d|[:.h]\\d|[./-]\\d|\\.?\\s*(?:${language.hourWords || "h"}|uhr|uur)(?![\\p{L}])|\\.?\\s*(?:de\\s+)?(?:${language.months}))` +
      `(?:\\.|\u00ba|\u00b0|er)?(?![\\p{L}\\d])`,
    "iu");
  const time = timePattern(language, "iuy");
  return {
    pattern: () => pattern,
    extract: (context, match) => {
      const weekday = match.slice(1, 8).findIndex((name) => name !== undefined);
      const day = Number(match[8]);
      const reference = context.reference.getDateWithAdjustedTimezone();
      const date = comingWeekdayDay(reference, weekday, day);
      if (!date) return null;
      const lead = /^\p{L}/u.test(match[0]) ? 0 : 1;
      let text = match[0].slice(lead);
      const start = context.createParsingComponents({ day, weekday });
      start.imply("month", date.getMonth() + 1);
      start.imply("year", date.getFullYear());
      let end;
      time.lastIndex = match.index + match[0].length;
      const separator = /^[\s,]*/.exec(context.text.slice(time.lastIndex))[0];
      time.lastIndex += separator.length;
      const timeMatch = time.exec(context.text);
      const clock = timeMatch && timeOf(context, language, timeMatch);
      if (clock) {
        text += separator + timeMatch[0];
        for (const name of ["hour", "minute", "meridiem"]) {
          if (clock.start.isCertain(name)) start.assign(name, clock.start.get(name));
        }
        if (clock.end) {
          end = clock.end;
          for (const name of ["day", "month", "year"]) end.imply(name, start.get(name));
        }
      }
      const result = context.createParsingResult(match.index + lead, text, start, end);
      result.addTag(weekdayDayTag);
      return result;
    },
  };
}

// chrono's own reading of a weekday's day as an hour gives way to the one above.
class WeekdayDaysFirst {
  refine(context, results) {
    const own = results.filter((result) => result.start.tags().has(weekdayDayTag));
    if (own.length === 0) return results;
    const overlaps = (a, b) => a.index < b.index + b.text.length && b.index < a.index + a.text.length;
    return results.filter((result) => own.includes(result) || !own.some((mine) => overlaps(mine, result)));
  }
}

const parsers = {};
for (const [code, language] of Object.entries(languages)) {
  const parser = language.parser.clone();
  parser.parsers.unshift(weekdayDayParser(language), ...(language.times ? [timeParser(language)] : []));
  parser.refiners.unshift(new WeekdayDaysFirst());
  parsers[code] = parser;
}

export { parsers };
