// Link hand-over between two starts with one profile, over the profile's local socket.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/platform/LaunchLink.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

// These tests play both sides of a link hand-over inside one process: a LaunchLink that listens on
// the profile's socket, and calls or raw sockets that act as a second start. A link that is
// accepted waits in the queue, and pumping raises it through Application::DeepLinkActivated, where
// the fixture records it. That handler list is shared by the whole process and the handler
// captures the fixture, so TearDown must remove it, and a test that adds its own must take it off
// first.
class LaunchLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::DeepLinkActivated().push_back(
            [this](const std::string& url) { received.push_back(url); });
    }
    void TearDown() override { Application::DeepLinkActivated().pop_back(); }

    TempDir dir;
    MainThreadQueue queue;
    std::vector<std::string> received;
};

TEST_F(LaunchLinkTest, ASecondStartHandsItsLinkToTheRunningGame) {
    std::string error;
    EXPECT_EQ(LaunchLink::HandOverToRunningGame(dir.Path(),
                                                "quillfingames://quillfinmossaria?DecorateTheTree", error),
              LaunchLink::HandOver::NoRunningGame);

    LaunchLink running(queue);
    ASSERT_TRUE(running.Listen(dir.Path(), error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(LaunchLink::SocketPath(dir.Path()).c_str(), &st), 0);
    // Only the owner may open the socket, so other users of the machine can't hand links to the
    // game.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const std::string link = "quillfingames://quillfinmossaria?DecorateTheTree";
    // Delivered comes back before any pump. It means that the listener took the link, not that the
    // game has acted on it.
    EXPECT_EQ(LaunchLink::HandOverToRunningGame(dir.Path(), link, error), LaunchLink::HandOver::Delivered)
        << error;
    EXPECT_TRUE(received.empty());  // raised on the main thread, by the queue
    queue.Pump();
    EXPECT_EQ(received, std::vector<std::string>{link});
    EXPECT_EQ(Application::LaunchUrl(), link);

    // A second listener on the same profile does not steal the socket.
    LaunchLink second(queue);
    EXPECT_FALSE(second.Listen(dir.Path(), error));

    running.Stop();
    // Stop removes the socket file, and the next start then finds no running game.
    EXPECT_FALSE(std::filesystem::exists(LaunchLink::SocketPath(dir.Path())));
    EXPECT_EQ(LaunchLink::HandOverToRunningGame(dir.Path(), link, error),
              LaunchLink::HandOver::NoRunningGame);
}

TEST_F(LaunchLinkTest, BadLinksAreRefused) {
    LaunchLink running(queue);
    std::string error;
    ASSERT_TRUE(running.Listen(dir.Path(), error)) << error;
    // Refused are an empty link, one a byte over the limit, and one containing a line break.
    for (const std::string& bad :
         {std::string(), std::string(LaunchLink::kMaxUrlBytes + 1, 'a'), std::string("a\nb")})
        EXPECT_EQ(LaunchLink::HandOverToRunningGame(dir.Path(), bad, error), LaunchLink::HandOver::Refused);

    // A client that ignores the bound is cut off and gets no delivery.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, LaunchLink::SocketPath(dir.Path()).c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string flood(LaunchLink::kMaxUrlBytes * 4, 'x');
    // The listener may cut the connection halfway, so the number of bytes sent is ignored, and
    // MSG_NOSIGNAL keeps a closed peer from ending the test with SIGPIPE.
    [[maybe_unused]] const ssize_t sent = ::send(fd, flood.data(), flood.size(), MSG_NOSIGNAL);
    char answer = 0;
    EXPECT_EQ(::recv(fd, &answer, 1, 0), 1);
    EXPECT_EQ(answer, 'E');
    ::close(fd);

    queue.Pump();
    EXPECT_TRUE(received.empty());
    // The listener still serves good links afterwards.
    EXPECT_EQ(LaunchLink::HandOverToRunningGame(dir.Path(), "quillfingames://x", error),
              LaunchLink::HandOver::Delivered);
}

TEST_F(LaunchLinkTest, AStaleSocketIsTakenOverButOtherFilesAreLeftAlone) {
    std::string error;
    {
        // A socket bound and closed without removal: what a crashed game leaves.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, LaunchLink::SocketPath(dir.Path()).c_str());
        // Binding creates the socket file and closing the descriptor does not remove it, so the
        // path exists with nobody behind it.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }
    LaunchLink running(queue);
    EXPECT_TRUE(running.Listen(dir.Path(), error)) << error;
    running.Stop();

    // Stop has already removed the socket, so this creates an ordinary file at the same path.
    // Listen must fail and leave it there.
    std::ofstream(LaunchLink::SocketPath(dir.Path())) << "not a socket";
    LaunchLink blocked(queue);
    EXPECT_FALSE(blocked.Listen(dir.Path(), error));
    EXPECT_TRUE(std::filesystem::is_regular_file(LaunchLink::SocketPath(dir.Path())));
}

}  // namespace
