#pragma once

#include <QString>

namespace quorbel {

// The folder that holds the application's data files (script bundles, icons,
// samples): share/quorbel beside an installed program, else the build tree's
// data folder.
QString applicationDataDirectory();

}  // namespace quorbel
