/*
 * Saves PNG bytes into album folders and answers permission requests, posting each callback to the
 * main-thread queue instead of running it inside the call. A save checks the permission, then the
 * picture's signature, cleans both names, writes a temporary file in the album folder and moves it
 * to the first free name. The permission state is atomic because saves read it on whatever thread
 * they run. Reasons for a failed save go to stderr, while the callback gets only false and an
 * empty path.
 */
#include "engine/platform/Gallery.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Length of the valid UTF-8 sequence at s[i], and its code point; 0 when the bytes are not valid UTF-8.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    // The cast matters where char is signed: bytes from 0x80 up would turn negative and break the
    // shifts and comparisons below.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte such as 0xA9 matches no case and gives 0.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives 0xE9.
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(k) & 0x3f);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 AF would decode to 0x2F, a slash, but that is below the two-byte minimum of
    // 0x80 and is refused. `cp` is already overwritten by then, so callers must look at the
    // returned length first.
    if (cp < minimum[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return len;
}

bool Trimmable(char c) {
    return c == '.' || c == ' ';
}

// Saves may run on several threads at once (photos are written off the main thread): each gets a
// temporary name of its own, so one save never truncates or renames another's half-written file.
std::atomic<unsigned> g_saveNumber{0};

}  // namespace

Gallery::Gallery(MainThreadQueue& queue, std::filesystem::path galleryDir)
    : _queue(queue), _dir(std::move(galleryDir)) {}

GalleryPermission Gallery::CheckPermission(GalleryAccess, GalleryMedia) const {
    return _state;
}

void Gallery::RequestPermission(GalleryAccess, GalleryMedia, std::function<void(GalleryPermission)> done) {
    // Only ShouldAsk can change here; a state of Granted or Denied is reported again as it is.
    if (_state == GalleryPermission::ShouldAsk) _state = _promptAnswer;
    // The state is copied when the request is made, so a later change does not alter an answer
    // already queued.
    if (done) _queue.Post([done = std::move(done), state = _state.load()] { done(state); });
}

void Gallery::SimulatePermissionPrompt(GalleryPermission answer) {
    _state = GalleryPermission::ShouldAsk;
    _promptAnswer = answer;
}

// Builds the name one whole character at a time, so the length cut never splits one. Trimming
// comes last because the cut can itself leave a dot or space at the end. `fallback` is returned as
// given, without cleaning.
std::string Gallery::CleanName(std::string_view name, std::string_view fallback) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(name, i, cp);
        std::string piece;
        if (len == 0) {
            // Skips a single byte and decodes again from the next, so one bad byte between "a" and
            // "b" gives "a_b".
            piece = "_";
            i += 1;
        } else {
            // C0 and C1 controls and DEL would make names a terminal or a file manager misread.
            const bool control = cp < 0x20 || (cp >= 0x7f && cp <= 0x9f);
            piece =
                (control || cp == '/' || cp == '\\') ? std::string("_") : std::string(name.substr(i, len));
            i += len;
        }
        // Compares with what was already kept, so "a...b" becomes "a.b".
        if (piece == "." && !out.empty() && out.back() == '.') continue;  // ".." never survives
        // Stops at the first character that does not fit: after 119 bytes, a two-byte character
        // ends the name.
        if (out.size() + piece.size() > kMaxNameBytes) break;
        out += piece;
    }
    std::size_t start = 0;
    while (start < out.size() && Trimmable(out[start]))
        ++start;
    std::size_t end = out.size();
    while (end > start && Trimmable(out[end - 1]))
        --end;
    out = out.substr(start, end - start);
    return out.empty() ? std::string(fallback) : out;
}

bool Gallery::Write(const std::vector<std::uint8_t>& png, const std::string& album,
                    const std::string& fileName, std::string& finalPath) {
    // The size test comes first so that memcmp never reads past a shorter buffer. Only the
    // signature is checked, not the rest of the picture.
    if (png.size() < sizeof kPngSignature ||
        std::memcmp(png.data(), kPngSignature, sizeof kPngSignature) != 0) {
        std::fprintf(stderr, "gallery: refused to save bytes that are not a PNG picture\n");
        return false;
    }
    // The extension is not part of what gets cleaned, so "x.png" and "x" both give "x.png".
    std::string stem = fileName;
    if (stem.size() >= 4 && strcasecmp(stem.c_str() + stem.size() - 4, ".png") == 0)
        stem.resize(stem.size() - 4);
    stem = CleanName(stem, "picture");
    const std::filesystem::path folder = _dir / CleanName(album, "Pictures");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The is_directory call below overwrites `ec`, so the creation error is kept for the message.
    const std::error_code created = ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "gallery: cannot create the album folder %s: %s\n", folder.c_str(),
                     (created ? created : ec).message().c_str());
        return false;
    }
    // Kept in the album folder because rename and link cannot cross file systems. Cleaned names
    // never start with a dot, so no picture can claim this name.
    const std::filesystem::path temp = folder / (".saving-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(g_saveNumber.fetch_add(1)) + ".png");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "gallery: cannot write in %s: %s\n", folder.c_str(), std::strerror(errno));
        return false;
    }
    const char* p = reinterpret_cast<const char*>(png.data());
    std::size_t left = png.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure; otherwise the loop could spin forever.
        ok = n > 0;
        if (ok) {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    // Close stands first in the expression so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "gallery: cannot write %s: %s\n", temp.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Only a complete picture ever gets its name, and only a name nobody holds yet.
    for (int n = 1; n <= 1000; ++n) {
        // Gives "cat.png", then "cat (2).png", up to 1000. The suffix is added after cleaning, so
        // a 120-byte stem can reach 131 bytes.
        const std::string name = n == 1 ? stem + ".png" : stem + " (" + std::to_string(n) + ").png";
        const std::filesystem::path target = folder / name;
        // The check for a free name and the move are one step, which leaves no gap for another
        // save to take the name.
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            finalPath = target.string();
            return true;
        }
        if (errno == EEXIST) continue;
        // A file system without renameat2: link() never replaces either.
        if (errno == EINVAL || errno == ENOSYS) {
            // Both names now refer to the same file, so removing the temporary one leaves the
            // picture in place.
            if (::link(temp.c_str(), target.c_str()) == 0) {
                ::unlink(temp.c_str());
                finalPath = target.string();
                return true;
            }
            if (errno == EEXIST) continue;
        }
        std::fprintf(stderr, "gallery: cannot save %s: %s\n", target.c_str(), std::strerror(errno));
        break;
    }
    ::unlink(temp.c_str());
    return false;
}

void Gallery::SaveImageToGallery(std::vector<std::uint8_t> png, const std::string& album,
                                 const std::string& fileName, std::function<void(bool, std::string)> done) {
    std::string path;
    const bool granted = _state == GalleryPermission::Granted;
    if (!granted) std::fprintf(stderr, "gallery: no permission to save pictures in %s\n", _dir.c_str());
    const bool ok = granted && Write(png, album, fileName, path);
    // The lambda owns copies of the outcome and path, since the locals are gone when the queue
    // runs it.
    if (done) _queue.Post([done = std::move(done), ok, path] { done(ok, path); });
}

}  // namespace Engine
