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

function parse(text, ref, tz) {
  const reference = { instant: new Date(ref), timezone: tz };
  // Invitations speak of coming events: a bare weekday is the next one.
  const results = chrono.parse(text, reference, { forwardDate: true });
  const answer = [];
  for (const result of results) {
    if (isCompactUnitSpan(result)) continue;
    const start = payload(result.start);
    const end = result.end ? payload(result.end) : null;
    if (start !== null) answer.push({ index: result.index, text: result.text, start, end });
  }
  return answer;
}

globalThis.QuorbelChrono = { parse };
