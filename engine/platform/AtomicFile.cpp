/*
 * Replaces and reads whole files through POSIX descriptors, and creates the folders they live in.
 * A write fills a temporary file beside the target and takes the real name only once its data is
 * synced; a failure before that removes the temporary file. Results come back as false or an empty
 * optional plus a text, usually built from errno. WriteFileAtomically does not create the parent
 * folder, so MakePrivateDirectories has to run first where it may be absent.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace Engine {

namespace {

// Reads errno as it stands now, so call it before a close or unlink can overwrite the value.
std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than offered: if 4096 of 10000 are taken, the next round
        // starts 4096 further on with 5904 left.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is only durable once the folder's entry is on disk too.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    // The temporary name carries the process id, so two processes never write the same temporary file.
    std::filesystem::path temp = path;
    // The temporary file sits in the target's own folder because rename cannot cross file systems;
    // "a.json" in process 42 becomes "a.json.tmp-42".
    temp += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + ErrnoText();
        return false;
    }
    // O_TRUNC on a stale temporary file keeps its old mode; make it private whatever it was.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + temp.string() + ": " + ErrnoText();
    // Close can still report a write error, so it counts too; testing `ok` last keeps the message
    // of an earlier failure.
    if (::close(fd) != 0 && ok) {
        error = "cannot write " + temp.string() + ": " + ErrnoText();
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + ErrnoText();
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is already in place here, so a folder that cannot be synced does not turn the
    // result into a failure.
    SyncDirectory(path.parent_path());
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        error = ErrnoText();
        return std::nullopt;
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, so the file examined is the very one read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText();
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // Counts bytes really read instead of trusting the reported size, so a file that grows
        // meanwhile stays bounded. With a limit of 10, ten bytes pass and eleven fail.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

// Recurses up to the nearest existing folder and creates downwards: for a/b/c with only a present,
// a/b is made first, then a/b/c. Folders that already exist keep their mode.
bool MakePrivateDirectories(const std::filesystem::path& dir, std::string& error) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    const auto parent = dir.parent_path();
    if (!parent.empty() && parent != dir && !MakePrivateDirectories(parent, error)) return false;
    // EEXIST is accepted because another process may create the folder after the check above; the
    // test below then makes sure it is a folder.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create the folder " + dir.string() + ": " + ErrnoText();
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        error = dir.string() + " is not a folder";
        return false;
    }
    return true;
}

// Fixed-width fields, largest first, make the names sort by local time. Two calls within one
// second give the same text.
std::string TimestampForFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace Engine
