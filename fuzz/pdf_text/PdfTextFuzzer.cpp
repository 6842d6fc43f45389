// Feeds arbitrary bytes to the PDF page reader: damaged, cut and hostile
// documents must give an error or bounded pages, never a crash.
#include "email/PdfPages.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  quorbel::readPdfPages(bytes);
  return 0;
}
