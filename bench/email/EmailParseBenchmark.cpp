// Time and peak memory of parsing a 50 MB message: a long HTML newsletter with
// a plain alternative and a large base64 photo, as a mail client writes it.
#include "analysis/DataDetector.h"
#include "email/EmailMessage.h"

#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace quorbel {
namespace {

// Whole rows are added until the HTML reaches at least this size, so it ends slightly above 10
// MiB.
constexpr qsizetype htmlBytes = 10 * 1024 * 1024;
constexpr qsizetype photoBytes = 29 * 1024 * 1024;  // about 39 MB once in base64

QByteArray base64Lines(const QByteArray& data) {
  const QByteArray encoded = data.toBase64();
  QByteArray lines;
  // This reserves two bytes of CRLF for each full 76-character line plus two more. For 152 encoded
  // characters that is 152 + 4 + 2.
  lines.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
  // The last line may be shorter than 76 characters, but it still ends in CRLF.
  for (qsizetype at = 0; at < encoded.size(); at += 76) lines.append(encoded.mid(at, 76)).append("\r\n");
  return lines;
}

QByteArray largeMessage() {
  QByteArray html = "<html><head><style>td { padding: 4px }</style></head><body><table>\r\n";
  for (int row = 0; html.size() < htmlBytes; ++row) {
    html.append("<tr><td><p>Session " + QByteArray::number(row) +
                ": planning review on Tuesday at 14:30 in Room 4.12 &amp; online at "
                "<a href=\"https://meet.example.com/session/" +
                QByteArray::number(row % 500) + "\">the meeting page</a>.</p></td></tr>\r\n");
  }
  html.append("</table></body></html>\r\n");
  // photoBytes is a multiple of 4, so filling size / 4 words covers every byte. The fixed seed
  // gives the same photo on every run.
  QByteArray photo(photoBytes, Qt::Uninitialized);
  QRandomGenerator generator(42);
  generator.fillRange(reinterpret_cast<quint32*>(photo.data()), photo.size() / 4);

  // The plain-text part comes first, then the HTML inside the inner boundary, then the photo
  // inside the outer one.
  QByteArray message =
      "From: Events <events@example.org>\r\nSubject: Sessions this week\r\nDate: Mon, 3 Mar 2025 08:00:00 +0000\r\n"
      "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
      "--outer\r\nContent-Type: multipart/alternative; boundary=\"inner\"\r\n\r\n"
      "--inner\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nThe sessions of this week are listed below.\r\n"
      "--inner\r\nContent-Type: text/html; charset=utf-8\r\n\r\n";
  message.append(html);
  message.append(
      "--inner--\r\n--outer\r\nContent-Type: image/jpeg; name=\"photo.jpg\"\r\n"
      "Content-Disposition: attachment; filename=\"photo.jpg\"\r\nContent-Transfer-Encoding: base64\r\n\r\n");
  message.append(base64Lines(photo));
  message.append("--outer--\r\n");
  return message;
}

// This returns the first number after the field, in kB as /proc reports it, or 0 when the file
// cannot be read or the field is absent.
qint64 statusKilobytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
  }
  return 0;
}

// The kernel's high-water mark of resident memory starts again from now.
void resetPeakMemory() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  // If the file cannot be opened, nothing is reset and VmHWM keeps the earlier peak.
  if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

void parseLargeMessage(benchmark::State& state) {
  // The message is built before the baseline is read, so its own size is part of the baseline.
  const QByteArray message = largeMessage();
  const DataDetector detector;
  const double megabyte = 1024.0 * 1024.0;
  const qint64 baseline = statusKilobytes("VmRSS:");
  resetPeakMemory();
  qsizetype attachmentBytes = 0;
  for (auto _ : state) {
    const EmailMessage parsed = EmailMessage::parse(message, QStringLiteral("fallback"), detector);
    // Only the last iteration's attachment size is kept.
    attachmentBytes = parsed.imageAttachments.isEmpty() ? 0 : parsed.imageAttachments.first().data.size();
    benchmark::DoNotOptimize(parsed);
  }
  state.counters["message_MB"] = static_cast<double>(message.size()) / megabyte;
  state.counters["attachment_MB"] = static_cast<double>(attachmentBytes) / megabyte;
  // kB times 1024 gives bytes, and dividing by a MiB gives MB.
  state.counters["baseline_rss_MB"] = static_cast<double>(baseline) * 1024 / megabyte;
  state.counters["parse_peak_over_baseline_MB"] =
      static_cast<double>(statusKilobytes("VmHWM:") - baseline) * 1024 / megabyte;
  state.SetLabel("goal: peak <= 100 MB over baseline");
}

BENCHMARK(parseLargeMessage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorbel
