#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace quorbel {

// The picture of a source that has none of its own (selected text, an e-mail):
// a card with a title, an optional grey subtitle and the first non-blank lines
// of the text, painted in the desktop's colours at the screen's scale.
QImage renderTextPreview(const QString& title, const std::optional<QString>& subtitle, const QString& body, QSize size);

// The subject as title ("Email" without one) and "sender | date" as subtitle.
QImage renderEmailPreview(const QString& subject, const std::optional<QString>& from,
                          const std::optional<QString>& sentDate, const QString& body, QSize size);

// The lines a preview shows: the first seven that are not blank, untrimmed.
QStringList previewBodyLines(const QString& body);

}  // namespace quorbel
