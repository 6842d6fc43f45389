/*
 * Builds JSON answer texts by plain string formatting. payload writes one parsed date, result
 * wraps a start and an end payload with the match's index and text, and answer joins results into
 * an array. Nothing is escaped, so every name, value and text passed in must already be valid
 * inside JSON.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// JSON texts in the shape of the date parser script's answer.
namespace quorbel::scripted {

struct Component {
  const char* name;
  const char* value;  // the JSON number as written
  bool certain;
};

inline QString payload(const char* iso, std::initializer_list<Component> components) {
  QStringList members;
  for (const Component& component : components) {
    members.append(QStringLiteral(R"("%1":{"value":%2,"certain":%3})")
                       .arg(QString::fromLatin1(component.name), QString::fromLatin1(component.value),
                            component.certain ? QStringLiteral("true") : QStringLiteral("false")));
  }
  // Example: payload("2026-03-10T14:00:00", {{"hour", "14", true}}) gives
  // {"iso":"2026-03-10T14:00:00","values":{"hour":{"value":14,"certain":true}}}.
  return QStringLiteral(R"({"iso":"%1","values":{%2}})").arg(QString::fromLatin1(iso), members.join(u','));
}

// end defaults to the JSON literal null, so a result without an end is written as "end":null.
inline QString result(int index, const char* text, const QString& start, const QString& end = QStringLiteral("null")) {
  return QStringLiteral(R"({"index":%1,"text":"%2","start":%3,"end":%4})")
      .arg(index)
      .arg(QString::fromUtf8(text), start, end);
}

inline QString answer(const QStringList& results) { return u'[' + results.join(u',') + u']'; }

}  // namespace quorbel::scripted
