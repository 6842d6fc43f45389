#include "app/UserCalendars.h"

#include "calendar/ICSExporter.h"
#include "calendar/VdirStore.h"
#include "calendar/XdgOpener.h"

#include <memory>

namespace quorbel {

CalendarService userCalendarService() {
  return CalendarService(std::make_shared<VdirStore>(VdirStore::defaultRoot()), std::make_shared<ICSExporter>(),
                         std::make_shared<XdgOpener>());
}

}  // namespace quorbel
