#pragma once

#include <QUrl>

namespace quorbel {

// Opens a file or link with the user's default application; the result is
// not reported.
class WorkspaceOpening {
 public:
  virtual ~WorkspaceOpening() = default;
  virtual void open(const QUrl& url) = 0;
};

}  // namespace quorbel
