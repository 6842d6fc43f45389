#include "app/UserCalendars.h"

#include "calendar/CalendarStores.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/XdgOpener.h"
#include "calendar/eds/EdsStore.h"

#include <QThreadPool>

#include <memory>

namespace quorbel {

CalendarService userCalendarService() {
  // Reaching the desktop's store may have to start its server, which alone
  // takes a second or more: begin at once, off the caller's thread, so the
  // first listing finds it ready or nearly.
  auto desktop = std::make_shared<EdsStore>();
  QThreadPool::globalInstance()->start([desktop] { desktop->requestFullAccessToEvents(); });
  // vdir identifiers stay as they were before the desktop's store joined them.
  auto stores = std::make_shared<CalendarStores>(QList<CalendarStores::Member>{
      {QStringLiteral("eds:"), std::move(desktop)},
      {QString(), std::make_shared<VdirStore>(VdirStore::defaultRoot())},
  });
  return CalendarService(std::move(stores), std::make_shared<ICSExporter>(), std::make_shared<XdgOpener>());
}

}  // namespace quorbel
