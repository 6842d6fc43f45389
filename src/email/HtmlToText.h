#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace quorbel {

// Readable text of an HTML body: scripts and styles removed, line breaks where
// <br> and block ends stand, other tags as spaces, every character reference
// decoded once, white space collapsed and blank lines dropped.
QString htmlToText(QString html);

// Two of its steps, scanned by hand so that unclosed tags cost linear time:
// removing what "(?is)<(script|style)[^>]*>.*?</\1>" matches, and replacing
// what "(?s)<[^>]+>" matches by a space.
QString removeScriptsAndStyles(QStringView html);
QString replaceTagsBySpaces(const QString& text);

// The parts of an HTML text that removeScriptsAndStyles joins, in order and
// never empty, for a reader that need not hold the joined copy.
void forEachPartOutsideScriptsAndStyles(QStringView html, const std::function<void(QStringView)>& visit);

}  // namespace quorbel
