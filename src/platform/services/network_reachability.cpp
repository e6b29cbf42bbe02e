/*
 * Walks the system's interface list up to the first entry that passes the flag and address rule; a
 * listing that fails counts as unreachable.
 */
#include "platform/services/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace zv {

bool IfaddrsReachability::IsUsableInterface(unsigned int flags, const sockaddr* address) {
  // getifaddrs() may list an interface that has no address, with a null ifa_addr.
  if (address == nullptr) return false;
  if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) {
    return false;
  }
  if (address->sa_family == AF_INET) return true;
  if (address->sa_family == AF_INET6) {
    // The cast is valid only once sa_family has shown which structure lies behind the generic
    // pointer.
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
  }
  return false;
}

bool IfaddrsReachability::IsReachable() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
    reachable = IsUsableInterface(entry->ifa_flags, entry->ifa_addr);
  }
  // The loop ends through its condition rather than a return, so the list is freed on a match as
  // well.
  freeifaddrs(list);
  return reachable;
}

}  // namespace zv
