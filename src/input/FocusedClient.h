#pragma once

#include <xcb/xcb.h>

#include <optional>

namespace quorbel {

// Whether the selection (PRIMARY, CLIPBOARD) is owned by a window of the X
// client that has the keyboard focus: a selection left in another program
// long ago is not what the user means now.
bool focusedClientOwnsSelection(xcb_connection_t* connection, xcb_atom_t selection);

// The process of the focused window, as its top-level window states it
// (_NET_WM_PID); nothing when no window says.
std::optional<uint32_t> focusedProcess(xcb_connection_t* connection);

}  // namespace quorbel
