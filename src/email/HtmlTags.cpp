/*
 * Tokenizes HTML in one lenient pass. Scanner keeps a single position in the view: run jumps from
 * one "<" to the next and asks markupAt whether a tag, comment or declaration starts there. It
 * reports the text gathered since the last token before each tag. Start tags carry their
 * attributes, read by readAttributes and attributeValue, while comments and declarations are
 * consumed without a token. After a script or style start tag, the raw content up to its end tag
 * is reported unchanged as one text token. The visitor's false return ends the scan.
 */
#include "email/HtmlTags.h"

#include "email/CharacterReferences.h"

#include <QStringList>

namespace quorbel {

namespace {

// Only an ASCII letter can start a tag name, so "a < b" and "<3" stay text.
bool isTagNameStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

class Scanner {
 public:
  explicit Scanner(QStringView html) : html_(html) {}

  // textStart marks where the pending text began; it moves only past consumed markup.
  void run(const std::function<bool(const HtmlToken&)>& visit) {
    qsizetype textStart = 0;
    while (at_ < html_.size()) {
      const qsizetype open = html_.indexOf(u'<', at_);
      if (open < 0) break;
      at_ = open;
      const qsizetype before = at_;
      std::optional<HtmlToken> tag = markupAt();
      if (!tag) {
        // The "<" stays inside the pending text, because textStart is not moved.
        at_ = before + 1;
        continue;
      }
      if (before > textStart &&
          !visit(HtmlText{decodeCharacterReferences(html_.sliced(textStart, before - textStart))})) {
        return;
      }
      textStart = at_;
      // A comment or declaration ends the pending text but gives no token of its own.
      if (std::holds_alternative<HtmlText>(*tag)) continue;  // a comment or declaration
      if (!visit(*tag)) return;
      // A self-closing script or style has no raw content. After the content, the position stops
      // at the end tag, which the next pass reads as an end tag; with no end tag, the rest of the
      // text is content.
      if (const auto* start = std::get_if<HtmlStartTag>(&*tag);
          start && !start->selfClosing && (start->name == u"script" || start->name == u"style")) {
        const qsizetype closing = rawTextEnd(start->name);
        if (closing > at_ && !visit(HtmlText{html_.sliced(at_, closing - at_).toString()})) return;
        at_ = textStart = closing;
      }
    }
    // Any text after the last markup is reported; the visitor's answer no longer matters.
    if (html_.size() > textStart) visit(HtmlText{decodeCharacterReferences(html_.sliced(textStart))});
  }

 private:
  // Where the raw content of a script or style element ends: its end tag, or
  // the end of the text.
  qsizetype rawTextEnd(const QString& name) const {
    // The name must be followed by white space, ">", "/" or the end of the text, so "</scripts"
    // does not end a script. Case is ignored.
    const QString closing = u"</"_qs + name;
    for (qsizetype found = html_.indexOf(closing, at_, Qt::CaseInsensitive); found >= 0;
         found = html_.indexOf(closing, found + 1, Qt::CaseInsensitive)) {
      const qsizetype after = found + closing.size();
      if (after >= html_.size() || isSpace(html_[after]) || html_[after] == u'>' || html_[after] == u'/') return found;
    }
    return html_.size();
  }

  // Markup at "<": a tag (consumed) or a comment (consumed, given as empty
  // text); nothing when the "<" is plain text.
  std::optional<HtmlToken> markupAt() {
    const QStringView rest = html_.sliced(at_);
    if (rest.startsWith(u"<!--")) {
      // The search for "-->" starts past "<!--"; an unclosed comment consumes the rest of the
      // text.
      const qsizetype end = html_.indexOf(u"-->", at_ + 4);
      at_ = end < 0 ? html_.size() : end + 3;
      return HtmlText{};
    }
    // Doctypes, CDATA openings and processing instructions are skipped up to the next ">".
    if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) {
      const qsizetype end = html_.indexOf(u'>', at_ + 2);
      at_ = end < 0 ? html_.size() : end + 1;
      return HtmlText{};
    }
    const bool closing = rest.startsWith(u"</");
    qsizetype position = at_ + (closing ? 2 : 1);
    if (position >= html_.size() || !isTagNameStart(html_[position])) return std::nullopt;
    const qsizetype nameStart = position;
    while (position < html_.size() && !isSpace(html_[position]) && html_[position] != u'>' && html_[position] != u'/') {
      ++position;
    }
    const QString name = html_.sliced(nameStart, position - nameStart).toString().toLower();
    at_ = position;
    // Anything in an end tag after its name is skipped up to the next ">".
    if (closing) {
      const qsizetype end = html_.indexOf(u'>', at_);
      at_ = end < 0 ? html_.size() : end + 1;
      return HtmlEndTag{name};
    }
    HtmlStartTag tag{name, {}, false};
    readAttributes(tag);
    return tag;
  }

  // Stops after ">" or at the end of the text. A "/" that is not followed by ">" is skipped, so
  // "<br / >" is not marked self-closing.
  void readAttributes(HtmlStartTag& tag) {
    while (at_ < html_.size()) {
      while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
      if (at_ >= html_.size()) return;
      if (html_[at_] == u'>') {
        ++at_;
        return;
      }
      if (html_[at_] == u'/') {
        ++at_;
        if (at_ < html_.size() && html_[at_] == u'>') {
          tag.selfClosing = true;
          ++at_;
          return;
        }
        continue;
      }
      const qsizetype nameStart = at_;
      while (at_ < html_.size() && !isSpace(html_[at_]) && html_[at_] != u'>' && html_[at_] != u'/' &&
             html_[at_] != u'=') {
        ++at_;
      }
      // Only "=" can stop the name at its first character, so this step keeps the position moving
      // and reads "=" as a name.
      if (at_ == nameStart) ++at_;  // a stray "=" at the start of a name
      const QString name = html_.sliced(nameStart, at_ - nameStart).toString().toLower();
      while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
      QString value;
      if (at_ < html_.size() && html_[at_] == u'=') {
        ++at_;
        while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
        value = attributeValue();
      }
      // A repeated attribute keeps its first value; an attribute without "=" gets empty text, as
      // in "<input disabled>".
      if (!name.isEmpty() && !tag.attributes.contains(name)) tag.attributes.insert(name, value);
    }
  }

  QString attributeValue() {
    if (at_ >= html_.size()) return {};
    const QChar quote = html_[at_];
    if (quote == u'"' || quote == u'\'') {
      // An unclosed quote makes the value run to the end of the text.
      const qsizetype end = html_.indexOf(quote, at_ + 1);
      const qsizetype stop = end < 0 ? html_.size() : end;
      const QString value = decodeCharacterReferences(html_.sliced(at_ + 1, stop - at_ - 1));
      at_ = end < 0 ? html_.size() : end + 1;
      return value;
    }
    const qsizetype start = at_;
    while (at_ < html_.size() && !isSpace(html_[at_]) && html_[at_] != u'>') ++at_;
    return decodeCharacterReferences(html_.sliced(start, at_ - start));
  }

  // A view: the text must outlive the scanner, which scanHtml ensures by running it at once.
  QStringView html_;
  qsizetype at_ = 0;
};

}  // namespace

void scanHtml(QStringView html, const std::function<bool(const HtmlToken&)>& visit) { Scanner(html).run(visit); }

bool isVoidElement(const QString& name) {
  static const QStringList voidElements{u"area"_qs,   u"base"_qs,  u"br"_qs,    u"col"_qs,  u"embed"_qs,
                                        u"hr"_qs,     u"img"_qs,   u"input"_qs, u"link"_qs, u"meta"_qs,
                                        u"source"_qs, u"track"_qs, u"wbr"_qs};
  // Names are compared exactly, so callers pass them in lower case, as tag names are.
  return voidElements.contains(name);
}

}  // namespace quorbel
