#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace quorbel::testing {

// A home of its own for khal: its configuration reads one calendar folder,
// "personal", in Europe/Berlin time with ISO dates, and its data lives in
// dataHome(), which Quorbel's store is pointed at too.
class KhalHome {
 public:
  bool isValid() const { return home_.isValid(); }
  QString path() const { return home_.path(); }
  QString dataHome() const;

  // Writes the configuration; the folder need not exist yet.
  void configure(const QString& calendarFolder) const;

  // Runs khal and gives its standard output; a failure fails the test.
  QString run(QStringList arguments) const;

 private:
  QString configPath() const;

  QTemporaryDir home_;
};

}  // namespace quorbel::testing
