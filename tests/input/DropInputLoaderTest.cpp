/*
 * Tests DropInputLoader, which turns the data of a drop or paste into an e-mail file path, an
 * image, nothing, or an error, along with the private-file helpers used to write handed-over
 * messages. The fixture gives each test a temporary folder for files and points XDG_RUNTIME_DIR at
 * a second one, so written messages land in a folder the test controls; TearDown unsets the
 * variable again. The cases cover recognising e-mail files, the order of image sources, owner-only
 * permissions, accepted drag types, promised files, the diagnostic log and file-name sanitising.
 */
#include "input/DropInputLoader.h"
#include "input/PrivateFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

namespace quorbel {
namespace {

// A minimal message with CR LF line ends and a blank line after its headers, used both as file
// contents and as handed-over message data.
constexpr char invitation[] =
    "From: Ana Lopes <ana@example.org>\r\n"
    "Subject: Quarterly planning\r\n"
    "Date: Mon, 9 Mar 2026 08:00:00 -0400\r\n"
    "\r\n"
    "Let's meet on Thursday at 2pm in room 4.\r\n";

// Returns only the permission bits. lstat describes a link itself rather than its target, and when
// the call fails the zeroed struct makes the result 0.
mode_t modeOf(const QString& path) {
  struct stat status {};
  ::lstat(QFile::encodeName(path).constData(), &status);
  return status.st_mode & 0777;
}

// Returns empty bytes when the file cannot be opened.
QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DropInputLoaderTest : public ::testing::Test {
 protected:
  // Sets the runtime folder for each test, so the drop folder lies inside a temporary directory
  // that is removed afterwards.
  void SetUp() override {
    ASSERT_TRUE(files.isValid());
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  }
  void TearDown() override { qunsetenv("XDG_RUNTIME_DIR"); }

  // Creates or truncates a file in the temporary folder and returns its path.
  QString write(const QString& name, const QByteArray& contents) const {
    const QString path = files.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(contents);
    return path;
  }

  QString writeImage(const QString& name, QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = files.filePath(name);
    image.save(path, "PNG");
    return path;
  }

  // Builds drop data that lists the given local files as file URLs, in the order given.
  static std::unique_ptr<QMimeData> filesDrop(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
  }

  QTemporaryDir files;
  QTemporaryDir runtime;
};

// A mail file is recognised by an .eml ending in any letter case or, failing that, by its header
// content. A text file whose first line merely contains a colon is not taken for mail.
TEST_F(DropInputLoaderTest, EmailFilesAreToldByNameInAnyCaseOrByContent) {
  const QString png = writeImage("shot.png", {30, 20});
  const struct {
    QString name;
    QByteArray contents;
  } emails[] = {
      {"invite.eml", invitation},
      {"INVITE.EML", invitation},
      {"forwarded.txt", invitation},  // saved by a mail client under another name
      {"no-extension", invitation},
  };
  for (const auto& email : emails) {
    const QString path = write(email.name, email.contents);
    // An e-mail wins over an image dragged with it.
    const auto loaded = DropInputLoader::loadInput(*filesDrop({png, path}));
    ASSERT_TRUE(loaded.has_value()) << email.name.toStdString();
    EXPECT_EQ(*loaded, DroppedInput(DroppedEmailFile{path})) << email.name.toStdString();
  }
  const QString notes = write("notes.txt", "Subject to change: lunch on Friday\n");
  EXPECT_FALSE(DropInputLoader::emailFilePath(*filesDrop({notes})));
}

// A dropped file's image takes precedence over image data carried in the same drag. Bare image
// data is redrawn into premultiplied ARGB32, and encoded bytes given under an image MIME type are
// decoded.
TEST_F(DropInputLoaderTest, ImagesComeFromTheFileBeforeTheDataTheDragCarries) {
  const QString png = writeImage("shot.png", {30, 20});
  auto data = filesDrop({png});
  data->setImageData(QImage(5, 5, QImage::Format_RGB32));
  const auto fromFile = DropInputLoader::loadInput(*data);
  ASSERT_TRUE(fromFile.has_value() && fromFile->has_value());
  // 30 by 20 is the file's size, not that of the 5 by 5 data.
  EXPECT_EQ(std::get<DroppedImage>(**fromFile).image.size(), QSize(30, 20));

  QImage pasted(12, 8, QImage::Format_Mono);
  pasted.fill(1);
  QMimeData imageOnly;
  imageOnly.setImageData(pasted);
  const auto fromData = DropInputLoader::loadInput(imageOnly);
  ASSERT_TRUE(fromData.has_value() && fromData->has_value());
  const QImage redrawn = std::get<DroppedImage>(**fromData).image;
  EXPECT_EQ(redrawn.size(), QSize(12, 8));
  // The one-bit image comes back converted to premultiplied ARGB32.
  EXPECT_EQ(redrawn.format(), QImage::Format_ARGB32_Premultiplied);

  // Encoded data of a type Qt names only by its MIME type, as other toolkits offer it.
  QMimeData encoded;
  encoded.setData("image/png", contentsOf(png));
  const auto fromEncoded = DropInputLoader::loadInput(encoded);
  ASSERT_TRUE(fromEncoded.has_value() && fromEncoded->has_value());
  EXPECT_EQ(std::get<DroppedImage>(**fromEncoded).image.size(), QSize(30, 20));
}

// The error names only the file's name, not its full path.
TEST_F(DropInputLoaderTest, AnImageFileThatCannotBeReadIsAnErrorNamingIt) {
  const QString broken = write("broken.png", "not a picture");
  const auto loaded = DropInputLoader::loadInput(*filesDrop({broken}));
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(description(loaded.error()), "Quorbel could not load an image from broken.png.");
}

// A message given as data is written under QuorbelEmailDrops in the runtime folder, and a second
// write of the same name gets -2 before the extension.
TEST_F(DropInputLoaderTest, AHandedOverMessageIsWrittenPrivatelyIntoTheDropFolder) {
  const QString folder = QDir(runtime.path()).filePath("QuorbelEmailDrops");
  QMimeData data;
  data.setData(messageMimeType, invitation);
  QStringList written;
  for (int drop = 0; drop < 2; ++drop) {
    const auto loaded = DropInputLoader::loadInput(data);
    ASSERT_TRUE(loaded.has_value() && loaded->has_value());
    written << std::get<DroppedEmailFile>(**loaded).path;
  }
  // A second drop never overwrites the first message.
  EXPECT_EQ(written, QStringList({folder + "/message.eml", folder + "/message-2.eml"}));
  EXPECT_EQ(contentsOf(written[1]), QByteArray(invitation));
  // 0600 for the file and 0700 for the folder give only the owner access.
  EXPECT_EQ(modeOf(written[0]), 0600u);
  EXPECT_EQ(modeOf(folder), 0700u);
}

// Plain text or HTML alone cannot be loaded, while images, messages and a direct-save promise can.
// Vendor-specific mail types count as e-mail-like but cannot be loaded by themselves.
TEST_F(DropInputLoaderTest, AcceptanceFollowsTheDragsTypes) {
  const struct {
    QStringList formats;
    bool canLoad;
    bool emailLike;
  } cases[] = {
      {{"text/plain"}, false, false},
      {{"text/plain", "text/html"}, false, false},
      {{"image/png"}, true, false},
      {{"message/rfc822"}, true, true},
      {{"XdndDirectSave0", "text/plain"}, true, false},
      {{"application/x-outlook-item"}, false, true},
      {{"application/vnd.ms-outlook"}, false, true},
  };
  for (const auto& c : cases) {
    QMimeData data;
    for (const QString& format : c.formats) data.setData(format, "x");
    EXPECT_EQ(DropInputLoader::canLoadDrop(data), c.canLoad) << c.formats.join(',').toStdString();
    EXPECT_EQ(DropInputLoader::hasEmailLikeType(data), c.emailLike) << c.formats.join(',').toStdString();
  }
  QMimeData plain;
  plain.setText("Lunch on Friday at noon");
  const auto loaded = DropInputLoader::loadInput(plain);
  ASSERT_TRUE(loaded.has_value());
  // Loading plain text succeeds with no input rather than failing with an error.
  EXPECT_FALSE(loaded->has_value());
}

// A promised file is accepted when its name ends in .eml in any case. A .msg name is refused
// unless the drag also carries a vendor message type.
TEST_F(DropInputLoaderTest, PromisedFilesMustBeMessages) {
  QMimeData plain;
  plain.setData(directSaveMimeType, "");
  EXPECT_EQ(DropInputLoader::acceptPromisedFile(plain, "/drops/Invite.EML"), "/drops/Invite.EML");
  const auto refused = DropInputLoader::acceptPromisedFile(plain, "/drops/notes.msg");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(description(refused.error()), "Quorbel could not use promised file notes.msg.");
  QMimeData outlook;
  outlook.setData("application/x-outlook-message", "");
  EXPECT_EQ(DropInputLoader::acceptPromisedFile(outlook, "/drops/notes.msg"), "/drops/notes.msg");
}

// The log is written to quorbel/DragPasteboard.log under XDG_DATA_HOME, lists the drag's types
// without their data, and is readable only by the owner.
TEST_F(DropInputLoaderTest, TheDiagnosticLogRecordsTypesPrivately) {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  QMimeData drop;
  drop.setData("application/x-mail-client-item", "Subject: secret");
  const auto log = DropInputLoader::writeDragDiagnosticLog(drop);
  // Unset right after the call, so later tests use the normal data folder.
  qunsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(log.has_value());
  EXPECT_EQ(*log, data.filePath("quorbel/DragPasteboard.log"));
  const QByteArray text = contentsOf(*log);
  EXPECT_TRUE(text.contains("application/x-mail-client-item"));
  EXPECT_FALSE(text.contains("secret"));
  EXPECT_EQ(modeOf(*log), 0600u);
}

// Suggested names lose their directories, leading dots, control characters and backslashes, and
// ".." or an empty name falls back to the default. A long name is shortened while its extension is
// kept: 300 x's become 116 plus .eml, 120 characters in all.
TEST(PrivateFilesTest, NamesFromOutsideStayInsideTheFolder) {
  const struct {
    QString suggested;
    QString safe;
  } cases[] = {
      {"Invitation.eml", "Invitation.eml"},
      {"../../.ssh/authorized_keys", "authorized_keys"},
      {"/etc/passwd", "passwd"},
      {"..", "message.eml"},
      {"", "message.eml"},
      {".hidden.eml", "hidden.eml"},
      {"a\nb\tc\\d.eml", "abcd.eml"},
      {QString(300, 'x') + ".eml", QString(116, 'x') + ".eml"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(safeFileName(c.suggested, "message.eml"), c.safe) << c.suggested.toStdString();
  }
}

// A symbolic link already named message.eml is neither followed nor replaced: the new file takes
// the next free name, and the link's target is never created.
TEST(PrivateFilesTest, ExistingFilesAndLinksAreNeverOpened) {
  QTemporaryDir folder;
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath("target");
  ASSERT_TRUE(QFile::link(target, folder.filePath("message.eml")));
  const auto created = createPrivateFile(folder.path(), "message.eml", "new");
  ASSERT_TRUE(created.has_value());
  EXPECT_EQ(*created, folder.filePath("message-2.eml"));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_EQ(contentsOf(*created), "new");
  EXPECT_EQ(modeOf(*created), 0600u);
}

}  // namespace
}  // namespace quorbel
