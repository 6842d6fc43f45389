#include "app/UserCalendars.h"

#include "calendar/CalendarStores.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/XdgOpener.h"
#include "calendar/eds/module/EdsModule.h"
#include "core/RuntimeModule.h"

#include <QThreadPool>

#include <memory>

namespace quorbel {

CalendarService userCalendarService() {
  // Reaching the desktop's store may have to start its server, which alone
  // takes a second or more: begin at once, off the caller's thread, so the
  // first listing finds it ready or nearly.
  QList<CalendarStores::Member> members;
  if (const auto* eds = runtimeModule<EdsModule>(QStringLiteral("eds"))) {
    std::shared_ptr<EventStoreProviding> desktop = eds->makeStore();
    QThreadPool::globalInstance()->start([desktop] { desktop->requestFullAccessToEvents(); });
    members.append({QStringLiteral("eds:"), std::move(desktop)});
  }
  // vdir identifiers stay as they were before the desktop's store joined them.
  members.append({QString(), std::make_shared<VdirStore>(VdirStore::defaultRoot())});
  auto stores = std::make_shared<CalendarStores>(std::move(members));
  return CalendarService(std::move(stores), std::make_shared<ICSExporter>(), std::make_shared<XdgOpener>());
}

}  // namespace quorbel
