#pragma once

#include <QString>

namespace quorbel {

// Readable text of an HTML body: scripts and styles removed, line breaks where
// <br> and block ends stand, other tags as spaces, the common character
// references decoded, white space collapsed and blank lines dropped.
QString htmlToText(const QString& html);

// The character references that mail clients write for markup characters and
// the no-break space; no others.
QString decodeCharacterReferences(QString text);

// Two of its steps, scanned by hand so that unclosed tags cost linear time:
// removing what "(?is)<(script|style)[^>]*>.*?</\1>" matches, and replacing
// what "(?s)<[^>]+>" matches by a space.
QString removeScriptsAndStyles(const QString& html);
QString replaceTagsBySpaces(const QString& text);

}  // namespace quorbel
