/*
 * Finds the calendars of a vdir tree and reads their small metadata files. vdirCalendars lists the
 * root's subfolders by name. It treats each subfolder as a calendar, or, when it holds folders and
 * no events, as an account whose subfolders are calendars. calendarAt reads displayname and color
 * through firstLineOf and records whether the folder is writable. swatchFromHex turns the colour
 * text into components.
 */
#include "calendar/VdirLayout.h"

#include "core/TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorbel {

namespace {

// displayname and color are one short line each; more is not read.
constexpr qint64 metadataFileLimit = 4096;

QString firstLineOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // lines.value(0) gives an empty string when nothing was read or the file cannot be opened; the
  // callers treat that as no title or no colour.
  const QStringList lines = nonEmptyTrimmedLines(QString::fromUtf8(file.read(metadataFileLimit)));
  return lines.value(0);
}

VdirCalendar calendarAt(const QDir& root, const QString& path, const std::optional<QString>& account) {
  const QDir folder(path);
  QString title = firstLineOf(folder.filePath(QStringLiteral("displayname")));
  // A missing or empty displayname falls back to the folder's own name.
  if (title.isEmpty()) title = folder.dirName();
  StoreCalendar calendar{root.relativeFilePath(path), title, account,
                         swatchFromHex(firstLineOf(folder.filePath(QStringLiteral("color"))))};
  return {std::move(calendar), path, QFileInfo(path).isWritable()};
}

QFileInfoList subfolders(const QString& path) {
  return QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

bool holdsEvents(const QString& path) {
  return !QDir(path).entryList({QStringLiteral("*.ics")}, QDir::Files | QDir::Hidden).isEmpty();
}

}  // namespace

QList<VdirCalendar> vdirCalendars(const QString& root) {
  const QDir rootDir(root);
  QList<VdirCalendar> calendars;
  for (const QFileInfo& entry : subfolders(root)) {
    const QString path = entry.filePath();
    const QFileInfoList inner = subfolders(path);
    // A folder with no subfolders, or with .ics files of its own, is a calendar. Only a folder of
    // folders without events is an account.
    if (inner.isEmpty() || holdsEvents(path)) {
      calendars.append(calendarAt(rootDir, path, std::nullopt));
      continue;
    }
    for (const QFileInfo& calendarFolder : inner) {
      // The account folder's name becomes each inner calendar's account.
      calendars.append(calendarAt(rootDir, calendarFolder.filePath(), entry.fileName()));
    }
  }
  return calendars;
}

std::optional<CalendarSwatch> swatchFromHex(const QString& text) {
  const QStringView digits = QStringView(text).mid(1);
  // An empty text gives empty digits and fails the length check, so it yields nothing.
  if (!text.startsWith(QLatin1Char('#')) || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
  for (const QChar digit : digits) {
    if (!QStringView(u"0123456789abcdefABCDEF").contains(digit)) return std::nullopt;
  }
  double components[4] = {0, 0, 0, 1};
  // Each pair of hex digits becomes one component from 0 to 1, and with six digits alpha stays 1.
  // "#FF8000" gives 1, 128/255 ≈ 0.502, 0 and 1.
  for (qsizetype i = 0; i < digits.size() / 2; ++i) components[i] = digits.mid(i * 2, 2).toInt(nullptr, 16) / 255.0;
  return CalendarSwatch{components[0], components[1], components[2], components[3]};
}

}  // namespace quorbel
