#pragma once

#include <QString>

namespace quorbel {

// Readable text of an HTML body: scripts and styles removed, line breaks where
// <br> and block ends stand, other tags as spaces, every character reference
// decoded once, white space collapsed and blank lines dropped.
QString htmlToText(const QString& html);

// Two of its steps, scanned by hand so that unclosed tags cost linear time:
// removing what "(?is)<(script|style)[^>]*>.*?</\1>" matches, and replacing
// what "(?s)<[^>]+>" matches by a space.
QString removeScriptsAndStyles(const QString& html);
QString replaceTagsBySpaces(const QString& text);

}  // namespace quorbel
