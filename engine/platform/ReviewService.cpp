/*
 * Keeps two running totals, requests and launches, and answers each call with success through the
 * main-thread queue. The constructor loads the totals from the profile folder; each call then
 * raises one, saves both and posts the answer. With an empty folder path _file stays empty, and
 * Save does nothing.
 */
#include "engine/platform/ReviewService.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"

namespace Engine {

namespace {

// Anything but a whole number from 0 to the largest int counts as 0: -1, 3000000000 and "5" in
// quotes all restart that total.
int CountOf(const nlohmann::json& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return 0;
    const auto v = it->get<std::int64_t>();
    return v < 0 || v > std::numeric_limits<int>::max() ? 0 : static_cast<int>(v);
}
}  // namespace

ReviewService::ReviewService(MainThreadQueue& queue, std::filesystem::path profileDir) : _queue(queue) {
    if (profileDir.empty()) return;
    _file = profileDir / "review.json";
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) return;
    std::string error;
    const auto text = ReadWholeFile(_file, 65536, error);
    // Exceptions are switched off, so bad JSON gives a discarded value; that and the null used for
    // unreadable text both fail the object test below.
    const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        // Only a counter: start again, but keep the broken copy as every damaged file is kept.
        auto aside = _file;
        aside += ".damaged-" + TimestampForFileName();
        std::filesystem::rename(_file, aside, ec);
        std::fprintf(stderr, "review: %s is damaged; kept as %s\n", _file.c_str(), aside.c_str());
        return;
    }
    _requests = CountOf(doc, "requests");
    _launches = CountOf(doc, "launches");
}

void ReviewService::Save() {
    if (_file.empty()) return;
    const nlohmann::json doc = {{"requests", _requests}, {"launches", _launches}};
    std::string error;
    if (!MakePrivateDirectories(_file.parent_path(), error) ||
        !WriteFileAtomically(_file, doc.dump() + "\n", error))
        std::fprintf(stderr, "review: %s\n", error.c_str());
}

void ReviewService::RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) {
    if (_requests < std::numeric_limits<int>::max()) ++_requests;
    Save();
    // The number is copied into the callback, so later requests do not alter it: with 4 stored,
    // this one reports 5.
    const ReviewInfo info{_requests};
    if (done) _queue.Post([done = std::move(done), info] { done(ReviewError::None, info); });
}

void ReviewService::LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewError)> done) {
    if (_launches < std::numeric_limits<int>::max()) ++_launches;
    Save();
    if (done) _queue.Post([done = std::move(done)] { done(ReviewError::None); });
}

}  // namespace Engine
