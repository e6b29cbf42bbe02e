/*
 * Runs two loopback servers for tests: an openssl child process that serves files from a temporary
 * folder, and a thread that accepts connections and stays silent. The HTTPS constructor has
 * openssl write a key and certificate, then calls Start, which forks the server and polls until a
 * connection succeeds. Failures do not throw; they end up in startError_, so check it before using
 * the port. AddResponse writes into the folder the child runs in, so responses can be added while
 * it is up.
 */
#include "support/local_https_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zv::testsupport {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Listening socket on 127.0.0.1 with a kernel-chosen port.
int ListenOnFreePort(int& port) {
  // SOCK_CLOEXEC keeps the socket out of programs started by Spawn, which would otherwise hold the
  // port open after it is closed here.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 8) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  // Set only on success, so a caller's initial value survives a failure.
  port = ntohs(address.sin_port);
  return fd;
}

// Probes with a real TCP connection, closed again without a TLS handshake. If no socket can be
// made, connect fails on -1 and the answer is false.
bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

// Starts argv[0] from PATH in `cwd`, stdin from /dev/null and output to `log`.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& cwd,
            const std::filesystem::path& log) {
  // Built before the fork: in a process with several threads, the child should not allocate
  // memory. The pointers borrow the strings in `args`, which outlive the call.
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  // The parent leaves here, also with -1 when the fork failed.
  if (pid != 0) return pid;
  const int in = ::open("/dev/null", O_RDONLY);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // _exit skips the exit handlers and stdio buffers inherited from the test process, which must
  // not run or be flushed twice.
  if (in < 0 || out < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(126);
  ::dup2(in, 0);
  ::dup2(out, 1);
  ::dup2(out, 2);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// Gives the exit code, or -1 when the fork failed or a signal ended the program.
int RunToCompletion(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                    const std::filesystem::path& log) {
  const pid_t pid = Spawn(args, cwd, log);
  if (pid < 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

// The socket is closed again before returning, so the port is not reserved. Returns 0 when no
// socket could be set up.
int FreeLocalPort() {
  int port = 0;
  const int fd = ListenOnFreePort(port);
  if (fd >= 0) ::close(fd);
  return port;
}

LocalHttpsServer::LocalHttpsServer() {
  root_ = dir_ / "www";
  certFile_ = dir_ / "cert.pem";
  keyFile_ = dir_ / "key.pem";
  std::filesystem::create_directories(root_);
  // -nodes leaves the key unencrypted, since nobody can type a passphrase. The IP entry in
  // subjectAltName is needed because Url() addresses the server by IP, which clients don't match
  // against a DNS name.
  const int rc = RunToCompletion(
      {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
       "-nodes", "-keyout", keyFile_.string(), "-out", certFile_.string(), "-days", "1", "-subj",
       "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"},
      dir_.Path(), dir_ / "openssl-req.log");
  if (rc != 0) {
    startError_ = "openssl req failed: " + ReadFile(dir_ / "openssl-req.log");
    return;
  }
  // A free port can be taken between probing and binding: try a few.
  for (int attempt = 0; attempt < 3 && !Start(); ++attempt) {
  }
}

bool LocalHttpsServer::Start() {
  port_ = FreeLocalPort();
  child_ = Spawn({"openssl", "s_server", "-HTTP", "-quiet", "-accept",
                  "127.0.0.1:" + std::to_string(port_), "-cert", certFile_.string(), "-key",
                  keyFile_.string()},
                 root_, dir_ / "s_server.log");
  if (child_ < 0) {
    startError_ = "fork failed";
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == child_) {
      // The child has been reaped and its pid may be reused, so the destructor must not signal it.
      child_ = -1;
      startError_ = "s_server exited: " + ReadFile(dir_ / "s_server.log");
      return false;
    }
    if (Accepts(port_)) {
      // Drops the message left by an earlier failed attempt.
      startError_.clear();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  startError_ = "s_server did not start listening";
  return false;
}

LocalHttpsServer::~LocalHttpsServer() {
  // Passing -1 to kill would signal every process the user may signal, not just one.
  if (child_ > 0) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
}

std::string LocalHttpsServer::Url(const std::string& name) const {
  return "https://127.0.0.1:" + std::to_string(port_) + "/" + name;
}

void LocalHttpsServer::AddResponse(const std::string& name, const std::string& status,
                                   const std::string& body,
                                   const std::vector<std::string>& headers) {
  // For "200 OK", body "hi" and no headers the file holds "HTTP/1.0 200 OK\r\n\r\nhi". No
  // Content-Length is added; a test that needs one passes it as a header.
  std::string response = "HTTP/1.0 " + status + "\r\n";
  for (const auto& header : headers) response += header + "\r\n";
  response += "\r\n" + body;
  WriteFile(root_ / name, response);
}

SilentTcpServer::SilentTcpServer() {
  listener_ = ListenOnFreePort(port_);
  thread_ = std::thread([this] {
    std::vector<int> held;  // accepted and left unanswered
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms time-out lets the loop notice stop_ without a client. If listening failed, poll
      // ignores the negative descriptor and just times out.
      if (::poll(&waiting, 1, 20) > 0) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) held.push_back(fd);
      }
    }
    // Closed only at the end, since an earlier close would show clients an end of stream instead
    // of silence.
    for (int fd : held) ::close(fd);
  });
}

SilentTcpServer::~SilentTcpServer() {
  stop_ = true;
  // Join before closing, because the thread still polls listener_.
  thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

}  // namespace zv::testsupport
