#pragma once

#include <QString>

namespace quorbel {

// Code that needs a large library most commands never use (the OCR engine,
// the PDF reader, the HTTP client) is built as a module and loaded on first
// use, so that a command that never needs it starts without loading that
// library and everything it pulls in. A module exports one function,
// quorbelModuleEntry, that returns its entry: a table of the module's
// functions whose type the module and its users share.

// The entry of the module `name`, loaded once for the process's life; null
// when it cannot be loaded (the reason goes to the warning log).
const void* runtimeModuleEntry(const QString& name);

template <typename Entry>
const Entry* runtimeModule(const QString& name) {
  return static_cast<const Entry*>(runtimeModuleEntry(name));
}

}  // namespace quorbel

// Defines the module's exported entry, returning `entry` (a static table).
#define QUORBEL_RUNTIME_MODULE_ENTRY(entry) \
  extern "C" __attribute__((visibility("default"))) const void* quorbelModuleEntry() { return &(entry); }
