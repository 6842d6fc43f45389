#pragma once

namespace quorbel {

// Where the running instance answers on the session bus. Owning the name is
// what makes an instance the one of its session.
inline constexpr char applicationBusName[] = "org.quorbel.Quorbel";
inline constexpr char applicationObjectPath[] = "/org/quorbel/Quorbel";
inline constexpr char applicationInterface[] = "org.quorbel.Quorbel1";

}  // namespace quorbel
