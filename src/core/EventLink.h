#pragma once

#include <QString>
#include <QUrl>

#include <utility>

namespace quorbel {

// A draft's link, spelled as its source writes it. QUrl rewrites percent
// escapes ("%3a" becomes "%3A"), and the user must see and open the very link
// they were sent; a link Quorbel only has as a QUrl is spelled as QUrl writes it.
struct EventLink {
  QString text;

  EventLink(const QUrl& url);  // NOLINT(google-explicit-constructor): every QUrl is a link
  explicit EventLink(QString written) : text(std::move(written)) {}

  QUrl url() const { return QUrl(text); }

  bool operator==(const EventLink& other) const = default;
};

// The link as the text writes it, when the text holds it differing only in
// the letter case of percent escapes; otherwise as QUrl writes it.
EventLink writtenLink(const QUrl& url, const QString& text);

}  // namespace quorbel
