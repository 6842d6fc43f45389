#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The bytes of a file in this folder's data/, or none with a test failure.
inline QByteArray fixture(const char* name) {
  QFile file(QStringLiteral(QUORBEL_TEST_DATA_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing fixture " << name;
  return file.readAll();
}
