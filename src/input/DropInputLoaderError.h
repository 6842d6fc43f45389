#pragma once

#include <QString>

namespace quorbel {

// A promised file that could not be used, with its path in the drop folder.
struct DropInputLoaderError {
  enum class Case {
    unsupportedPromisedFile,  // delivered, but not an e-mail message
    promiseNotKept,           // the source did not write the file it promised
  };

  Case errorCase = Case::unsupportedPromisedFile;
  QString path;

  QString description() const;

  bool operator==(const DropInputLoaderError&) const = default;
};

}  // namespace quorbel
