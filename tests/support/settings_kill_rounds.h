// Killing a settings writer mid-write, again and again: each round forks a child that writes
// numbered keys to a SqliteSettingsStore as fast as it can and acknowledges each one (over a pipe)
// only once the store says it is durable; the parent SIGKILLs it after a seeded random delay.
// Afterwards every acknowledged key must read back. Shared by a short test and the long run of
// the benchmarks (header only, so neither needs the other's libraries).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/services/sqlite_settings_store.h"

namespace zv::testsupport {

struct KillRoundsResult {
  int rounds = 0;
  int acknowledged = 0;  // keys acknowledged by the writers, over all rounds
  int lost = 0;          // acknowledged keys that did not read back
};

inline std::string KillRoundKey(int n) { return "key" + std::to_string(n); }

// The child: writes keys from `first` on, acknowledging each as a 4-byte number.
[[noreturn]] inline void WriteUntilKilled(const std::filesystem::path& path, int first, int ackFd) {
  SqliteSettingsStore store(path);
  for (int n = first;; ++n) {
    store.SetInt(KillRoundKey(n), n);
    store.SetString(KillRoundKey(n) + "s", std::string(static_cast<std::size_t>(n % 200), 'x'));
    if (!store.WaitUntilDurable(std::chrono::seconds(5))) continue;
    if (::write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(3);
  }
}

inline KillRoundsResult RunKillRounds(const std::filesystem::path& path, int rounds, std::uint32_t seed,
                                      int maxDelayMs = 30) {
  KillRoundsResult result;
  std::mt19937 random(seed);
  int next = 0;
  for (int round = 0; round < rounds; ++round) {
    int fds[2];
    if (::pipe(fds) != 0) break;
    const pid_t child = ::fork();
    if (child < 0) break;
    if (child == 0) {
      ::close(fds[0]);
      WriteUntilKilled(path, next, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + random() % maxDelayMs));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int n = 0; ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
      ++result.acknowledged;
      next = n + 1;
    }
    ::close(fds[0]);
    ++result.rounds;
  }
  SqliteSettingsStore store(path);
  for (int n = 0; n < next; ++n) {
    const bool intact = store.GetInt(KillRoundKey(n), -1) == n &&
                        store.GetString(KillRoundKey(n) + "s", "-") == std::string(static_cast<std::size_t>(n % 200), 'x');
    if (!intact) ++result.lost;
  }
  return result;
}

}  // namespace zv::testsupport
