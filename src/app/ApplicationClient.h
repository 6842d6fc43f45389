#pragma once

#include <QString>
#include <QVariantList>

#include <expected>

namespace quorbel {

// Calls a method of the running instance on the session bus, starting the
// instance first when the session has none (through the bus's activation
// file when installed, else this program without arguments). Answers the
// error's text when the call or the start failed.
std::expected<void, QString> callRunningInstance(const QString& method, const QVariantList& arguments = {});

}  // namespace quorbel
