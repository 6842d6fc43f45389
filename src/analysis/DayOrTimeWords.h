#pragma once

#include "core/IcuRegex.h"

namespace quorbel {

// Words and figures that speak of a day or a time: "tomorrow", "Friday",
// "Mar 12", "7pm", "14:30".
const IcuRegex& dayOrTimeWords();

}  // namespace quorbel
