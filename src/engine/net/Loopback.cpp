/*
 * Tells whether a host text or a socket address is this machine. Apart from the literal localhost,
 * both entry points end in the same byte tests, so the check on a name and the check on a
 * connection agree.
 */
#include "engine/net/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <string>

namespace engine::net {
namespace {

bool IsLoopbackV4(const in_addr& a) { return (ntohl(a.s_addr) >> 24) == 127; }

bool IsLoopbackV6(const in6_addr& a) {
    if (IN6_IS_ADDR_LOOPBACK(&a)) return true;
    if (!IN6_IS_ADDR_V4MAPPED(&a)) return false;
    in_addr v4;
    // The last four of the 16 bytes hold the IPv4 address, already in network order.
    std::memcpy(&v4, a.s6_addr + 12, sizeof v4);
    return IsLoopbackV4(v4);
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string text(host);
    in_addr v4;
    // inet_pton takes only the four-part dotted form: "127.1" or "0x7f.1" are not addresses here.
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return IsLoopbackV4(v4);
    in6_addr v6;
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IsLoopbackV6(v6);
}

bool IsLoopbackAddress(const sockaddr* address) {
    if (!address) return false;
    if (address->sa_family == AF_INET) return IsLoopbackV4(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    if (address->sa_family == AF_INET6) return IsLoopbackV6(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return false;
}

}  // namespace engine::net
