/*
 * Runs the khal command-line program against a throwaway home. configure writes a khal.conf
 * declaring one calendar, personal, at the given folder, with ISO dates and Berlin time. run
 * starts khal with that configuration and with HOME, the XDG folders, TZ and the locale all
 * pointed at fixed values. run always passes the configuration with -c, so configure comes first.
 */
#include "KhalHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace quorbel::testing {

QString KhalHome::dataHome() const { return QDir(home_.path()).filePath(QStringLiteral("data")); }

QString KhalHome::configPath() const { return QDir(home_.path()).filePath(QStringLiteral("khal.conf")); }

void KhalHome::configure(const QString& calendarFolder) const {
  QFile config(configPath());
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  // arg replaces only %1 here; %H, %M, %Y and %m are not numbered markers, so khal receives them
  // unchanged.
  config.write(QStringLiteral("[calendars]\n[[personal]]\npath = %1\ntype = calendar\n"
                              "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                              "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                              "longdatetimeformat = %Y-%m-%d %H:%M\nlocal_timezone = Europe/Berlin\n"
                              "default_timezone = Europe/Berlin\n")
                   .arg(calendarFolder)
                   .toUtf8());
}

QString KhalHome::run(QStringList arguments) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home_.path());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path());
  // TZ and LC_ALL fix khal's local time and its output encoding, so expected times and text do not
  // depend on the machine.
  environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  process.setProcessEnvironment(environment);
  arguments.prepend(configPath());
  arguments.prepend(QStringLiteral("-c"));
  process.start(QStringLiteral("khal"), arguments);
  // Waits up to two minutes. A timeout or a non-zero exit fails the test, but whatever output khal
  // produced is still returned.
  EXPECT_TRUE(process.waitForFinished(120'000)) << "khal did not finish";
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace quorbel::testing
