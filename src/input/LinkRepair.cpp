#include "input/LinkRepair.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quorbel {

namespace {

// Hosts whose spelling we know; a misread host that reads the same once the
// look-alikes are folded is one of these.
constexpr std::array knownHosts{
    "zoom.us",    "zoomgov.com",     "teams.microsoft.com", "teams.live.com", "meet.google.com",
    "webex.com",  "gotomeeting.com", "gotowebinar.com",     "bluejeans.com",  "whereby.com",
    "meetup.com", "eventbrite.com",  "ticketmaster.com",    "calendly.com",   "lu.ma",
};

// A form in which look-alikes are one and the same letter.
QString folded(const QString& text) {
  QString result = text.toLower();
  result.replace(QStringLiteral("rn"), QStringLiteral("m"));
  for (QChar& c : result) {
    if (c == QLatin1Char('0'))
      c = QLatin1Char('o');
    else if (c == QLatin1Char('1') || c == QLatin1Char('i') || c == QLatin1Char('|'))
      c = QLatin1Char('l');
    else if (c == QLatin1Char('2'))
      c = QLatin1Char('z');
    else if (c == QLatin1Char('5'))
      c = QLatin1Char('s');
  }
  return result;
}

// Look-alikes of digits read as letters, turned back into digits.
QString asDigits(QString text) {
  for (QChar& c : text) {
    if (c == QLatin1Char('O') || c == QLatin1Char('o'))
      c = QLatin1Char('0');
    else if (c == QLatin1Char('l') || c == QLatin1Char('I') || c == QLatin1Char('|'))
      c = QLatin1Char('1');
    else if (c == QLatin1Char('Z') || c == QLatin1Char('z'))
      c = QLatin1Char('2');
    else if (c == QLatin1Char('S') || c == QLatin1Char('s'))
      c = QLatin1Char('5');
  }
  return text;
}

bool isHostOf(const QString& host, const QString& domain) {
  return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

bool isKnownHost(const QString& host) {
  return std::any_of(knownHosts.begin(), knownHosts.end(),
                     [&](const char* known) { return isHostOf(host, QString::fromLatin1(known)); });
}

QString repairedHost(const QString& host) {
  const QString foldedHost = folded(host);
  for (const char* known : knownHosts) {
    const QString name = QString::fromLatin1(known);
    const QString foldedName = folded(name);
    if (!foldedHost.endsWith(foldedName)) continue;
    const qsizetype prefixLength = foldedHost.size() - foldedName.size();
    if (prefixLength > 0 && foldedHost.at(prefixLength - 1) != QLatin1Char('.')) continue;
    // The prefix keeps its own characters; only the known part is respelled. "rn"
    // folds to one letter, so the prefix is found by its folded length.
    QString prefix;
    for (qsizetype i = 0; i < host.size() && folded(prefix).size() < prefixLength; ++i) prefix += host.at(i);
    QString result = prefix + name;
    // A numbered web subdomain of a meeting host: "us02web", "us05web".
    static const QRegularExpression numbered(QStringLiteral(R"(^([a-z]{2})([0-9OoIlSsZz|]{2})(web\.))"));
    if (const QRegularExpressionMatch match = numbered.match(result); match.hasMatch())
      result.replace(match.capturedStart(2), 2, asDigits(match.captured(2)));
    return result;
  }
  return host;
}

// A numeric meeting ID in a path such as /j/83917264051, with look-alikes and
// spaces between digit groups; the "Meeting ID" line decides disagreeing digits.
QString repairedNumericId(const QString& id, const std::optional<QString>& idLine) {
  QString digits = asDigits(id);
  digits.remove(QLatin1Char(' '));
  static const QRegularExpression allDigits(QStringLiteral(R"(^\d{9,11}$)"));
  if (!allDigits.match(digits).hasMatch()) return id;
  if (idLine && idLine->size() == digits.size()) return *idLine;
  return digits;
}

// A three-four-three letter meeting code (abc-defg-hij).
QString repairedLetterCode(const QString& code) {
  QString letters = code.toLower();
  letters.remove(QLatin1Char(' '));
  for (QChar& c : letters) {
    if (c == QLatin1Char('0'))
      c = QLatin1Char('o');
    else if (c == QLatin1Char('1') || c == QLatin1Char('|'))
      c = QLatin1Char('l');
  }
  static const QRegularExpression shape(QStringLiteral(R"(^[a-z]{3}-[a-z]{4}-[a-z]{3}$)"));
  if (shape.match(letters).hasMatch()) return letters;
  // "rn" read for "m": the code has its shape only once the pair is one letter.
  QString joined = letters;
  joined.replace(QStringLiteral("rn"), QStringLiteral("m"));
  if (shape.match(joined).hasMatch()) return joined;
  return code;
}

// How far a link reaching to `end` extends over a space the engine put inside
// a numeric meeting ID ("/j/839 17264051", "/register/7 718230466") or a
// meeting code ("hqv- mxbz-kte"), and before the query that follows such an
// ID ("/meet/2459871236548 ?p=Lk4v").
qsizetype endOverInnerSpace(const QString& text, qsizetype start, qsizetype end) {
  // "events. gotowebinar.com": a host broken after a dot, going on with a known host.
  static const QRegularExpression hostRest(QStringLiteral(R"(\G ([a-z0-9-]+(?:\.[a-z0-9-]+)+)(?:[/?#]\S*)?(?=\s|$))"),
                                           QRegularExpression::CaseInsensitiveOption);
  if (text.at(end - 1) == QLatin1Char('.')) {
    const QRegularExpressionMatch rest = hostRest.match(text, end);
    if (rest.hasMatch() && isKnownHost(repairedHost(rest.captured(1)))) end = rest.capturedEnd();
  }
  // "%3a%227 2f9%22%7d": a space inside a percent-encoded part, going on with
  // escapes of its own, which prose does not hold.
  static const QRegularExpression escape(QStringLiteral("%[0-9A-Fa-f]{2}"));
  static const QRegularExpression escapedRest(
      QStringLiteral(R"(\G ([\w\-.~&=+]*%[0-9A-Fa-f]{2}[\w\-.~%&=+]*)(?=\s|$))"));
  while (escape.match(text.mid(start, end - start)).hasMatch()) {
    const QRegularExpressionMatch rest = escapedRest.match(text, end);
    if (!rest.hasMatch()) break;
    end = rest.capturedEnd();
  }
  // The groups read so far end the link; what follows the space carries on the
  // same identifier. The whole must keep the identifier's shape: a meeting ID
  // of at most 11 digits, a code of three, four and three letters. Any other
  // link's numeric last segment takes a group only where it ends the line or
  // comes before a query, and reaches the 9 to 16 digits of an ID, so a count
  // after a short link ("/e/2026 10 guests") stays apart.
  static const QRegularExpression openId(
      QStringLiteral(R"((?:/[jws]/([0-9OoIl| ]+)|meet\.google\.com/([a-z -]+-)|/(\d[\d ]*))$)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression idRest(QStringLiteral(R"(\G ([0-9OoIl|]+)(?:[?#]\S*)?(?=\s|$)|\G ([a-z-]+)(?=\s|$))"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression digitsRest(QStringLiteral(R"(\G (\d+)(?:[?#]\S*)?(?= [?#]\w+=|\s*$))"));
  static const QRegularExpression queryRest(QStringLiteral(R"(\G [?#]\w+=\S*)"));
  while (true) {
    const QRegularExpressionMatch open = openId.match(text.mid(start, end - start));
    if (!open.hasMatch()) break;
    if (open.capturedLength(2) == 0) {
      if (const QRegularExpressionMatch query = queryRest.match(text, end); query.hasMatch()) {
        end = query.capturedEnd();
        break;
      }
    }
    const int kind = open.capturedLength(1) > 0 ? 1 : open.capturedLength(2) > 0 ? 2 : 3;
    const QRegularExpressionMatch rest = (kind == 3 ? digitsRest : idRest).match(text, end);
    const int restGroup = kind == 2 ? 2 : 1;
    if (!rest.hasMatch() || rest.capturedLength(restGroup) == 0) break;
    const qsizetype characters =
        QString(open.captured(kind) + rest.captured(restGroup)).remove(QLatin1Char(' ')).size();
    const bool fits = kind == 1 ? characters <= 11 : kind == 2 ? characters <= 12 : characters >= 9 && characters <= 16;
    if (!fits) break;
    end = rest.capturedEnd();
  }
  return end;
}

// A line that carries on the link that ends the previous line: one piece
// without spaces, made of link characters, starting under the previous line
// and right below it, where the break falls at a separator.
bool continuesLink(const RecognizedLine& previous, const RecognizedLine& line) {
  static const QRegularExpression endingLink(QStringLiteral(R"((?:https?://|www\.)\S+$)"),
                                             QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression linkCharacters(QStringLiteral(R"(^[A-Za-z0-9\-._~:/?#@!$&'()*+,;=%]+$)"));
  static const QRegularExpression newLink(QStringLiteral(R"(^(?:https?://|www\.))"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression separatorAtBreak(QStringLiteral(R"([/?=&\-_%.#]$|^[/?=&%#]|[/?=&%])"));
  const QRegularExpressionMatch link = endingLink.match(previous.text);
  if (!link.hasMatch() || !linkCharacters.match(line.text).hasMatch() || newLink.match(line.text).hasMatch())
    return false;
  const int height = std::max(previous.box.height(), 1);
  const bool below = line.box.top() > previous.box.top() && line.box.top() - previous.box.bottom() < height;
  const bool underneath = std::abs(line.box.left() - previous.box.left()) < 2 * height;
  const bool atSeparator =
      separatorAtBreak.match(link.captured().right(1)).hasMatch() || separatorAtBreak.match(line.text).hasMatch();
  return below && underneath && atSeparator;
}

}  // namespace

const QRegularExpression& linkPattern() {
  static const QRegularExpression pattern(QStringLiteral(R"((?:https?://|www\.)\S+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

QString repairedLink(const QString& link, const std::optional<QString>& idDigits) {
  static const QRegularExpression parts(QStringLiteral(R"(^((?:https?://)?)([^/?#\s]+)(.*)$)"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = parts.match(link);
  if (!match.hasMatch()) return link;
  const QString host = repairedHost(match.captured(2));
  QString rest = match.captured(3);
  if (isHostOf(host, QStringLiteral("zoom.us")) || isHostOf(host, QStringLiteral("zoomgov.com"))) {
    static const QRegularExpression numericPath(QStringLiteral(R"(^(/[jws]/)([0-9OoIl| ]+?)(?=[?#/]|$))"));
    if (const QRegularExpressionMatch id = numericPath.match(rest); id.hasMatch())
      rest.replace(id.capturedStart(2), id.capturedLength(2), repairedNumericId(id.captured(2), idDigits));
  } else if (isHostOf(host, QStringLiteral("teams.microsoft.com"))) {
    // Meeting links of this host start with the one-letter path "/l/".
    static const QRegularExpression letterPath(QStringLiteral(R"(^/[I1|]/)"));
    if (letterPath.match(rest).hasMatch()) rest.replace(1, 1, QLatin1Char('l'));
    // "/meet/2459871236548?p=Lk4v", "/l/meetup-join/19%3a.../0?context=": the
    // meeting's parameters follow a question mark, which the engine reads as a
    // 7 run into the numeric ID or the join link's closing "0". With no
    // question mark anywhere, the first parameter needs one there.
    static const QRegularExpression firstParameter(
        QStringLiteral(R"(^/(?:meet/\d+|l/meetup-join/[^?/]+/0)(7)[A-Za-z]+=[^?]*$)"));
    if (const QRegularExpressionMatch parameter = firstParameter.match(rest); parameter.hasMatch())
      rest.replace(parameter.capturedStart(1), 1, QLatin1Char('?'));
  } else if (host == QLatin1String("meet.google.com")) {
    static const QRegularExpression codePath(QStringLiteral(R"(^/([^?#/]+))"));
    if (const QRegularExpressionMatch code = codePath.match(rest); code.hasMatch())
      rest.replace(code.capturedStart(1), code.capturedLength(1), repairedLetterCode(code.captured(1)));
  }
  return match.captured(1) + host + rest;
}

std::optional<QString> meetingIdDigits(const QList<RecognizedLine>& lines) {
  static const QRegularExpression idLine(
      QStringLiteral(R"(\b(?:meeting|webinar)\s*(?:id|number)\s*[:#]?\s*([0-9OoIl| ]{9,16}))"),
      QRegularExpression::CaseInsensitiveOption);
  for (const RecognizedLine& line : lines) {
    const QRegularExpressionMatch match = idLine.match(line.text);
    if (!match.hasMatch()) continue;
    QString digits = asDigits(match.captured(1).trimmed());
    digits.remove(QLatin1Char(' '));
    static const QRegularExpression allDigits(QStringLiteral(R"(^\d{9,11}$)"));
    if (allDigits.match(digits).hasMatch()) return digits;
  }
  return std::nullopt;
}

QList<RecognizedLine> withRepairedLinks(const QList<RecognizedLine>& lines) {
  QList<RecognizedLine> joined;
  for (const RecognizedLine& line : lines) {
    if (!joined.isEmpty() && continuesLink(joined.back(), line)) {
      RecognizedLine& previous = joined.back();
      previous.text += line.text;
      previous.box = previous.box.united(line.box);
      previous.confidence = std::min(previous.confidence, line.confidence);
      previous.words += line.words;
      continue;
    }
    joined.append(line);
  }
  const std::optional<QString> idDigits = meetingIdDigits(joined);
  for (RecognizedLine& line : joined) {
    QString& text = line.text;
    qsizetype from = 0;
    while (true) {
      const QRegularExpressionMatch match = linkPattern().match(text, from);
      if (!match.hasMatch()) break;
      const qsizetype end = endOverInnerSpace(text, match.capturedStart(), match.capturedEnd());
      // The spaces the engine put inside the link go; the shape decided they were in it.
      const QString repaired =
          repairedLink(text.mid(match.capturedStart(), end - match.capturedStart()).remove(QLatin1Char(' ')), idDigits);
      text.replace(match.capturedStart(), end - match.capturedStart(), repaired);
      from = match.capturedStart() + repaired.size();
    }
  }
  return joined;
}

}  // namespace quorbel
