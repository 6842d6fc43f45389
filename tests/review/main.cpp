#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>

// The review tests run in a fixed zone and locale, on Qt's offscreen
// platform unless a display is asked for, with enough pool threads for
// several held conflict queries at once.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("TZ", "Europe/Berlin", 1);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("en_US"), status);
  QApplication application(argc, argv);
  QThreadPool::globalInstance()->setMaxThreadCount(8);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
