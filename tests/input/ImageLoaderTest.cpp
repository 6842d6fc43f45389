/*
 * Checks ImageLoader and redrawnCopy together. Files saved in several formats, one of them without
 * an extension, must load at their own size in premultiplied ARGB32. A redrawn copy must keep its
 * pixels when its source is repainted. Text, empty and absent files must all give the unreadable
 * error.
 */
#include "input/ImageLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace quorbel {
namespace {

TEST(ImageLoaderTest, LoadsImageFilesOfAnyFormatAsRedrawnCopies) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage source(64, 40, QImage::Format_RGB888);
  source.fill(QColor(200, 30, 90));
  for (const char* name : {"shot.png", "shot.jpg", "shot.bmp", "no-extension"}) {
    const QString path = dir.filePath(name);
    // A null format makes QImage pick the encoder from the suffix; the file without an extension
    // has nothing to pick by, so PNG is named for it.
    ASSERT_TRUE(source.save(path, QString(name) == "no-extension" ? "PNG" : nullptr)) << name;
    const std::expected<QImage, ImageLoaderError> loaded = ImageLoader().loadImage(path);
    ASSERT_TRUE(loaded.has_value()) << name;
    EXPECT_EQ(loaded->size(), source.size()) << name;
    EXPECT_EQ(loaded->format(), QImage::Format_ARGB32_Premultiplied) << name;
  }
}

TEST(ImageLoaderTest, RedrawnCopySharesNoPixelsWithItsSource) {
  QImage source(8, 8, QImage::Format_ARGB32_Premultiplied);
  source.fill(Qt::red);
  const QImage copy = redrawnCopy(source);
  // Repainting the source after copying shows whether the copy owns its pixels: a shared buffer
  // would make the copy blue.
  source.fill(Qt::blue);
  EXPECT_EQ(copy.pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(redrawnCopy(QImage(4, 4, QImage::Format_Mono)).format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(ImageLoaderTest, FilesWithoutAnImageAreUnreadable) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString textAsImage = dir.filePath("invitation.png");
  QFile file(textAsImage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Team lunch on Friday at noon\n");
  file.close();
  const QString empty = dir.filePath("empty.jpg");
  QFile(empty).open(QIODevice::WriteOnly);

  const struct {
    QString path;
    QString description;
  } cases[] = {
      {textAsImage, "Quorbel could not load an image from invitation.png."},
      {empty, "Quorbel could not load an image from empty.jpg."},
      {dir.filePath("missing.png"), "Quorbel could not load an image from missing.png."},
  };
  for (const auto& c : cases) {
    const std::expected<QImage, ImageLoaderError> loaded = ImageLoader().loadImage(c.path);
    ASSERT_FALSE(loaded.has_value()) << c.path.toStdString();
    // The error carries the full path, yet the expected description below names only the file.
    EXPECT_EQ(loaded.error(), (ImageLoaderError{ImageLoaderError::Case::unreadable, c.path}));
    EXPECT_EQ(loaded.error().description(), c.description);
  }
}

}  // namespace
}  // namespace quorbel
