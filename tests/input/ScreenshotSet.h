#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorbel {

// One rendered screenshot with the text it shows, in reading order, and the
// dates, times and links in it that must be read exactly.
struct Screenshot {
  QString name;
  QString imagePath;
  QString expectedText;
  QStringList exactTexts;
};

// Every screenshot in the folder (NAME.png beside NAME.txt and NAME.exact), by name.
QList<Screenshot> screenshotSet(const QString& folder);

// White space runs become one space, so line breaks and wrapping do not count.
QString withCollapsedWhiteSpace(const QString& text);

// Characters to change (insert, delete, substitute) to turn one text into the other.
qsizetype editDistance(const QString& from, const QString& to);

// How well a recognised text matches the screenshot.
struct ReadingScore {
  qsizetype characters = 0;
  qsizetype errors = 0;
  QStringList missedExactTexts;
};

ReadingScore scoreReading(const Screenshot& screenshot, const QString& recognizedText);

}  // namespace quorbel
