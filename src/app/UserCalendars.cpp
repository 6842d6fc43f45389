#include "app/UserCalendars.h"

#include "calendar/CalendarStores.h"
#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/XdgOpener.h"
#include "calendar/eds/EdsStore.h"

#include <memory>

namespace quorbel {

CalendarService userCalendarService() {
  // vdir identifiers stay as they were before the desktop's store joined them.
  auto stores = std::make_shared<CalendarStores>(QList<CalendarStores::Member>{
      {QStringLiteral("eds:"), std::make_shared<EdsStore>()},
      {QString(), std::make_shared<VdirStore>(VdirStore::defaultRoot())},
  });
  return CalendarService(std::move(stores), std::make_shared<ICSExporter>(), std::make_shared<XdgOpener>());
}

}  // namespace quorbel
