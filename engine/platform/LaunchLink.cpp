/*
 * Passes a URL from a second start of the game to the running one over a local stream socket, with
 * one byte sent back as the answer. The sender closes its sending half to mark the end of the
 * link; the listener reads up to that end, checks the link, queues it for the main thread and then
 * answers. Listen starts a thread that serves one client at a time, and Stop wakes it through a
 * pipe and joins it before closing the descriptors it uses. Both sides check the other's user id
 * and apply the same URL test.
 */
#include "engine/platform/LaunchLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Application.h"

namespace Engine {

namespace {

// The sender takes any answer byte other than this one as a refusal.
constexpr char kAccepted = 'K';
constexpr char kRejected = 'E';

bool MakeAddress(const std::filesystem::path& path, sockaddr_un& addr, std::string& error) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    const std::string s = path.string();
    // The terminating zero must fit as well, so a path exactly as long as the array is refused.
    if (s.size() >= sizeof addr.sun_path) {
        error = "the profile folder's path is too long for a local socket (" + s + ")";
        return false;
    }
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    return true;
}

// The limit applies to each blocking call. One that runs out fails with an errno other than EINTR,
// so the send and receive loops give up instead of retrying.
void SetTimeouts(int fd, int seconds) {
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

bool PeerIsSameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred &&
           cred.uid == ::geteuid();
}

bool AcceptableUrl(const std::string& url) {
    if (url.empty() || url.size() > LaunchLink::kMaxUrlBytes) return false;
    // Reading the bytes as unsigned lets UTF-8 through; as a signed char, 0xC3 would be negative
    // and count as a control character.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool SendAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; without it, SIGPIPE could end
        // the whole game.
        const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

bool LaunchLink::AcceptReceivedLink(std::string_view bytes) {
    return AcceptableUrl(std::string(bytes));
}

LaunchLink::LaunchLink(MainThreadQueue& queue) : _queue(queue) {}

LaunchLink::~LaunchLink() {
    Stop();
}

std::filesystem::path LaunchLink::SocketPath(const std::filesystem::path& profileDir) {
    return profileDir / "mossaria.sock";
}

LaunchLink::HandOver LaunchLink::HandOverToRunningGame(const std::filesystem::path& profileDir,
                                                       const std::string& url, std::string& error) {
    sockaddr_un addr{};
    // Listen fails on the same over-long path, so no game can be listening there and a normal
    // start is right.
    if (!MakeAddress(SocketPath(profileDir), addr, error)) return HandOver::NoRunningGame;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return HandOver::Failed;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved first because close may change errno.
        const int e = errno;
        ::close(fd);
        // ENOENT means there is no socket file; ECONNREFUSED means one exists but nobody listens
        // on it, as after a crash.
        if (e == ENOENT || e == ECONNREFUSED) return HandOver::NoRunningGame;
        error = std::strerror(e);
        return HandOver::Failed;
    }
    // The link may carry what the player was doing: hand it to our own user's game only.
    if (!PeerIsSameUser(fd)) {
        ::close(fd);
        error = "the game listening in the profile folder belongs to another user";
        return HandOver::Refused;
    }
    if (!AcceptableUrl(url)) {
        ::close(fd);
        error = "the link is empty, too long or holds control characters";
        return HandOver::Refused;
    }
    SetTimeouts(fd, 5);
    char answer = 0;
    HandOver result = HandOver::Failed;
    // The shutdown must come before the wait: the listener answers only after the end of the
    // stream, so otherwise both sides would sit until a timeout.
    if (SendAll(fd, url.data(), url.size()) && ::shutdown(fd, SHUT_WR) == 0 &&
        ::recv(fd, &answer, 1, 0) == 1) {
        result = answer == kAccepted ? HandOver::Delivered : HandOver::Refused;
        if (result == HandOver::Refused) error = "the running game refused the link";
    } else {
        error = "the running game did not answer";
    }
    ::close(fd);
    return result;
}

bool LaunchLink::Listen(const std::filesystem::path& profileDir, std::string& error) {
    if (IsListening()) return true;
    const auto path = SocketPath(profileDir);
    sockaddr_un addr{};
    if (!MakeAddress(path, addr, error)) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            error = path.string() + " exists and is not a socket";
            return false;
        }
        // A socket nobody answers on was left by a game that crashed: take it over.
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Connecting is the test for a live game. That game sees the probe as an empty link, which
        // it rejects without delivering anything.
        const bool alive =
            probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
        if (probe >= 0) ::close(probe);
        if (alive) {
            error = "another game is running with this profile";
            return false;
        }
        ::unlink(path.c_str());
    }
    // Non-blocking, so a client that disappears between poll and accept cannot leave the thread
    // stuck in accept, deaf to the wake pipe.
    _listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The order matters: bind creates the socket file, chmod makes it private, and only then does
    // listen let anyone connect.
    if (_listenFd < 0 || ::bind(_listenFd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(_listenFd, 8) != 0 ||
        ::pipe2(_wakePipe, O_CLOEXEC) != 0) {
        error = "cannot listen on " + path.string() + ": " + std::strerror(errno);
        if (_listenFd >= 0) ::close(_listenFd);
        _listenFd = -1;
        return false;
    }
    if (::lstat(path.c_str(), &st) == 0) _socketInode = st.st_ino;
    _socketPath = path;
    // Started last, because Serve reads the descriptors without a lock and IsListening reports
    // true as soon as the thread exists.
    _thread = std::thread([this] { Serve(); });
    return true;
}

void LaunchLink::Stop() {
    // The thread doubles as the "listening" flag: after a join it is no longer joinable, so a
    // second call returns here.
    if (!_thread.joinable()) return;
    const char wake = 1;
    [[maybe_unused]] const ssize_t w = ::write(_wakePipe[1], &wake, 1);
    // The thread must have left poll before its descriptors are closed, or their numbers could be
    // reused under it.
    _thread.join();
    ::close(_listenFd);
    ::close(_wakePipe[0]);
    ::close(_wakePipe[1]);
    _listenFd = _wakePipe[0] = _wakePipe[1] = -1;
    struct stat st {};
    if (::lstat(_socketPath.c_str(), &st) == 0 && st.st_ino == _socketInode) ::unlink(_socketPath.c_str());
}

void LaunchLink::Serve() {
    for (;;) {
        // Sleeps without a timeout until a client connects or Stop writes its wake byte.
        pollfd fds[2] = {{_listenFd, POLLIN, 0}, {_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before the listener, so a stop request wins over a client still waiting to be
        // accepted.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int client = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        HandleClient(client);
        ::close(client);
    }
}

void LaunchLink::HandleClient(int fd) {
    if (!PeerIsSameUser(fd)) return;  // another user's process: not even an answer
    // A client that sends nothing must not hold the listener for long.
    SetTimeouts(fd, 2);
    std::string url;
    char buf[1024];
    bool complete = false;
    // A link of exactly 4096 bytes goes round once more to see the end of the stream. A longer one
    // leaves the loop with `complete` still false and is rejected; `url` never grows past 5120
    // bytes.
    while (url.size() <= kMaxUrlBytes) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Only an orderly end of the stream completes a link; after a timeout or error, the
            // part received so far is refused.
            complete = n == 0;
            break;
        }
        url.append(buf, static_cast<std::size_t>(n));
    }
    const bool ok = complete && AcceptReceivedLink(url);
    // Queued before the answer, so whoever hears "taken" can count on the next frame seeing the link.
    if (ok) _queue.Post([url] { Application::DeliverDeepLink(url); });
    const char answer = ok ? kAccepted : kRejected;
    SendAll(fd, &answer, 1);
}

}  // namespace Engine
