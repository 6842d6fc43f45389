#pragma once

#include "core/ChronoParsing.h"
#include "core/DateCalendar.h"
#include "core/DraftDate.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorbel {

// The end a text gives as a time of its own after a word that ends something
// ("going until 11 pm", "Show ends about 11:00 PM", "will be back by 2:30 PM",
// "wraps up around 4"), on the start's day and after the start. A deadline's
// time ("register by 5pm") is none, and neither is one more than half a day on.
std::optional<Instant> statedEndTime(const DraftDate& date, const QList<ChronoParseCandidate>& candidates,
                                     const QString& text, const DateCalendar& calendar);

}  // namespace quorbel
