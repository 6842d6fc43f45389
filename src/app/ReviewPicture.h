#pragma once

#include "coordination/ReviewRequest.h"

#include <QImage>

namespace quorbel {

// The image a review window shows of its source: a screenshot as it is, a
// text or an e-mail drawn as a page.
QImage reviewPicture(const SourcePicture& picture);

}  // namespace quorbel
