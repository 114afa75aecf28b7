/*
 * Gives the process its own executable's path, marks a file executable, and turns SIGTERM and
 * SIGHUP into bytes on a pipe. TerminationSignalPipe installs the handler and returns the pipe's
 * read end, which a loop can wait on and then empty with DrainSignalPipe.
 */
#include "base/platform.h"

#include <fcntl.h>
#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace oz::platform {

namespace {

int signalWriteEnd = -1;

extern "C" void OnTerminationSignal(int) {
  // Only what is safe in a signal handler: one write, errno kept.
  const int saved = errno;
  if (signalWriteEnd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalWriteEnd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

std::string SelfPath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

bool MakeExecutable(const std::string& path) { return ::chmod(path.c_str(), 0755) == 0; }

int TerminationSignalPipe() {
  int fds[2];
  // Both ends are nonblocking. When the pipe is full, the handler's byte is dropped rather than
  // the handler blocking, and DrainSignalPipe returns once the pipe is empty.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  signalWriteEnd = fds[1];
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
  return fds[0];
}

void DrainSignalPipe(int fd) {
  char buffer[64];
  while (::read(fd, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace oz::platform
