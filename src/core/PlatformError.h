#pragma once

#include <QString>

#include <variant>

namespace quorbel {

// A failure that the platform reported (the file system, a calendar store),
// carried with the platform's own text, which reaches the user unchanged.
struct PlatformError {
  QString text;

  bool operator==(const PlatformError&) const = default;
};

inline QString description(const PlatformError& error) { return error.text; }

// The text of whichever failure an error variant holds; each alternative has
// its own description().
template <typename... Failures>
QString description(const std::variant<Failures...>& error) {
  return std::visit([](const auto& failure) { return description(failure); }, error);
}

}  // namespace quorbel
