/*
 * Checks two small services against the machine and against hand-made input. The interface filter
 * is a static predicate, so it takes built flags and addresses and gives the same answer on any
 * host. The device facts come from a file written in a temporary folder and from uname, which the
 * test calls again itself to compare.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include "platform/services/device_info.h"
#include "platform/services/network_reachability.h"
#include "service_test_support.h"

namespace zv {
namespace {

using servicetest::TempDir;
using servicetest::WriteFile;

// The literal must be a valid dotted address, because the result of inet_pton is not looked at.
sockaddr_in V4(const char* address) {
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  inet_pton(AF_INET, address, &v4.sin_addr);
  return v4;
}

sockaddr_in6 V6(const char* address) {
  sockaddr_in6 v6{};
  v6.sin6_family = AF_INET6;
  inet_pton(AF_INET6, address, &v6.sin6_addr);
  return v6;
}

TEST(ReachabilityTest, CountsOnlyLiveNonLoopbackInterfacesWithRoutableAddresses) {
  // Both bits are needed; two cases below drop one each and expect a refusal.
  const unsigned live = IFF_UP | IFF_RUNNING;
  const sockaddr_in lan = V4("192.0.2.10");
  const sockaddr_in6 global = V6("2001:db8::1");
  const sockaddr_in6 linkLocal = V6("fe80::1");
  sockaddr other{};
  other.sa_family = AF_UNIX;
  const auto* lanAddress = reinterpret_cast<const sockaddr*>(&lan);

  EXPECT_TRUE(IfaddrsReachability::IsUsableInterface(live, lanAddress));
  EXPECT_TRUE(IfaddrsReachability::IsUsableInterface(live, reinterpret_cast<const sockaddr*>(&global)));
  EXPECT_FALSE(IfaddrsReachability::IsUsableInterface(live, reinterpret_cast<const sockaddr*>(&linkLocal)));
  EXPECT_FALSE(IfaddrsReachability::IsUsableInterface(live | IFF_LOOPBACK, lanAddress));
  EXPECT_FALSE(IfaddrsReachability::IsUsableInterface(IFF_UP, lanAddress)) << "not running";
  EXPECT_FALSE(IfaddrsReachability::IsUsableInterface(IFF_RUNNING, lanAddress)) << "down";
  EXPECT_FALSE(IfaddrsReachability::IsUsableInterface(live, &other));
  EXPECT_FALSE(IfaddrsReachability::IsUsableInterface(live, nullptr));
  IfaddrsReachability().IsReachable();  // whatever this machine has, it answers
}

TEST(DeviceInfoTest, ReportsSystemModelAndVersion) {
  TempDir dir;
  // Only the first line counts, and the outer blanks and the control character are dropped.
  WriteFile(dir / "product_name", "  ThinkStation P5\x01  \nsecond line\n");
  const SystemDeviceInfo info(dir / "product_name");
  EXPECT_EQ(info.DeviceModel(), "ThinkStation P5");
  EXPECT_EQ(info.AppVersion(), ZORVEX_VERSION);
  utsname name{};
  ASSERT_EQ(uname(&name), 0);
  EXPECT_EQ(info.OperatingSystem(),
            std::string(name.sysname) + " " + name.release + " " + name.machine);

  // A missing file and one holding only blanks lead to the same fallback name.
  EXPECT_EQ(SystemDeviceInfo(dir / "absent").DeviceModel(), "Desktop");
  WriteFile(dir / "blank", "   \n");
  EXPECT_EQ(SystemDeviceInfo(dir / "blank").DeviceModel(), "Desktop");
}

}  // namespace
}  // namespace zv
