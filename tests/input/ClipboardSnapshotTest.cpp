/*
 * Tests that ClipboardSnapshot::take copies every format on the clipboard and that restore puts
 * them all back after other text has replaced them, including restoring an empty clipboard. The
 * fixture starts one offscreen QGuiApplication for the whole suite, since QClipboard needs a GUI
 * application.
 */
#include "input/ClipboardSnapshot.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quorbel {
namespace {

class ClipboardSnapshotTest : public ::testing::Test {
 protected:
  // argc and argv are static because QGuiApplication keeps references to them for its lifetime.
  // The application is created only if none exists yet and is never deleted.
  static void SetUpTestSuite() {
    static int argc = 3;
    static char name[] = "quorbel_input_tests";
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  }

  QClipboard& clipboard = *QGuiApplication::clipboard();
};

TEST_F(ClipboardSnapshotTest, EveryFormatComesBackAfterTheClipboardWasTakenOver) {
  auto* held = new QMimeData;
  held->setData("text/plain", "Caption of a chart");
  // Built with an explicit length, so the embedded zero bytes are kept.
  held->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
  held->setData("text/uri-list", "file:///home/ana/chart.png\r\n");
  clipboard.setMimeData(held);
  const ClipboardSnapshot snapshot = ClipboardSnapshot::take(clipboard);
  // All three formats that were set are captured.
  ASSERT_EQ(snapshot.formats.size(), 3);

  clipboard.setText("Design sync on March 16 at 4pm");
  snapshot.restore(clipboard);
  // A fresh snapshot taken after restore equals the old one, so the text set in between has been
  // replaced.
  EXPECT_EQ(ClipboardSnapshot::take(clipboard), snapshot);
  EXPECT_EQ(clipboard.mimeData()->data("image/png"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
}

TEST_F(ClipboardSnapshotTest, AnEmptyClipboardStaysEmpty) {
  clipboard.clear();
  const ClipboardSnapshot snapshot = ClipboardSnapshot::take(clipboard);
  EXPECT_TRUE(snapshot.formats.isEmpty());
  clipboard.setText("Design sync on March 16 at 4pm");
  snapshot.restore(clipboard);
  // Restoring an empty snapshot clears the text that was set after it was taken.
  EXPECT_TRUE(clipboard.text().isEmpty());
  EXPECT_TRUE(ClipboardSnapshot::take(clipboard).formats.isEmpty());
}

}  // namespace
}  // namespace quorbel
