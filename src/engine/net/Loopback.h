#pragma once
// Which hosts and addresses are this machine itself, the only place plain http may go.
// Loopback is an address, never a name: 127.0.0.0/8, ::1 (also as an IPv4-mapped 127.x), or the
// literal name localhost. "127.example.com" is a name like any other.
#include <string_view>

struct sockaddr;

namespace engine::net {

// `host` as an address names it: lower case, an IPv6 address with or without its brackets.
bool IsLoopbackHost(std::string_view host);
// An address a socket is about to connect to.
bool IsLoopbackAddress(const sockaddr* address);

}  // namespace engine::net
