/*
 * Builds the message for an image that failed to load, showing only the file name, not its folder.
 */
#include "input/ImageLoaderError.h"

#include <QFileInfo>

namespace quorbel {

QString ImageLoaderError::description() const {
  switch (errorCase) {
    case Case::unreadable:
      return QStringLiteral("Quorbel could not load an image from %1.").arg(QFileInfo(path).fileName());
  }
  return {};
}

}  // namespace quorbel
