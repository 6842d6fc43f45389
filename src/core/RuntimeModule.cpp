/*
 * Loads each named module's shared library on first request and caches the entry it returns, under
 * one lock shared by all threads.
 */
#include "core/RuntimeModule.h"

#include "core/ApplicationData.h"

#include <QDebug>
#include <QHash>
#include <QLibrary>

#include <mutex>

namespace quorbel {

const void* runtimeModuleEntry(const QString& name) {
  static std::mutex mutex;
  static QHash<QString, const void*> entries;
  const std::lock_guard lock(mutex);
  if (const auto known = entries.constFind(name); known != entries.cend()) return *known;
  // Never unloaded: what the module made may outlive any one user.
  QLibrary library(installedOrBuildPath(QStringLiteral("lib/quorbel"), QStringLiteral(QUORBEL_BUILD_MODULE_DIR)) +
                   QStringLiteral("/quorbel_") + name + QStringLiteral(".so"));
  const auto entry = reinterpret_cast<const void* (*)()>(library.resolve("quorbelModuleEntry"));
  if (!entry) qWarning().noquote() << "Quorbel's" << name << "module cannot be loaded:" << library.errorString();
  // A failed load is cached as null too, so later calls for that name return null at once without
  // retrying or warning again.
  return *entries.insert(name, entry ? entry() : nullptr);
}

}  // namespace quorbel
