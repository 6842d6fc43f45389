/*
 * Loads a folder of screenshots together with their written readings, and scores a recognised text
 * against one of them. screenshotSet pairs each PNG with its .txt reading and, if present, its
 * .exact lines. scoreReading collapses the white space in both texts, counts character edits with
 * editDistance, and lists each exact text that is not found whole in the recognition.
 */
#include "ScreenshotSet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace quorbel {

namespace {

// Yields an empty string when the file cannot be opened, so a missing .exact file splits into an
// empty exact list.
QString fileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QList<Screenshot> screenshotSet(const QString& folder) {
  QList<Screenshot> set;
  const QDir dir(folder);
  for (const QString& image : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
    // chopped(4) drops the ".png", so "a.png" gives the base path folder/a for the .txt and .exact
    // files.
    const QString base = dir.filePath(image.chopped(4));
    // A picture whose reading nobody has written down yet has nothing to be scored against.
    if (!QFile::exists(base + ".txt")) continue;
    set.append({image.chopped(4), dir.filePath(image), fileText(base + ".txt"),
                fileText(base + ".exact").split(QLatin1Char('\n'), Qt::SkipEmptyParts)});
  }
  return set;
}

QString withCollapsedWhiteSpace(const QString& text) {
  static const QRegularExpression space(QStringLiteral("\\s+"));
  return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

qsizetype editDistance(const QString& from, const QString& to) {
  // Keeps only two rows of the edit table, each to.size() + 1 long: previous is row i - 1 and
  // current is row i.
  std::vector<qsizetype> previous(to.size() + 1), current(to.size() + 1);
  for (qsizetype j = 0; j <= to.size(); ++j) previous[j] = j;
  for (qsizetype i = 1; i <= from.size(); ++i) {
    current[0] = i;
    for (qsizetype j = 1; j <= to.size(); ++j) {
      const qsizetype substitution = previous[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
    }
    // After the swap, previous holds the finished row, and it is read below even when from is
    // empty. For editDistance("meet", "") the inner loop never runs, and previous[0] ends at 4.
    std::swap(previous, current);
  }
  return previous[to.size()];
}

ReadingScore scoreReading(const Screenshot& screenshot, const QString& recognizedText) {
  const QString expected = withCollapsedWhiteSpace(screenshot.expectedText);
  const QString recognized = withCollapsedWhiteSpace(recognizedText);
  // characters is the length of the collapsed expected text, and the accuracy test divides the
  // summed errors by it.
  ReadingScore score{expected.size(), editDistance(expected, recognized), {}};
  for (const QString& exact : screenshot.exactTexts)
    if (!recognized.contains(withCollapsedWhiteSpace(exact))) score.missedExactTexts.append(exact);
  return score;
}

}  // namespace quorbel
