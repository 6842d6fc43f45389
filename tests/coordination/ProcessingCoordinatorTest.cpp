/*
 * Drives ProcessingCoordinator through a RecordingSurface that stores alerts, counts dialogs and
 * prompts, and keeps every review request, with an engine whose recognizer reads 'Design review'
 * from any image. Inputs that give nothing end at once in an alert or the accessibility prompt and
 * leave no request pending. Inputs with content run asynchronously, so tests call settle() to spin
 * a Qt event loop until pendingRequests() reaches zero. A QTemporaryDir holds the files the tests
 * write, including a FIFO and a sparse file for the reading limits.
 */
#include "coordination/ProcessingCoordinator.h"
#include "core/BoundedFileReading.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace quorbel {
namespace {

// What the coordinator showed: alerts, dialogs asked for and review windows.
class RecordingSurface : public CoordinatorSurface {
 public:
  void showAlert(const QString& message, const QString& informative) override { alerts.append({message, informative}); }
  // Returns chosenFile, which stays empty until a test sets it, so a dialog before that acts as
  // cancelled.
  std::optional<QString> chooseImageFile() override {
    ++dialogs;
    return chosenFile;
  }
  void showAccessibilityPrompt() override { ++accessibilityPrompts; }
  void presentReview(const ReviewRequest& request) override { reviews.append(request); }

  QList<std::pair<QString, QString>> alerts;
  QList<ReviewRequest> reviews;
  std::optional<QString> chosenFile;
  int dialogs = 0;
  int accessibilityPrompts = 0;
};

// Recognition that reads one fixed line from any image, at once.
class FixedRecognizer : public TextRecognizing {
 public:
  QFuture<OCRResult> recognizeText(const QImage&) override {
    return QtFuture::makeReadyFuture(OCRResult(documentFromText(QStringLiteral("Design review"))));
  }
};

class ProcessingCoordinatorTest : public ::testing::Test {
 protected:
  // The event loop and signals need a QCoreApplication; one is made for the suite if none exists,
  // and argc and argv are static because Qt keeps references to them.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "quorbel_coordination_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }

  // Lets the requests under way finish, within a bound.
  void settle() {
    QEventLoop loop;
    // Quits only when the last request finishes; a request that finishes while others remain keeps
    // the loop running.
    QObject::connect(&coordinator, &ProcessingCoordinator::requestFinished, &loop, [&] {
      if (coordinator.pendingRequests() == 0) loop.quit();
    });
    // Quits after 60 seconds regardless, so a stuck request fails the test instead of hanging it.
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    // Skipped when nothing is pending, since no requestFinished would then arrive to end the loop.
    if (coordinator.pendingRequests() > 0) loop.exec();
  }

  RecordingSurface surface;
  // Declared before the coordinator, which takes the surface and engine, so both exist when it is
  // built.
  ExtractionEngine engine{networkMeetingLinkResolver(), std::make_shared<FixedRecognizer>()};
  ProcessingCoordinator coordinator{surface, engine};
  QTemporaryDir files;
};

TEST_F(ProcessingCoordinatorTest, SourcesThatGiveNothingEndInTheirAlerts) {
  // Whitespace-only text counts as no selection.
  coordinator.processSelectedText(QStringLiteral(" \n\t\n"));
  coordinator.processCapturedSelection(std::unexpected(SelectedTextCaptureError::noSelectedText));
  // No way to read a selection at all: the prompt instead of an alert.
  coordinator.processCapturedSelection(std::unexpected(SelectedTextCaptureError::accessibilityPermissionRequired));
  QMimeData textOnly;
  textOnly.setText(QStringLiteral("Design review at 3pm"));
  // Mime data with text but no image, and then no mime data at all, both give 'No clipboard
  // image'.
  coordinator.processClipboardImage(&textOnly);
  coordinator.processClipboardImage(nullptr);
  coordinator.openImageFile();  // cancelled: nothing to say
  // notes.png was never written, so the second dialog's choice cannot be loaded.
  surface.chosenFile = files.filePath(QStringLiteral("notes.png"));
  coordinator.openImageFile();
  coordinator.openFile(files.filePath(QStringLiteral("missing.jpg")));

  const QList<std::pair<QString, QString>> expected = {
      {"No selected text", "Select event text, then choose Send to Quorbel again."},
      {"Could not send selected text",
       "Quorbel could not copy selected text from the active app. Select event text and try again."},
      {"No clipboard image", "Copy a screenshot or image, then choose Process Clipboard Image again."},
      {"No clipboard image", "Copy a screenshot or image, then choose Process Clipboard Image again."},
      {"Could not open image", "Quorbel could not load an image from notes.png."},
      {"Could not open image", "Quorbel could not load an image from missing.jpg."},
  };
  EXPECT_EQ(surface.alerts, expected);
  // Both openImageFile calls asked the dialog; openFile did not.
  EXPECT_EQ(surface.dialogs, 2);
  EXPECT_EQ(surface.accessibilityPrompts, 1);
  // Every input ended in an alert or the prompt, so nothing was queued and no settle() was needed.
  EXPECT_EQ(coordinator.pendingRequests(), 0);
  EXPECT_TRUE(surface.reviews.isEmpty());
}

TEST_F(ProcessingCoordinatorTest, EachRequestOpensItsOwnReviewWindow) {
  // The blank lines around the text must be gone from both the preview and the document.
  coordinator.processSelectedText(QStringLiteral("\n\nTeam lunch on Friday at noon\n\n"));
  QImage screenshot(40, 20, QImage::Format_RGB32);
  screenshot.fill(Qt::white);
  coordinator.processDroppedInput(DroppedImage{screenshot});
  const QString message = files.filePath(QStringLiteral("invite.eml"));
  QFile file(message);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "From: Ana <ana@example.org>\r\nSubject: Planning\r\nDate: Mon, 9 Mar 2026 08:00:00 -0400\r\n\r\n"
      "Hi team,\r\nplanning on March 12 at 2pm.\r\n");
  file.close();
  coordinator.openFile(message);
  // Three requests are under way; settle() waits for all of them.
  settle();

  ASSERT_EQ(surface.reviews.size(), 3);
  // Requests may finish in any order; each keeps its own source.
  int found = 0;
  for (const ReviewRequest& review : surface.reviews) {
    // The picture variant tells which source a review came from.
    if (const auto* text = std::get_if<TextPreview>(&review.picture)) {
      EXPECT_EQ(*text, (TextPreview{"Selected Text", "Team lunch on Friday at noon"}));
      EXPECT_EQ(review.document.rawText, "Team lunch on Friday at noon");
      EXPECT_TRUE(review.draft.hasStart());
      ++found;
    } else if (const auto* image = std::get_if<QImage>(&review.picture)) {
      EXPECT_EQ(image->size(), QSize(40, 20));
      // The FixedRecognizer's one line becomes the image's title.
      EXPECT_EQ(review.draft.title, "Design review");
      ++found;
    } else if (const auto* email = std::get_if<EmailPreview>(&review.picture)) {
      EXPECT_EQ(email->subject, "Planning");
      EXPECT_EQ(email->from, "Ana <ana@example.org>");
      // A greeting is no title: the subject takes its place.
      EXPECT_EQ(review.draft.title, "Planning");
      ++found;
    }
  }
  EXPECT_EQ(found, 3);
  EXPECT_TRUE(surface.alerts.isEmpty());
}

TEST_F(ProcessingCoordinatorTest, AnEmailFileThatCannotBeReadIsAnAlert) {
  // A FIFO with no writer would block a plain read for ever; a sparse file claims more than any message.
  const QString fifo = files.filePath(QStringLiteral("pipe.eml"));
  // mkfifo creates a named pipe that stays in place with no writer.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = files.filePath(QStringLiteral("huge.eml"));
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing to one byte over inputFileLimit makes a sparse file, so the limit is exceeded
    // without writing data.
    ASSERT_TRUE(file.resize(inputFileLimit + 1));
  }
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {files.filePath(QStringLiteral("gone.eml")), QStringLiteral("No such file or directory")},
      {fifo, QStringLiteral("it is not a regular file")},
      {huge, QStringLiteral("an e-mail may have at most 256 MB")},
  };
  for (const auto& test : cases) {
    surface.alerts.clear();
    // settle() lets any background read finish before the alert is checked.
    coordinator.processDroppedInput(DroppedEmailFile{test.path});
    settle();
    ASSERT_EQ(surface.alerts.size(), 1) << test.path.toStdString();
    EXPECT_EQ(surface.alerts[0].first, "Could not read email");
    EXPECT_EQ(surface.alerts[0].second, QStringLiteral("Quorbel could not read %1: %2").arg(test.path, test.reason));
  }
  EXPECT_TRUE(surface.reviews.isEmpty());
}

}  // namespace
}  // namespace quorbel
