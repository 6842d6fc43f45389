#pragma once

#include <QString>

namespace quorbel {

// The folder `installed` (relative to the installation's prefix) beside an
// installed program, else `buildTree`, where the build puts the same files.
QString installedOrBuildPath(const QString& installed, const QString& buildTree);

// The folder that holds the application's data files (script bundles, icons,
// samples): share/quorbel beside an installed program, else the build tree's
// data folder.
QString applicationDataDirectory();

}  // namespace quorbel
