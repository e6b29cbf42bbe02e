// INetworkReachability: a cheap, traffic-free guess whether the network could be reached.
// IfaddrsReachability says yes when some interface is up and running, is not loopback and has an
// IPv4 address or a non-link-local IPv6 address. Safe from any thread.
#pragma once

struct sockaddr;

namespace zv {

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};

class IfaddrsReachability final : public INetworkReachability {
 public:
  bool IsReachable() const override;

  // The rule applied to each getifaddrs() entry (flags are the IFF_* bits).
  static bool IsUsableInterface(unsigned int flags, const sockaddr* address);
};

}  // namespace zv
