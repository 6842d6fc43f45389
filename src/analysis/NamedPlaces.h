#pragma once

#include "analysis/NameTagging.h"
#include "core/LocationExtracting.h"

#include <QStringList>

#include <optional>

namespace quorbel {

// The first place or organisation name of the text that is not only part of
// a line about times ("tomorrow at 3pm", "in your time zone").
std::optional<LocationExtraction> namedPlace(const QString& text, const QStringList& lines, NameTagging& tagger);

}  // namespace quorbel
