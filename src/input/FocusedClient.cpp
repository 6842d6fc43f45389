/*
 * Answers two questions about the X client that has the keyboard focus on a given xcb connection:
 * whether it owns a selection, and which process it belongs to. Both start from the focus window,
 * which is replaced by the top-level window under the pointer when the focus is PointerRoot. Every
 * request waits for its reply, and ReplyPointer frees each reply with std::free.
 */
#include "input/FocusedClient.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace quorbel {

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The X protocol's PointerRoot focus value; None is zero.
constexpr xcb_window_t pointerRoot = 1;
// Windows nest a few levels below their top-level window at most.
constexpr int ancestorLimit = 8;

// The focus window, or the top-level window under the pointer when the focus
// follows the pointer.
xcb_window_t focusWindow(xcb_connection_t* connection) {
  const ReplyPointer<xcb_get_input_focus_reply_t> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
  if (!focus) return xcb_window_t{XCB_WINDOW_NONE};
  if (focus->focus != pointerRoot) return focus->focus;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // Under PointerRoot, the query's child is the root's child that contains the pointer, or None
  // when the pointer is over the bare root.
  const ReplyPointer<xcb_query_pointer_reply_t> pointer(
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
  return pointer ? pointer->child : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

bool focusedClientOwnsSelection(xcb_connection_t* connection, xcb_atom_t selection) {
  const ReplyPointer<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr), &std::free);
  const xcb_window_t focus = focusWindow(connection);
  if (!owner || owner->owner == XCB_WINDOW_NONE || focus == XCB_WINDOW_NONE) return false;
  // The server hands each client a range of resource ids: the bits outside
  // the mask name the client that made the window.
  const uint32_t clientBits = ~xcb_get_setup(connection)->resource_id_mask;
  // With a mask of 0x001FFFFF, windows 0x04200013 and 0x04200A01 both keep 0x04200000, so they
  // count as one client.
  return (owner->owner & clientBits) == (focus & clientBits);
}

std::optional<uint32_t> focusedProcess(xcb_connection_t* connection) {
  const xcb_atom_t processProperty = atom(connection, "_NET_WM_PID");
  if (processProperty == XCB_ATOM_NONE) return std::nullopt;
  xcb_window_t window = focusWindow(connection);
  // Walks up from the focus window through at most ancestorLimit parents and takes the first
  // window whose property holds exactly one 32-bit value.
  for (int level = 0; level < ancestorLimit && window != XCB_WINDOW_NONE; ++level) {
    const ReplyPointer<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, processProperty, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (property && xcb_get_property_value_length(property.get()) == sizeof(uint32_t)) {
      return *static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    }
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    // Stops at a top-level window, whose parent is the root, or when the tree query fails.
    if (!tree || tree->parent == tree->root) break;
    window = tree->parent;
  }
  return std::nullopt;
}

}  // namespace quorbel
