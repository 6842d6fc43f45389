#pragma once

#include "core/WorkspaceOpening.h"

namespace quorbel {

// Opens with the desktop's default application through xdg-open, started
// directly (never through a shell) and left to run on its own.
class XdgOpener final : public WorkspaceOpening {
 public:
  void open(const QUrl& url) override;
};

}  // namespace quorbel
