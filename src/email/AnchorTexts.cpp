/*
 * Maps each web link in an HTML text to the words of its first labelled anchor, in one pass over
 * scanHtml's tokens. An a tag opens an anchor, text tokens add to it, and img alt texts are kept
 * as a fallback. The anchor closes at its end tag, at the next a tag, or at the end of the input.
 */
#include "email/AnchorTexts.h"

#include "core/LinkText.h"
#include "email/HtmlTags.h"

#include <QUrl>

#include <optional>

namespace quorbel {

namespace {

// Words beyond this belong to a whole block wrapped in a link, not to a label.
constexpr qsizetype longestAnchorText = 80;

struct OpenAnchor {
  QString link;
  QString text;
  QString pictureText;
};

}  // namespace

QHash<QString, QString> anchorTexts(const QString& html) {
  QHash<QString, QString> texts;
  std::optional<OpenAnchor> anchor;
  const auto finish = [&] {
    if (!anchor) return;
    QString words = anchor->text.simplified();
    if (words.isEmpty()) words = anchor->pictureText.simplified();
    // A link keeps only its first label. Text that is empty or longer than 80 characters is
    // dropped, so an anchor wrapping a whole block gives no label.
    if (!words.isEmpty() && words.size() <= longestAnchorText && !texts.contains(anchor->link)) {
      texts.insert(anchor->link, words);
    }
    anchor.reset();
  };
  scanHtml(html, [&](const HtmlToken& token) {
    if (const auto* start = std::get_if<HtmlStartTag>(&token)) {
      if (start->name == u"a") {
        finish();
        const QUrl link(start->attributes.value(u"href"_qs).trimmed());
        if (isWebLink(link)) anchor = OpenAnchor{absoluteString(link), {}, {}};
      } else if (start->name == u"img" && anchor) {
        anchor->pictureText += u' ' + start->attributes.value(u"alt"_qs);
      }
    } else if (const auto* end = std::get_if<HtmlEndTag>(&token)) {
      if (end->name == u"a") finish();
    } else if (anchor && anchor->text.size() <= longestAnchorText) {
      anchor->text += u' ' + std::get<HtmlText>(token).text;
    }
    return true;
  });
  finish();
  return texts;
}

}  // namespace quorbel
