#include "CalendarTestSupport.h"

#include "core/TimeZones.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorbel::testing {

void useBerlinTime() { ASSERT_TRUE(makeCurrentTimeZone(QStringLiteral("Europe/Berlin"))); }

QString withStableStamps(const QString& icsText) {
  static const QRegularExpression uid(
      QStringLiteral("\r\nUID:[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}@quorbel\\.local\r\n"));
  static const QRegularExpression stamp(QStringLiteral("\r\nDTSTAMP:\\d{8}T\\d{6}Z\r\n"));
  QString text = icsText;
  EXPECT_EQ(text.count(uid), 1) << icsText.toStdString();
  EXPECT_EQ(text.count(stamp), 1) << icsText.toStdString();
  return text.replace(uid, QStringLiteral("\r\nUID:<uid>\r\n")).replace(stamp, QStringLiteral("\r\nDTSTAMP:<stamp>\r\n"));
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quorbel::testing
