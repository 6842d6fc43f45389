/*
 * Builds the user-facing sentence for a drop-folder error, naming only the file's final path
 * component and worded by its case.
 */
#include "input/DropInputLoaderError.h"

#include <QFileInfo>

namespace quorbel {

QString DropInputLoaderError::description() const {
  const QString name = QFileInfo(path).fileName();
  switch (errorCase) {
    case Case::unsupportedPromisedFile:
      return QStringLiteral("Quorbel could not use promised file %1.").arg(name);
    case Case::promiseNotKept:
      return QStringLiteral("Quorbel could not receive promised file %1.").arg(name);
  }
  return {};
}

}  // namespace quorbel
