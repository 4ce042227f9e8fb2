/*
 * Walks the system's interface list and stops at the first entry that has an address, is up and
 * running and is not loopback; a failed query counts as down.
 */
#include "engine/platform/Network.h"

#ifndef __EMSCRIPTEN__
#include <ifaddrs.h>
#include <net/if.h>
#endif

namespace engine::platform {

bool NetworkInterfaceUp() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
#endif
}

}  // namespace engine::platform
