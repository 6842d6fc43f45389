/*
 * Tests isPublicAddress, which takes a socket address and its length. The isPublic helper parses a
 * text address into a sockaddr_in6 or sockaddr_in and passes it on. The case table pairs addresses
 * with the expected answer, covering public, private, shared, loopback, link-local, documentation,
 * multicast and reserved ranges, as well as IPv4-mapped, NAT64 and 6to4 forms.
 */
#include "links/DestinationAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <gtest/gtest.h>

#include <string>

namespace quorbel {
namespace {

bool isPublic(const std::string& text) {
  sockaddr_in6 ipv6{};
  if (inet_pton(AF_INET6, text.c_str(), &ipv6.sin6_addr) == 1) {
    ipv6.sin6_family = AF_INET6;
    return isPublicAddress(reinterpret_cast<const sockaddr*>(&ipv6), sizeof ipv6);
  }
  sockaddr_in ipv4{};
  // A text that does not parse is reported as a test failure without stopping the loop over the
  // cases.
  if (inet_pton(AF_INET, text.c_str(), &ipv4.sin_addr) != 1) ADD_FAILURE() << "not an address: " << text;
  ipv4.sin_family = AF_INET;
  return isPublicAddress(reinterpret_cast<const sockaddr*>(&ipv4), sizeof ipv4);
}

TEST(DestinationAddressTest, OnlyPublicAddressesMayBeReached) {
  const struct {
    const char* address;
    bool isPublic;
  } cases[] = {
      {"8.8.8.8", true},
      {"1.1.1.1", true},
      {"93.184.216.34", true},
      {"100.63.255.255", true},
      {"100.128.0.1", true},
      {"172.15.255.255", true},
      {"172.32.0.1", true},
      {"192.169.0.1", true},
      {"223.255.255.255", true},
      {"2606:4700:4700::1111", true},
      {"2a00:1450:4001:80b::200e", true},
      {"::ffff:8.8.8.8", true},
      {"64:ff9b::808:808", true},
      {"2002:0808:0808::1", true},
      {"0.0.0.0", false},
      {"10.0.0.1", false},
      {"10.255.255.255", false},
      {"100.64.0.1", false},
      {"100.127.255.254", false},
      {"127.0.0.1", false},
      {"127.0.0.2", false},
      {"169.254.169.254", false},
      {"172.16.0.1", false},
      {"172.31.255.255", false},
      {"192.0.0.8", false},
      {"192.0.2.1", false},
      {"192.168.1.1", false},
      {"198.18.0.1", false},
      {"198.51.100.7", false},
      {"203.0.113.9", false},
      {"224.0.0.251", false},
      {"240.0.0.1", false},
      {"255.255.255.255", false},
      {"::", false},
      {"::1", false},
      {"::127.0.0.1", false},
      {"::ffff:127.0.0.1", false},
      {"::ffff:10.0.0.1", false},
      {"::ffff:169.254.169.254", false},
      {"64:ff9b::a00:1", false},
      {"2002:7f00:0001::1", false},
      {"2002:c0a8:0101::1", false},
      {"fc00::1", false},
      {"fd12:3456:789a::1", false},
      {"fe80::1", false},
      {"febf::1", false},
      {"ff02::1", false},
      {"2001:db8::1", false},
      {"2001::1", false},
      {"100::1", false},
  };
  for (const auto& entry : cases) EXPECT_EQ(isPublic(entry.address), entry.isPublic) << entry.address;
}

TEST(DestinationAddressTest, OtherFamiliesAndShortAddressesAreRefused) {
  sockaddr_in ipv4{};
  ipv4.sin_family = AF_INET;
  inet_pton(AF_INET, "8.8.8.8", &ipv4.sin_addr);
  // A length four bytes short of sockaddr_in must be refused even though the address in it is
  // public.
  EXPECT_FALSE(isPublicAddress(reinterpret_cast<const sockaddr*>(&ipv4), sizeof ipv4 - 4));
  sockaddr unix{};
  unix.sa_family = AF_UNIX;
  // An AF_UNIX address is refused whatever it holds.
  EXPECT_FALSE(isPublicAddress(&unix, sizeof unix));
}

}  // namespace
}  // namespace quorbel
