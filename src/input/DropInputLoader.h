#pragma once

#include "core/PlatformError.h"
#include "input/DropInputLoaderError.h"
#include "input/DroppedInput.h"
#include "input/ImageLoaderError.h"

#include <QImage>
#include <QMimeData>
#include <QString>

#include <expected>
#include <optional>
#include <variant>

namespace quorbel {

// Why a drop gave nothing usable although it looked as if it would.
using DropLoadError = std::variant<ImageLoaderError, DropInputLoaderError, PlatformError>;
QString description(const DropLoadError& error);

// The drag type of a mail client that hands over the message itself.
inline constexpr char messageMimeType[] = "message/rfc822";
// The X Direct Save protocol's drag type: the source promises to write a file
// where the target says.
inline constexpr char directSaveMimeType[] = "XdndDirectSave0";

// Reads drops (and the clipboard, which carries the same data) into a
// `DroppedInput`. Everything here runs on the GUI thread while the drag is
// under way, and reads no promised data: that would make the source write it.
class DropInputLoader {
 public:
  // What the drop gives, an e-mail file first, then a message handed over as
  // data (written into the e-mail drop folder), then an image; nothing when it
  // carries none of these (a promise is received separately).
  static std::expected<std::optional<DroppedInput>, DropLoadError> loadInput(const QMimeData& data);

  // Whether the drop carries an image, an e-mail file, a message or a promised file.
  static bool canLoadDrop(const QMimeData& data);
  // Whether one of the drop's types looks like mail.
  static bool hasEmailLikeType(const QMimeData& data);

  // The first dropped local file that holds an e-mail message, told by its
  // ".eml" name in any letter case or by its content.
  static std::optional<QString> emailFilePath(const QMimeData& data);
  // The first dropped local file that holds an image, told by its content type.
  static std::optional<QString> imageFilePath(const QMimeData& data);
  static bool hasImage(const QMimeData& data);
  // Whether the start of a file is a message's header block: fields of the
  // form "Name: value" from the first line on, with a sender and a date or subject.
  static bool hasMessageHeaders(const QByteArray& start);

  // The image of a dropped image file, or else the image data the drop
  // carries, redrawn; nothing when there is neither.
  static std::expected<std::optional<QImage>, ImageLoaderError> loadPasteboardImage(const QMimeData& data);

  // The file a promise delivered, once received, accepted when it is named
  // ".eml" or the drop's types look like mail.
  static std::expected<QString, DropLoadError> acceptPromisedFile(const QMimeData& data, const QString& path);

  // Appends the drop's types to the drag diagnostic log, so that a mail
  // client's type can be recognised later. Answers the log's path.
  static std::expected<QString, PlatformError> writeDragDiagnosticLog(const QMimeData& data);
  // "DragPasteboard.log" in the user's Quorbel data folder.
  static QString dragDiagnosticLogPath();
};

}  // namespace quorbel
