/*
 * Collects microdata items from a token scan of HTML, keeping a stack of open elements beside a
 * stack of items underway. An itemscope start tag opens an item, which is finished when its
 * element closes. A property takes an attribute value where one applies, else the collapsed text
 * inside its element. Elements left open at the end are closed innermost first, so unclosed markup
 * still yields its items.
 */
#include "email/MicrodataItems.h"

#include "email/HtmlTags.h"

#include <QJsonObject>
#include <QList>

namespace quorbel {

namespace {

// Bounds for hostile markup: open elements followed and the text kept of one
// property.
constexpr qsizetype maximumOpenElements = 512;
constexpr qsizetype maximumPropertyText = 4096;

struct OpenElement {
  QString name;
  QString property;   // itemprop, empty when none
  bool item = false;  // itemscope: its properties go to the item on `items`
  bool capturesText = false;
};

struct ItemUnderway {
  QJsonObject object;
};

QString typeName(const QString& itemType) {
  const QString first = itemType.section(u' ', 0, 0, QString::SectionSkipEmpty);
  return first.section(u'/', -1);
}

// The value an element without content of its own states in an attribute.
std::optional<QString> attributeValue(const HtmlStartTag& tag) {
  // The first of these attributes that is present wins, in this order.
  for (const char16_t* name : {u"content", u"datetime", u"href", u"src"}) {
    const auto found = tag.attributes.constFind(QString::fromUtf16(name));
    if (found != tag.attributes.cend()) return found->trimmed();
  }
  return std::nullopt;
}

class MicrodataCollector {
 public:
  bool visit(const HtmlToken& token) {
    if (const auto* start = std::get_if<HtmlStartTag>(&token)) {
      open(*start);
    } else if (const auto* end = std::get_if<HtmlEndTag>(&token)) {
      close(end->name);
    } else {
      const QString& text = std::get<HtmlText>(token).text;
      for (OpenElement& element : elements_) {
        // Text is added only while the capture is under 4096 characters, so the last token may
        // pass that bound.
        if (element.capturesText && captured_.size() < maximumPropertyText) captured_ += text;
      }
    }
    return true;
  }

  QJsonArray finish() {
    while (!elements_.isEmpty()) pop();
    return topLevel_;
  }

 private:
  void open(const HtmlStartTag& tag) {
    const QString property = tag.attributes.value(u"itemprop"_qs).section(u' ', 0, 0, QString::SectionSkipEmpty);
    const bool item = tag.attributes.contains(u"itemscope"_qs);
    if (item) {
      QJsonObject object;
      object.insert(u"@type"_qs, typeName(tag.attributes.value(u"itemtype"_qs)));
      items_.append({object});
    } else if (!property.isEmpty() && !items_.isEmpty()) {
      // A non-void element with an empty value attribute falls through to take its text instead.
      // The element is still pushed, without a property, so that its end tag has something to
      // close.
      if (const auto value = attributeValue(tag); value && (isVoidElement(tag.name) || !value->isEmpty())) {
        addProperty(property, *value);
        if (!isVoidElement(tag.name) && !tag.selfClosing) push({tag.name, QString(), false, false});
        return;
      }
    }
    // An itemscope on a void or self-closing tag has no content, so its item is finished at once.
    if (isVoidElement(tag.name) || tag.selfClosing) {
      if (item) finishItem(property);
      return;
    }
    // Only one element captures at a time: a property nested inside a capturing one adds its text
    // to the outer property.
    const bool capturesText = !item && !property.isEmpty() && !items_.isEmpty() && !capturing();
    if (capturesText) captured_.clear();
    push({tag.name, property, item, capturesText});
  }

  void push(OpenElement element) {
    // At 512 open elements the innermost one is closed first, finishing its item or property.
    if (elements_.size() >= maximumOpenElements) pop();
    elements_.append(std::move(element));
  }

  // Closes the most recent open element of that name and those opened inside it.
  void close(const QString& name) {
    // An end tag with no open element of its name is ignored.
    for (qsizetype index = elements_.size() - 1; index >= 0; --index) {
      if (elements_[index].name != name) continue;
      while (elements_.size() > index) pop();
      return;
    }
  }

  void pop() {
    const OpenElement element = elements_.takeLast();
    if (element.item) {
      finishItem(element.property);
    } else if (element.capturesText) {
      addProperty(element.property, captured_.simplified());
      captured_.clear();
    }
  }

  bool capturing() const {
    return std::any_of(elements_.cbegin(), elements_.cend(), [](const OpenElement& e) { return e.capturesText; });
  }

  void finishItem(const QString& property) {
    if (items_.isEmpty()) return;
    const QJsonObject object = items_.takeLast().object;
    // An item without itemprop, or with no item around it, becomes a top-level item.
    if (!property.isEmpty() && !items_.isEmpty()) {
      addProperty(property, object);
    } else {
      topLevel_.append(object);
    }
  }

  void addProperty(const QString& name, const QJsonValue& value) {
    if (items_.isEmpty()) return;
    QJsonObject& object = items_.last().object;
    // With no item underway, the value is dropped.
    if (!object.contains(name)) object.insert(name, value);
  }

  QList<OpenElement> elements_;
  QList<ItemUnderway> items_;
  QJsonArray topLevel_;
  QString captured_;
};

}  // namespace

QJsonArray microdataItems(const QString& html) {
  MicrodataCollector collector;
  scanHtml(html, [&](const HtmlToken& token) { return collector.visit(token); });
  return collector.finish();
}

}  // namespace quorbel
