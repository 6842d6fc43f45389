// Reads every screenshot of the test set with recognizeText and with the
// tesseract command-line program (as installed, and limited to one OpenMP
// thread), several rounds, and prints per image the median wall-clock and CPU
// times and the characters read wrong, then the totals and the peak memory.
// CPU time is the steadier figure on a machine that other work keeps busy.
#include "ScreenshotSet.h"
#include "input/OCRService.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace quorbel;

constexpr int rounds = 3;

struct Reading {
  QString text;
  double milliseconds = 0;
  double cpuMilliseconds = 0;
};

// User and system time of this process (RUSAGE_SELF) or of its waited-for children.
double cpuMilliseconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Reading readWithService(const QImage& image) {
  const double cpuBefore = cpuMilliseconds(RUSAGE_SELF);
  QElapsedTimer timer;
  timer.start();
  const OCRResult result = OCRService().recognizeText(image).result();
  const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  return {result ? result->rawText : QString(), milliseconds, cpuMilliseconds(RUSAGE_SELF) - cpuBefore};
}

Reading readWithProgram(const QString& path, const QProcessEnvironment& environment) {
  QProcess tesseract;
  tesseract.setProcessEnvironment(environment);
  const double cpuBefore = cpuMilliseconds(RUSAGE_CHILDREN);
  QElapsedTimer timer;
  timer.start();
  tesseract.start(QStringLiteral("tesseract"),
                  {path, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("eng")});
  tesseract.waitForFinished(-1);
  const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  return {QString::fromUtf8(tesseract.readAllStandardOutput()), milliseconds,
          cpuMilliseconds(RUSAGE_CHILDREN) - cpuBefore};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long peakKilobytes(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_maxrss;
}

struct Contender {
  const char* name;
  std::function<Reading(const Screenshot&, const QImage&)> read;
  std::vector<double> medians;
  std::vector<double> cpuMedians;
  qsizetype errors = 0;
  int missedExact = 0;
};

// A 3840x2160 screenshot: the set's images laid side by side and row under
// row on a white screen, as a 4K desktop full of windows.
QImage fourKScreen(const QList<Screenshot>& set) {
  QImage screen(3840, 2160, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::white);
  QPainter painter(&screen);
  QPoint at(0, 0);
  int rowHeight = 0;
  for (const Screenshot& screenshot : set) {
    const QImage image(screenshot.imagePath);
    if (at.x() + image.width() > screen.width()) {
      at = QPoint(0, at.y() + rowHeight);
      rowHeight = 0;
    }
    if (at.y() >= screen.height()) break;
    painter.drawImage(at, image);
    at.rx() += image.width();
    rowHeight = std::max(rowHeight, image.height());
  }
  return screen;
}

}  // namespace

// The screenshot folder is the first argument; the tests' invitation set by default.
int main(int argc, char** argv) {
  const QList<Screenshot> set =
      screenshotSet(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SCREENSHOT_DIR));
  if (set.isEmpty()) return 1;
  QProcessEnvironment asInstalled = QProcessEnvironment::systemEnvironment();
  asInstalled.remove(QStringLiteral("OMP_THREAD_LIMIT"));
  QProcessEnvironment oneThread = asInstalled;
  oneThread.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));

  std::vector<Contender> contenders = {
      {"recognizeText", [](const Screenshot&, const QImage& image) { return readWithService(image); }, {}, {}},
      {"tesseract",
       [&](const Screenshot& s, const QImage&) { return readWithProgram(s.imagePath, asInstalled); },
       {},
       {}},
      {"tesseract 1 thread",
       [&](const Screenshot& s, const QImage&) { return readWithProgram(s.imagePath, oneThread); },
       {},
       {}},
  };

  // A child's peak memory counts this process's size when it was started, so
  // the program's peak is taken first, while this process is still small.
  for (const Screenshot& screenshot : set) readWithProgram(screenshot.imagePath, oneThread);
  const long programPeak = peakKilobytes(RUSAGE_CHILDREN);
  const long sizeWhenStarted = peakKilobytes(RUSAGE_SELF);

  // The first recognition loads the engine; it is timed apart from the rest.
  QElapsedTimer firstCall;
  firstCall.start();
  readWithService(QImage(set.front().imagePath));
  std::printf("first recognizeText, loading the engine: %.0f ms\n\n",
              static_cast<double>(firstCall.nsecsElapsed()) / 1e6);

  qsizetype characters = 0;
  std::printf("%-26s", "ms wall / ms CPU / wrong");
  for (const Contender& contender : contenders) std::printf(" %24s", contender.name);
  std::printf("\n");
  for (const Screenshot& screenshot : set) {
    const QImage image(screenshot.imagePath);
    characters += scoreReading(screenshot, {}).characters;
    std::printf("%-28s", qPrintable(screenshot.name));
    for (Contender& contender : contenders) {
      std::vector<double> times, cpuTimes;
      Reading reading;
      for (int round = 0; round < rounds; ++round) {
        reading = contender.read(screenshot, image);
        times.push_back(reading.milliseconds);
        cpuTimes.push_back(reading.cpuMilliseconds);
      }
      const ReadingScore score = scoreReading(screenshot, reading.text);
      contender.medians.push_back(median(times));
      contender.cpuMedians.push_back(median(cpuTimes));
      contender.errors += score.errors;
      contender.missedExact += static_cast<int>(score.missedExactTexts.size());
      std::printf(" %7.0f / %6.0f / %4lld", contender.medians.back(), contender.cpuMedians.back(),
                  static_cast<long long>(score.errors));
    }
    std::printf("\n");
  }

  std::printf("\n%-20s %13s %13s %10s %13s %13s\n", "medians per image", "ms wall", "ms CPU", "accuracy",
              "exact missed", "wall vs ours");
  const double ours = median(contenders.front().medians);
  for (const Contender& contender : contenders) {
    const double per = median(contender.medians);
    std::printf("%-20s %13.0f %13.0f %9.2f%% %13d %12.2fx\n", contender.name, per, median(contender.cpuMedians),
                100.0 * (1.0 - static_cast<double>(contender.errors) / static_cast<double>(characters)),
                contender.missedExact, per / ours);
  }
  const long peakBeforeFourK = peakKilobytes(RUSAGE_SELF);
  const Reading fourK = readWithService(fourKScreen(set));
  std::printf("\n4K screenshot (3840x2160): %.0f ms, %lld characters read\n", fourK.milliseconds,
              static_cast<long long>(fourK.text.size()));
  std::printf(
      "\npeak memory: this process (recognizeText) %ld MB; largest tesseract run %ld MB"
      " (no less than this process's %ld MB when it started)\n",
      peakBeforeFourK / 1024, programPeak / 1024, sizeWhenStarted / 1024);
  std::printf("peak memory with the 4K screenshot: %ld MB\n", peakKilobytes(RUSAGE_SELF) / 1024);
  return 0;
}
