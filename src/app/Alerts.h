#pragma once

#include <QString>

namespace quorbel {

// A modal alert with its fixed title as the message and the explanation
// below it, and a single "OK" button; returns when the user dismisses it.
void showAlert(const QString& message, const QString& informative);

}  // namespace quorbel
