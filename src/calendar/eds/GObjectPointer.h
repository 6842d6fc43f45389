/*
 * Aliases of `unique_ptr` that drop one GObject reference, or free one GError, when destroyed;
 * constructing or resetting one takes over a reference already owned.
 */
#pragma once

#include <glib-object.h>

#include <memory>

namespace quorbel {

struct GObjectRelease {
  void operator()(gpointer object) const { g_object_unref(object); }
};

// Owns one reference to a GObject.
template <typename T>
using GObjectPointer = std::unique_ptr<T, GObjectRelease>;

struct GErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPointer = std::unique_ptr<GError, GErrorRelease>;

}  // namespace quorbel
