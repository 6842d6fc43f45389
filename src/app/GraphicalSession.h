#pragma once

namespace quorbel {

// Whether a window system is there to show windows on. Qt would abort
// without one; the commands rather say so in a line.
bool hasGraphicalSession();

}  // namespace quorbel
