// GLib's headers come before Qt's: they use names Qt defines as keywords.
#include <atspi/atspi.h>

#include "input/AccessibleSelection.h"

#include "core/TextRules.h"

#include <QStringList>

#include <unistd.h>
#include <deque>
#include <memory>
#include <mutex>

namespace quorbel {

namespace {

// Deleter that drops one GObject reference, so each AT-SPI object this file receives is
// unreferenced once its owning pointer goes away.
struct ObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, ObjectRelease>;
using Text = std::unique_ptr<AtspiText, ObjectRelease>;
using StateSet = std::unique_ptr<AtspiStateSet, ObjectRelease>;

// A failed call counts as no answer; the error itself tells nothing the
// user could act on.
struct CallError {
  // Starts empty; the AT-SPI call fills it in on failure, and the destructor frees whatever was
  // set.
  GError* error = nullptr;
  ~CallError() { g_clear_error(&error); }
  // Lets a CallError be passed directly where a call expects a GError** out-parameter.
  operator GError**() { return &error; }
  bool failed() const { return error != nullptr; }
};

bool connected() {
  static std::once_flag once;
  static bool initialised = false;
  // atspi_init runs once per process; any non-negative result counts as connected, and later calls
  // reuse the answer.
  std::call_once(once, [] { initialised = atspi_init() >= 0; });
  return initialised;
}

bool hasState(AtspiAccessible* element, AtspiStateType state) {
  const StateSet states(atspi_accessible_get_state_set(element));
  // A missing state set counts as lacking the state.
  return states && atspi_state_set_contains(states.get(), state);
}

int childCount(AtspiAccessible* element) {
  CallError error;
  const int count = atspi_accessible_get_child_count(element, error);
  // A failed count answers 0, so loops over children simply do nothing.
  return error.failed() ? 0 : count;
}

Accessible childAt(AtspiAccessible* element, int index) {
  CallError error;
  Accessible child(atspi_accessible_get_child_at_index(element, index, error));
  // On error the child, if any, is released by its deleter and null is answered.
  return error.failed() ? nullptr : std::move(child);
}

std::optional<QString> selectionOf(AtspiAccessible* element) {
  const Text text(atspi_accessible_get_text_iface(element));
  if (!text) return std::nullopt;
  CallError countError;
  const int count = atspi_text_get_n_selections(text.get(), countError);
  if (countError.failed()) return std::nullopt;
  QStringList parts;
  for (int index = 0; index < count; ++index) {
    CallError rangeError;
    AtspiRange* range = atspi_text_get_selection(text.get(), index, rangeError);
    // A selection whose range cannot be read is skipped; the others are still gathered.
    if (!range) continue;
    CallError textError;
    gchar* selected = atspi_text_get_text(text.get(), range->start_offset, range->end_offset, textError);
    // The range is freed right after its offsets are passed on, and the text after it is copied
    // into a QString.
    g_free(range);
    if (selected) parts << QString::fromUtf8(selected);
    g_free(selected);
  }
  // Several selections are joined by line breaks; a result that is only white space counts as no
  // selection.
  const QString result = trimmed(parts.join(QLatin1Char('\n')));
  return result.isEmpty() ? std::nullopt : std::optional(result);
}

// The application of the focused process, or else the one with an active
// window; never this process.
Accessible focusedApplication(std::optional<uint32_t> focusedProcess) {
  // The desktop's children are the running applications, each a separate accessible.
  const Accessible desktop(atspi_get_desktop(0));
  if (!desktop) return nullptr;
  const int applications = childCount(desktop.get());
  for (int index = 0; index < applications; ++index) {
    Accessible application = childAt(desktop.get(), index);
    if (!application) continue;
    // The bus answers for the process id; asking this process's own windows
    // would wait on the thread that asks.
    CallError error;
    const guint process = atspi_accessible_get_process_id(application.get(), error);
    // Applications whose process id cannot be read are skipped along with this process.
    if (error.failed() || process == static_cast<guint>(getpid())) continue;
    if (focusedProcess) {
      // With a known process only that one can match; the active-window test is skipped, and no
      // match gives null.
      if (process == *focusedProcess) return application;
      continue;
    }
    bool active = false;
    const int windows = childCount(application.get());
    // Stops at the first top-level child that is active.
    for (int window = 0; window < windows && !active; ++window) {
      const Accessible child = childAt(application.get(), window);
      active = child && hasState(child.get(), ATSPI_STATE_ACTIVE);
    }
    if (active) return application;
  }
  return nullptr;
}

}  // namespace

// Initialisation alone is not enough: a child count must also succeed, which takes a responding
// registry.
bool AccessibleSelection::available() {
  if (!connected()) return false;
  const Accessible desktop(atspi_get_desktop(0));
  if (!desktop) return false;
  CallError error;
  atspi_accessible_get_child_count(desktop.get(), error);
  return !error.failed();
}

std::optional<QString> AccessibleSelection::selectedText(std::optional<uint32_t> focusedProcess) {
  if (!connected()) return std::nullopt;
  Accessible application = focusedApplication(focusedProcess);
  if (!application) return std::nullopt;

  // Breadth first, so that the selection nearest the window is found first;
  // the focused element's selection wins wherever it lies within the limits.
  std::deque<std::pair<Accessible, int>> queue;
  queue.emplace_back(std::move(application), 0);
  int examined = 0;
  std::optional<QString> firstFound;
  while (!queue.empty()) {
    // The front entry is moved out before it is popped, so the element stays alive for this pass.
    auto [element, depth] = std::move(queue.front());
    queue.pop_front();
    ++examined;
    if (std::optional<QString> selection = selectionOf(element.get())) {
      // A focused element's selection returns at once, ahead of any selection found earlier.
      if (hasState(element.get(), ATSPI_STATE_FOCUSED)) return selection;
      if (!firstFound) firstFound = std::move(selection);
    }
    // Elements still get their selection checked past the limits; only expansion stops, so the
    // queue drains without growing.
    if (depth > searchDepthLimit || examined >= searchExpansionLimit) continue;
    // At most 60 children of any element are queued; those past that are never visited.
    const int children = std::min(childCount(element.get()), childrenPerElement);
    for (int index = 0; index < children; ++index) {
      if (Accessible child = childAt(element.get(), index)) queue.emplace_back(std::move(child), depth + 1);
    }
  }
  return firstFound;
}

}  // namespace quorbel
