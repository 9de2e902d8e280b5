/*
 * Runs a scripted FTP server on the loopback so that client code can be tested over real sockets.
 * The constructor opens the listener and starts a thread, which accepts a client, reads its
 * commands line by line, logs them under the mutex and answers from the setup. A transfer needs a
 * login, then EPSV to open a data listener, then RETR to use it up. An event descriptor is polled
 * beside the sockets, so the destructor can interrupt a waiting thread before joining it.
 */
#include "support/stand_ins/ftp_stand_in.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace vostrel::test {
namespace {

// A client that goes silent this long is dropped, so no test hangs on it.
constexpr int kStandInPatienceMs = 5000;

// A listening socket on 127.0.0.1 at a port the system picks.
int standInListen(uint16_t& port) {
  const int socketFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) throw std::runtime_error("cannot open a socket");
  // The zeroed port asks the system to pick one; getsockname below reads back which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(socketFd, 4) != 0 ||
      getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(socketFd);
    throw std::runtime_error("cannot listen on the loopback");
  }
  port = ntohs(address.sin_port);
  return socketFd;
}

// Waits until `fd` can be read; false when the wake-up came first or the
// patience ran out.
bool standInReadable(int fd, int wake) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
  if (poll(fds, 2, kStandInPatienceMs) <= 0) return false;
  // The wake-up wins even when data is there too. Any event on fd counts, so a hang-up also passes
  // and the following recv reports it.
  return (fds[1].revents & POLLIN) == 0 && fds[0].revents != 0;
}

void standInSendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
    // could end the whole test program.
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    // send may take only part of the bytes, so the rest goes round again.
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

void standInReply(int control, std::string_view line) { standInSendAll(control, std::string(line) + "\r\n"); }

// One control connection's state.
struct StandInFtpSession {
  // Borrowed: serve() closes the control socket, while the session closes only its data listener.
  int control;
  int wake;
  std::string pending{};  // bytes after the last whole line
  std::string user{};
  bool loggedIn = false;
  int passive = -1;  // the data listener of the last EPSV

  ~StandInFtpSession() {
    if (passive >= 0) close(passive);
  }

  // The next command line; none when the client closed or went silent.
  std::optional<std::string> nextLine() {
    // Commands need not arrive one per read. If "USER a\r\nPA" comes in, "USER a" is returned and
    // "PA" waits in pending for the next call.
    for (;;) {
      const size_t end = pending.find('\n');
      if (end != std::string::npos) {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      if (!standInReadable(control, wake)) return std::nullopt;
      char buffer[512];
      const ssize_t got = recv(control, buffer, sizeof(buffer), 0);
      if (got <= 0) return std::nullopt;
      pending.append(buffer, static_cast<size_t>(got));
    }
  }

  void openPassive() {
    // A repeated EPSV replaces the earlier listener, which would otherwise leak.
    if (passive >= 0) close(passive);
    uint16_t port = 0;
    passive = standInListen(port);
    standInReply(control, "229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
  }

  void sendFile(const std::string& contents) {
    if (passive < 0) return standInReply(control, "425 Use EPSV first");
    standInReply(control, "150 Opening BINARY mode data connection");
    int data = -1;
    // Accepting only once a connection waits keeps a client that never connects from blocking the
    // thread past the patience.
    if (standInReadable(passive, wake)) data = accept4(passive, nullptr, nullptr, SOCK_CLOEXEC);
    // One EPSV serves one transfer, whether or not the client connected; the next RETR needs a new
    // one.
    close(passive);
    passive = -1;
    if (data < 0) return standInReply(control, "425 No data connection");
    standInSendAll(data, contents);
    // Closing the data connection marks the end of the file for the client, so it comes before the
    // 226.
    close(data);
    standInReply(control, "226 Transfer complete");
  }
};

}  // namespace

FtpStandIn::FtpStandIn(FtpStandInSetup setup) : setup_(std::move(setup)) {
  listener_ = standInListen(port_);
  wake_ = eventfd(0, EFD_CLOEXEC);
  if (wake_ < 0) {
    close(listener_);
    throw std::runtime_error("cannot make an event");
  }
  // Started last, because serve() uses the listener and the event at once.
  thread_ = std::thread([this] { serve(); });
}

FtpStandIn::~FtpStandIn() {
  const uint64_t one = 1;
  // Without the wake-up the join below could wait forever, so a failed write ends the program
  // instead.
  if (write(wake_, &one, sizeof(one)) != sizeof(one)) std::terminate();
  thread_.join();
  close(listener_);
  close(wake_);
}

std::vector<std::string> FtpStandIn::commands() const {
  const std::lock_guard lock(mutex_);
  return commands_;
}

void FtpStandIn::serve() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}};
    // The event is never read and so stays readable: the wake-up that ends a session's wait is
    // seen again here and ends the loop.
    if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0) return;
    const int control = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (control < 0) continue;
    serveClient(control);
    close(control);
  }
}

void FtpStandIn::serveClient(int control) {
  StandInFtpSession session{.control = control, .wake = wake_};
  standInReply(control, "220 Stand-in FTP server ready");
  while (const std::optional<std::string> line = session.nextLine()) {
    {
      // The test thread may call commands() while a session runs.
      const std::lock_guard lock(mutex_);
      commands_.push_back(*line);
    }
    const size_t blank = line->find(' ');
    // Without a blank the whole line is the verb. Matching is case-sensitive, so "quit" is not
    // QUIT.
    const std::string verb = line->substr(0, blank);
    const std::string argument = blank == std::string::npos ? std::string() : line->substr(blank + 1);
    const auto file = setup_.files.find(argument);
    const bool found = file != setup_.files.end();
    if (verb == "QUIT") return standInReply(control, "221 Goodbye");
    if (verb == "USER") {
      session.user = argument;
      // A new USER drops the earlier login until a matching PASS follows.
      session.loggedIn = false;
      standInReply(control, "331 Password required");
    } else if (verb == "PASS") {
      session.loggedIn = session.user == setup_.user && argument == setup_.password;
      standInReply(control, session.loggedIn ? "230 Logged in" : "530 Login incorrect");
    } else if (!session.loggedIn) {
      standInReply(control, "530 Please log in");
    } else if (verb == "PWD") {
      standInReply(control, "257 \"/\" is the current folder");
    } else if (verb == "EPSV") {
      session.openPassive();
    } else if (verb == "TYPE") {
      // With answersSize off, SIZE falls through to the 502 at the end.
      standInReply(control, "200 Type set to " + argument);
    } else if (verb == "SIZE" && setup_.answersSize) {
      standInReply(control, found ? "213 " + std::to_string(file->second.size()) : "550 No such file");
    } else if (verb == "RETR") {
      if (found) {
        session.sendFile(file->second);
      } else {
        standInReply(control, "550 No such file");
      }
    } else {
      standInReply(control, "502 Command not implemented");
    }
  }
}

uint16_t unusedLoopbackPort() {
  uint16_t port = 0;
  close(standInListen(port));
  return port;
}

}  // namespace vostrel::test
