#pragma once

#include "core/Instant.h"

#include <QString>

#include <optional>

namespace quorbel {

// How long the event lasts when the text says so once ("Intro call (30 min)",
// "The drill takes about 20 minutes", "1.5 hours"). Lead times, travel times
// and countdowns ("arrive 15 minutes early", "a 10 min walk", "in 30 minutes")
// are no duration; nor is anything when the text names two different ones.
std::optional<Instant> statedDuration(const QString& text);

}  // namespace quorbel
