/*
 * A set QT_QPA_PLATFORM or WAYLAND_DISPLAY counts as a session at once. Otherwise DISPLAY must be
 * set, and an X connection to it must open without error.
 */
#include "app/GraphicalSession.h"

#include <QtGlobal>

#include <xcb/xcb.h>

namespace quorbel {

bool hasGraphicalSession() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace quorbel
