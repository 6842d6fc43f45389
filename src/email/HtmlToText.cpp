/*
 * Turns HTML into plain text, one line per line of content. htmlToText first removes script and
 * style elements with forEachPartOutsideScriptsAndStyles. It then turns line breaks and block ends
 * into newlines, replaces other tags by spaces and decodes character references. Finally it
 * collapses white space in each line and drops empty lines. It works with regexes and index scans
 * instead of scanHtml, and it releases strings it no longer needs as it goes.
 */
#include "email/HtmlToText.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "email/CharacterReferences.h"

#include <array>
#include <functional>

namespace quorbel {

namespace {

bool startsWithName(QStringView text, qsizetype at, QStringView name) {
  return text.size() - at >= name.size() && text.sliced(at, name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Many unclosed openings must not each search to the end of the text.
void forEachPartOutsideScriptsAndStyles(QStringView html, const std::function<void(QStringView)>& visit) {
  static constexpr std::array<QStringView, 2> names{u"script", u"style"};
  // Holds, for each name, the earliest point after which no closing tag was found; the start
  // value, one past the end, means not known yet.
  std::array<qsizetype, 2> noClosingFrom{html.size() + 1, html.size() + 1};
  qsizetype copiedUpTo = 0;
  qsizetype nextTagEnd = -1;  // the first ">" at or after the last place looked from
  for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
    for (std::size_t n = 0; n < names.size(); ++n) {
      if (!startsWithName(html, at + 1, names[n])) continue;
      const qsizetype nameEnd = at + 1 + names[n].size();
      // The ">" is searched again only when the one found last lies before this name, so each
      // search goes forward.
      if (nextTagEnd < nameEnd) {
        nextTagEnd = html.indexOf(u'>', nameEnd);
        if (nextTagEnd < 0) nextTagEnd = html.size();
      }
      if (nextTagEnd == html.size()) break;  // no opening tag is closed any more
      const qsizetype openingEnd = nextTagEnd;
      // Once a closing tag was missing after an earlier point, it is missing after this later one
      // too.
      if (openingEnd + 1 >= noClosingFrom[n]) break;
      const QString closingTag = QStringLiteral("</%1>").arg(names[n]);
      const qsizetype closing = html.indexOf(closingTag, openingEnd + 1, Qt::CaseInsensitive);
      if (closing < 0) {
        noClosingFrom[n] = openingEnd + 1;
        break;
      }
      // "a<script>x</script>b" visits "a" and then "b"; the next "<" is searched for just past the
      // closing tag.
      if (at > copiedUpTo) visit(html.sliced(copiedUpTo, at - copiedUpTo));
      copiedUpTo = closing + closingTag.size();
      at = copiedUpTo - 1;
      break;
    }
  }
  if (html.size() > copiedUpTo) visit(html.sliced(copiedUpTo));
}

QString removeScriptsAndStyles(QStringView html) {
  QString result;
  // The whole input is an upper bound for the parts kept.
  result.reserve(html.size());
  forEachPartOutsideScriptsAndStyles(html, [&](QStringView part) { result.append(part); });
  return result;
}

// Each "<...>" becomes one space, so "a<b>c" gives "a c". "<>" stays as text, and once a "<" has
// no later ">", the rest is copied as it is.
QString replaceTagsBySpaces(const QString& text) {
  QString result;
  result.reserve(text.size());
  qsizetype copiedUpTo = 0;
  for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
    const qsizetype end = text.indexOf(u'>', at + 1);
    if (end < 0) break;  // no later "<" can close either
    if (end == at + 1) continue;
    result.append(QStringView(text).sliced(copiedUpTo, at - copiedUpTo)).append(u' ');
    copiedUpTo = end + 1;
    at = end;
  }
  return result.append(QStringView(text).sliced(copiedUpTo));
}

namespace {

QString replacePattern(const QString& text, const std::optional<IcuRegex>& regex, const QString& replacement) {
  return regex ? regex->replaceAll(text, replacement) : text;
}

}  // namespace

// The order matters. Line breaks and block ends become newlines before the other tags turn into
// spaces, which would lose them. References are decoded only after tags are gone, so "&lt;b&gt;"
// stays as the text "<b>".
QString htmlToText(QString html) {
  static const std::optional<IcuRegex> lineBreak = IcuRegex::compile(QStringLiteral("(?i)<br\\s*/?>"));
  static const std::optional<IcuRegex> blockEnd = IcuRegex::compile(QStringLiteral("(?i)</(p|div|li|tr|h[1-6])>"));
  static const std::optional<IcuRegex> spaceRun = IcuRegex::compile(QStringLiteral("\\s+"));
  QString text = removeScriptsAndStyles(html);
  // The parameter is taken by value, so a caller that moves its HTML in frees it here.
  html = QString();  // not held beside the copies made below
  text = replacePattern(text, lineBreak, QStringLiteral("\n"));
  text = replacePattern(text, blockEnd, QStringLiteral("\n"));
  text = replaceTagsBySpaces(text);
  text = decodeCharacterReferences(text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  // Line by line into the result, without a list of the lines: a long
  // newsletter would be held several times over.
  const QString whole = trimmed(text);
  text = QString();
  QString result;
  qsizetype pieceStart = 0;
  // The loop runs to the size itself, so the last line is flushed as well.
  for (qsizetype at = 0; at <= whole.size(); ++at) {
    if (at < whole.size() && !isNewline(whole.at(at))) continue;
    // Runs of white space inside a line become one space before trimming: "  Join \t now " gives
    // "Join now".
    const QString line =
        trimmed(replacePattern(whole.sliced(pieceStart, at - pieceStart), spaceRun, QStringLiteral(" ")));
    pieceStart = at + 1;
    if (line.isEmpty()) continue;
    if (!result.isEmpty()) result.append(u'\n');
    result.append(line);
  }
  return result;
}

}  // namespace quorbel
