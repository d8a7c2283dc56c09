#pragma once
// The in-app review prompt. On the desktop there is no store to rate in: requests are recorded and succeed.
#include <filesystem>
#include <functional>

#include "engine/platform/CurrentService.h"
#include "engine/platform/MainThreadQueue.h"

namespace Engine {

enum class ReviewError { None, Failed };

/// What a successful request hands to the launch.
struct ReviewInfo {
    int requestNumber = 0;
};

/// Counts requests and launches in "review.json" of the profile folder. Answers arrive later on the main
/// thread.
class ReviewService : public CurrentService<ReviewService> {
public:
    /// `profileDir` empty keeps the record in memory only. `queue` must outlive this object.
    ReviewService(MainThreadQueue& queue, std::filesystem::path profileDir);

    /// Asks for a review flow; the callback gets the information to launch it with.
    void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done);
    /// Launches the flow; the platform decides whether anything is shown (here: nothing).
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> done);

    /// Requests and launches recorded so far, over every run with this profile.
    int RequestCount() const { return _requests; }
    int LaunchCount() const { return _launches; }

private:
    void Save();

    MainThreadQueue& _queue;
    std::filesystem::path _file;
    int _requests = 0;
    int _launches = 0;
};

}  // namespace Engine
