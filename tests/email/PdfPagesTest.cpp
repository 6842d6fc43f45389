/*
 * Tests readPdfPages, which turns PDF bytes into a list of pages. Each page is either its text or,
 * when it has no text layer, a rendered image. The fixtures come from the data folder, and the
 * tests cover text extraction, rendered size, the limit on pages read, and the errors for
 * encrypted and unreadable input.
 */
#include "email/PdfPages.h"

#include <QFile>

#include "Fixtures.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

TEST(PdfPagesTest, TextLayerGivesTheText) {
  const auto pages = readPdfPages(fixture("text_ticket.pdf"));
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1);
  // Simplified, so the line breaks and spacing of the text layer do not affect the comparison.
  const QString text = std::get<QString>(pages->first()).simplified();
  EXPECT_EQ(text, u"Riverside Jazz Night Saturday, March 21, 2026 7:30 PM Blue Door Hall (Portland)"_s);
}

TEST(PdfPagesTest, PageWithoutTextGivesItsPicture) {
  const auto pages = readPdfPages(fixture("scanned_ticket.pdf"));
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1);
  // 432 / 72 × 200 = 1200 and 240 / 72 × 200 ≈ 666.7, so the height rounds to 667.
  const QImage& image = std::get<QImage>(pages->first());
  // 432 by 240 points at 200 dots per inch.
  EXPECT_EQ(image.size(), QSize(1200, 667));
}

TEST(PdfPagesTest, LongDocumentsAreReadUpToTheBound) {
  const auto pages = readPdfPages(fixture("many_pages.pdf"));
  ASSERT_TRUE(pages);
  // A longer fixture yields exactly maximumPdfPagesRead pages, and the pages past that are not
  // returned.
  EXPECT_EQ(pages->size(), maximumPdfPagesRead);
}

TEST(PdfPagesTest, LockedDamagedAndForeignDataAreErrors) {
  EXPECT_EQ(readPdfPages(fixture("encrypted_ticket.pdf")), std::unexpected(PdfError::encrypted));
  EXPECT_EQ(readPdfPages("not a pdf at all"), std::unexpected(PdfError::unreadable));
  EXPECT_EQ(readPdfPages(QByteArray()), std::unexpected(PdfError::unreadable));
  EXPECT_EQ(description(PdfError::encrypted),
            u"Quorbel could not read the PDF document because it is protected by a password."_s);
  // Poppler repairs what it can of a cut file; it never fails on one.
  const QByteArray whole = fixture("text_ticket.pdf");
  // Cutting to half, to forty bytes short and to twenty bytes may succeed or fail, but a success
  // never returns more than the fixture's single page.
  for (const qsizetype length : {whole.size() / 2, whole.size() - 40, qsizetype(20)}) {
    const auto pages = readPdfPages(whole.first(length));
    if (pages) {
      EXPECT_LE(pages->size(), 1);
    }
  }
}

}  // namespace
}  // namespace quorbel
