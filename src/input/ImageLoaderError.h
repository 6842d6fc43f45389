#pragma once

#include <QString>

namespace quorbel {

// A file that gave no image, with the path that was tried.
struct ImageLoaderError {
  enum class Case { unreadable };

  Case errorCase = Case::unreadable;
  QString path;

  QString description() const;

  bool operator==(const ImageLoaderError&) const = default;
};

}  // namespace quorbel
