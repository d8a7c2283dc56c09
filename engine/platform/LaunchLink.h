#pragma once
// Launch links handed from a second start of the game to the one already running with the same profile.
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/MainThreadQueue.h"

namespace Engine {

/// The running game listens on a Unix-domain socket in its profile folder; a second start with --url
/// connects, sends the link and exits. Only processes of the same user are heard, and links are bounded in
/// length.
class LaunchLink {
public:
    /// Longest link accepted, in bytes.
    static constexpr std::size_t kMaxUrlBytes = 4096;

    enum class HandOver {
        Delivered,      // the running game took the link
        NoRunningGame,  // nobody listens: start normally
        Refused,        // the running game (or this side) rejected the link
        Failed,         // a game seems to run but did not answer
    };

    /// `queue` receives the deliveries and must outlive this object.
    explicit LaunchLink(MainThreadQueue& queue);
    ~LaunchLink();
    LaunchLink(const LaunchLink&) = delete;
    LaunchLink& operator=(const LaunchLink&) = delete;

    /// The socket of a profile folder.
    static std::filesystem::path SocketPath(const std::filesystem::path& profileDir);
    /// Sends `url` to the game running with `profileDir`, waiting for its answer.
    static HandOver HandOverToRunningGame(const std::filesystem::path& profileDir, const std::string& url,
                                          std::string& error);

    /// Whether bytes received from a client make a link worth delivering: non-empty, bounded, no control
    /// characters. The listener's only judgement of outside bytes (fuzzed).
    static bool AcceptReceivedLink(std::string_view bytes);

    /// Starts listening (on a thread of its own); each link received is raised later on the main thread
    /// through Application::DeliverDeepLink. False when another game already listens there or the socket
    /// cannot be made.
    bool Listen(const std::filesystem::path& profileDir, std::string& error);
    /// Stops listening and removes the socket. Safe to call twice.
    void Stop();
    bool IsListening() const { return _thread.joinable(); }

private:
    void Serve();
    void HandleClient(int fd);

    MainThreadQueue& _queue;
    std::filesystem::path _socketPath;
    int _listenFd = -1;
    int _wakePipe[2] = {-1, -1};
    unsigned long _socketInode = 0;  // so Stop removes our socket only, never a newer game's
    std::thread _thread;
};

}  // namespace Engine
