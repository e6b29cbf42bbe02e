// Test servers on 127.0.0.1 for tests of HTTP clients and of code that downloads.
//
// LocalHttpsServer generates a throw-away self-signed certificate for 127.0.0.1/localhost with the
// openssl command and runs `openssl s_server -HTTP` as a child process on a free port. In -HTTP
// mode each file in Root() holds a complete HTTP response (status line, headers, body), which
// lets tests serve any status and headers. The child is killed by the destructor.
//
// SilentTcpServer accepts connections and never answers (for time-outs).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace zv::testsupport {

// A port on 127.0.0.1 that nothing listens on right now.
int FreeLocalPort();

class LocalHttpsServer {
 public:
  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  // Empty when the server is running; otherwise why it is not.
  const std::string& StartError() const { return startError_; }
  const std::filesystem::path& CertFile() const { return certFile_; }
  int Port() const { return port_; }
  std::string Url(const std::string& name) const;

  // Serves `name` with the given status line ("200 OK"), extra header lines and body.
  void AddResponse(const std::string& name, const std::string& status, const std::string& body,
                   const std::vector<std::string>& headers = {});

 private:
  bool Start();

  TempDir dir_;
  std::filesystem::path root_;
  std::filesystem::path certFile_;
  std::filesystem::path keyFile_;
  pid_t child_ = -1;
  int port_ = 0;
  std::string startError_;
};

class SilentTcpServer {
 public:
  SilentTcpServer();
  ~SilentTcpServer();
  SilentTcpServer(const SilentTcpServer&) = delete;
  SilentTcpServer& operator=(const SilentTcpServer&) = delete;

  int Port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace zv::testsupport
