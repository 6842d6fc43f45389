#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <variant>

namespace quorbel {

struct HtmlStartTag {
  QString name;                        // lower case
  QHash<QString, QString> attributes;  // lower-cased names; values with references decoded
  bool selfClosing = false;
};

struct HtmlEndTag {
  QString name;  // lower case
};

// Text between tags, references decoded; the raw content of a script or style
// element, as written.
struct HtmlText {
  QString text;
};

using HtmlToken = std::variant<HtmlStartTag, HtmlEndTag, HtmlText>;

// Goes through HTML as a browser's tokenizer roughly does: tags with their
// attributes, text, comments skipped, the content of script and style kept
// whole. Lenient and linear: a "<" that opens no tag is text. The visitor
// returns false to stop.
void scanHtml(QStringView html, const std::function<bool(const HtmlToken&)>& visit);

// Elements that never have content or an end tag.
bool isVoidElement(const QString& name);

}  // namespace quorbel
