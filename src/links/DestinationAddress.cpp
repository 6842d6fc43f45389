#include "links/DestinationAddress.h"

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace quorbel {

namespace {

struct Ipv4Block {
  std::uint32_t network;
  int prefixLength;
};

// IANA special-purpose IPv4 blocks that are not globally reachable.
constexpr std::array<Ipv4Block, 16> nonPublicIpv4Blocks{{
    {0x00000000, 8},   // "this network"
    {0x0A000000, 8},   // private
    {0x64400000, 10},  // shared address space (carrier-grade NAT)
    {0x7F000000, 8},   // loopback
    {0xA9FE0000, 16},  // link-local
    {0xAC100000, 12},  // private
    {0xC0000000, 24},  // protocol assignments
    {0xC0000200, 24},  // documentation
    {0xC0586300, 24},  // 6to4 relay anycast
    {0xC0A80000, 16},  // private
    {0xC6120000, 15},  // benchmarking
    {0xC6336400, 24},  // documentation
    {0xCB007100, 24},  // documentation
    {0xE0000000, 4},   // multicast
    {0xF0000000, 4},   // reserved, and the broadcast address
    {0xFFFFFFFF, 32},
}};

bool isPublicIpv4(std::uint32_t address) {
  for (const Ipv4Block& block : nonPublicIpv4Blocks) {
    const std::uint32_t mask = ~std::uint32_t{0} << (32 - block.prefixLength);
    if ((address & mask) == block.network) return false;
  }
  return true;
}

std::uint32_t ipv4At(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         std::uint32_t{bytes[3]};
}

bool startsWith(const std::uint8_t* bytes, std::initializer_list<std::uint8_t> prefix) {
  return std::memcmp(bytes, prefix.begin(), prefix.size()) == 0;
}

bool isPublicIpv6(const std::uint8_t* bytes) {
  // IPv4-mapped (::ffff:0:0/96) and NAT64 (64:ff9b::/96) addresses reach the
  // embedded IPv4 address, and 6to4 (2002::/16) carries one in bits 16 to 47.
  if (startsWith(bytes, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}) ||
      startsWith(bytes, {0x00, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0}))
    return isPublicIpv4(ipv4At(bytes + 12));
  if (startsWith(bytes, {0x20, 0x02})) return isPublicIpv4(ipv4At(bytes + 2));
  // Only global unicast (2000::/3) is public; loopback, unspecified,
  // unique-local, link-local and multicast all lie outside it.
  if ((bytes[0] & 0xE0) != 0x20) return false;
  if (startsWith(bytes, {0x20, 0x01, 0x0D, 0xB8})) return false;  // documentation
  // Protocol assignments (2001::/23), Teredo tunnels among them.
  return !(bytes[0] == 0x20 && bytes[1] == 0x01 && bytes[2] < 0x02);
}

}  // namespace

bool isPublicAddress(const sockaddr* address, socklen_t length) {
  if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
    sockaddr_in ipv4;
    std::memcpy(&ipv4, address, sizeof ipv4);
    return isPublicIpv4(ntohl(ipv4.sin_addr.s_addr));
  }
  if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
    sockaddr_in6 ipv6;
    std::memcpy(&ipv6, address, sizeof ipv6);
    return isPublicIpv6(ipv6.sin6_addr.s6_addr);
  }
  return false;
}

}  // namespace quorbel
