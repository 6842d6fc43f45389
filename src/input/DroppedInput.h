#pragma once

#include <QImage>
#include <QString>

#include <variant>

namespace quorbel {

// An image taken from a drop, already redrawn.
struct DroppedImage {
  QImage image;

  bool operator==(const DroppedImage&) const = default;
};

// An e-mail message file taken from a drop: a file the user dragged, or one
// written into the e-mail drop folder from the message a mail client handed over.
struct DroppedEmailFile {
  QString path;

  bool operator==(const DroppedEmailFile&) const = default;
};

// What a drop on the drop window gives.
using DroppedInput = std::variant<DroppedImage, DroppedEmailFile>;

}  // namespace quorbel
