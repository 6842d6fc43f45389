// Feeds arbitrary bytes as a suggested file name and as the start of a
// dropped file. Besides crashes and sanitizer reports, it stops when a safe
// name could leave the drop folder or hide in it.
#include "input/DropInputLoader.h"
#include "input/PrivateFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qsizetype longestSafeName = 120;

void expectSafe(const QString& name, const QString& suggested) {
  const bool safe = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\0')) &&
                    !name.startsWith(QLatin1Char('.')) && name.size() <= longestSafeName;
  if (safe) return;
  std::fprintf(stderr, "unsafe name \"%s\" made of \"%s\"\n", qPrintable(name), qPrintable(suggested));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString suggested = QString::fromUtf8(bytes);
  expectSafe(quorbel::safeFileName(suggested, QStringLiteral("message.eml")), suggested);
  quorbel::DropInputLoader::hasMessageHeaders(bytes);
  return 0;
}
