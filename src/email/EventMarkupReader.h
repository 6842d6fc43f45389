#pragma once

#include "email/StatedEvent.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorbel {

// The first schema.org event an HTML part describes, as JSON-LD or as
// microdata: an Event of any kind, or a reservation (event, restaurant,
// lodging, flight, train, bus, rental car) read as the event it books. Broken
// or unrelated markup gives nothing; this never fails.
std::optional<StatedEvent> readEventMarkup(const QString& html);

// The same from one JSON-LD value (an object, a list or an "@graph").
std::optional<StatedEvent> eventFromStructuredData(const QJsonValue& data);

}  // namespace quorbel
