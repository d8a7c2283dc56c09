/*
 * Implements the game services on plain files in one folder. Requests that take a callback do
 * their file work at once on the calling thread and post only the answer, so a callback sees its
 * result at a later pump of the queue. Signing in must come first: the other requests check
 * IsSignedIn before they touch the folder. Achievements are not cached; each load, report, reveal
 * or show rebuilds the list from the declared definitions overlaid with the file, and a change
 * writes the whole list back. Definitions therefore have to be declared before progress is
 * reported on them.
 */
#include "engine/platform/LocalGameServices.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"

namespace Engine {

namespace {
constexpr const char* kAchievementsFile = "achievements.json";
// Marks the file's kind: CurrentAchievements sets aside a file whose "format" member is anything
// else.
constexpr const char* kAchievementsFormat = "mossaria-achievements";

// nlohmann's value() throws on a member of another type; the file comes from a synced folder, so never trust
// it.
double NumberOr(const nlohmann::json& o, const char* key, double def) {
    // Needs `o` to be an object, which the caller checks for each entry. Integers count as numbers
    // too, so 50 and 50.0 read alike.
    const auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : def;
}
bool BoolOr(const nlohmann::json& o, const char* key, bool def) {
    const auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : def;
}
}  // namespace

LocalGameServices::LocalGameServices(MainThreadQueue& queue, std::filesystem::path cloudDir)
    : _queue(queue), _cloudDir(std::move(cloudDir)) {}

void LocalGameServices::DefineAchievements(std::vector<AchievementDefinition> definitions) {
    // Replaces the earlier set. The order given here is the order in which CurrentAchievements
    // lists them.
    _definitions = std::move(definitions);
}

void LocalGameServices::SetAchievementsScreen(std::function<void(const std::vector<Achievement>&)> screen) {
    _screen = std::move(screen);
}

std::string LocalGameServices::EncodeFileName(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Unsigned, because a negative char is undefined for isalnum and would give a wrong index
        // into `hex` after the shift.
        const auto ch = static_cast<unsigned char>(name[i]);
        // A leading dot would hide the file or form "." and ".."; '%' itself must be encoded to stay
        // reversible.
        const bool plain = std::isalnum(ch) || ch == '-' || ch == '_' || (ch == '.' && i > 0);
        // isalnum depends on the C locale and may accept bytes above 0x7F; the second test keeps
        // the encoding the same on every device that shares the folder.
        if (plain && ch < 0x80) {
            out += static_cast<char>(ch);
        } else {
            // One byte becomes three characters. For example "../x" gives "%2E.%2Fx": the first
            // dot is encoded, the second is an inner one and stays, and the slash (0x2F) can no
            // longer separate folders.
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

std::filesystem::path LocalGameServices::SavedGamePath(const std::string& name) const {
    return _cloudDir / "saves" / (EncodeFileName(name) + ".save");
}

bool LocalGameServices::IsSignedIn() const {
    // The folder may vanish or turn read-only during play (an unmounted sync drive): that is a sign-out.
    return _signedIn && ::access(_cloudDir.c_str(), W_OK | X_OK) == 0;
}

void LocalGameServices::SignIn(std::function<void(RequestStatus)> done) {
    std::string error;
    if (_cloudDir.empty() || _faults.refuseSignIn) {
        _signedIn = false;
    } else if (!MakePrivateDirectories(_cloudDir, error)) {
        std::fprintf(stderr, "cloud: %s\n", error.c_str());
        _signedIn = false;
    } else {
        // Set before the check below, because IsSignedIn requires this flag as well as the folder
        // access; it is taken back if the folder turns out not to be writable.
        _signedIn = true;
        if (!IsSignedIn()) {
            std::fprintf(stderr, "cloud: the folder %s is not writable; playing without the cloud\n",
                         _cloudDir.c_str());
            _signedIn = false;
        }
    }
    const RequestStatus status = _signedIn ? RequestStatus::Success : RequestStatus::NotSignedIn;
    // The status is captured by value, so a SignOut between this call and the pump does not alter
    // the answer.
    if (done) _queue.Post([done = std::move(done), status] { done(status); });
}

void LocalGameServices::OpenSavedGame(const std::string& name, DataSource, ConflictResolution,
                                      std::function<void(RequestStatus, SavedGame)> done) {
    // No file is opened or created here. A valid name succeeds even when nothing was saved under
    // it, and only success fills in the name that ReadSavedGame and CommitUpdate later turn into a
    // path.
    RequestStatus status = RequestStatus::Success;
    SavedGame game;
    if (!IsSignedIn())
        status = RequestStatus::NotSignedIn;
    else if (_faults.failOpen || name.empty() || name.size() > kMaxNameBytes)
        status = RequestStatus::Failed;
    else
        game.name = name;
    if (done) _queue.Post([done = std::move(done), status, game] { done(status, game); });
}

void LocalGameServices::ReadSavedGame(const SavedGame& game,
                                      std::function<void(RequestStatus, std::vector<std::uint8_t>)> done) {
    RequestStatus status = RequestStatus::Success;
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    const auto path = game.IsOpen() ? SavedGamePath(game.name) : std::filesystem::path();
    if (!IsSignedIn()) {
        status = RequestStatus::NotSignedIn;
    } else if (_faults.failRead || !game.IsOpen()) {
        status = RequestStatus::Failed;
    } else if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        std::string error;
        const auto text = ReadWholeFile(path, kMaxSavedGameBytes, error);
        if (text) {
            bytes.assign(text->begin(), text->end());
        } else {
            std::fprintf(stderr, "cloud: cannot read %s: %s\n", path.c_str(), error.c_str());
            status = RequestStatus::Failed;
        }
    }
    if (done)
        _queue.Post([done = std::move(done), status, bytes = std::move(bytes)]() mutable {
            done(status, std::move(bytes));
        });
}

void LocalGameServices::CommitUpdate(const SavedGame& game, const SavedGameMetadataChange&,
                                     std::vector<std::uint8_t> bytes,
                                     std::function<void(RequestStatus, SavedGame)> done) {
    RequestStatus status = RequestStatus::Success;
    if (!IsSignedIn()) {
        status = RequestStatus::NotSignedIn;
    } else if (_faults.failCommit || !game.IsOpen()) {
        // The size is checked before anything is written, so a save that is too large leaves the
        // previous one in place. Exactly kMaxSavedGameBytes is still accepted, matching the limit
        // ReadSavedGame passes when reading.
        status = RequestStatus::Failed;
    } else if (bytes.size() > kMaxSavedGameBytes) {
        status = RequestStatus::TooLarge;
    } else {
        std::string error;
        const auto path = SavedGamePath(game.name);
        // The first commit has to create "saves"; if that fails, the || skips the write and
        // `error` keeps the folder's message.
        if (!MakePrivateDirectories(path.parent_path(), error) ||
            !WriteFileAtomically(
                path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error)) {
            std::fprintf(stderr, "cloud: %s\n", error.c_str());
            status = RequestStatus::Failed;
        }
    }
    if (done) _queue.Post([done = std::move(done), status, game] { done(status, game); });
}

std::vector<Achievement> LocalGameServices::CurrentAchievements() {
    // Every declared achievement starts at 0 percent with its declared hidden flag; an entry with
    // the same id in the file then replaces it whole.
    std::vector<Achievement> list;
    for (const auto& d : _definitions)
        list.push_back({d.id, false, 0.0, d.hidden});
    const auto path = _cloudDir / kAchievementsFile;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return list;
    std::string error = "not valid JSON";
    const auto text = ReadWholeFile(path, kMaxSavedGameBytes, error);
    // With exceptions switched off, a parse error yields a discarded value. That and the null
    // value used for an unreadable file both fail is_object below, so all failures take one path.
    const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The order matters: operator[] on a const object requires the key to exist, so each contains
    // comes before its lookup.
    const bool good = doc.is_object() && doc.contains("format") && doc["format"] == kAchievementsFormat &&
                      doc.contains("achievements") && doc["achievements"].is_array();
    if (!good) {
        // Keep the damaged copy and start from the definitions; the next report rewrites the file.
        auto aside = path;
        aside += ".damaged-" + TimestampForFileName();
        std::filesystem::rename(path, aside, ec);
        std::fprintf(stderr, "cloud: %s is damaged (%s); kept as %s\n", path.c_str(),
                     text ? "not an achievements list" : error.c_str(), aside.c_str());
        return list;
    }
    for (const auto& a : doc["achievements"]) {
        // One malformed entry is skipped without giving up the rest of the list.
        if (!a.is_object() || !a.contains("id") || !a["id"].is_string()) continue;
        Achievement value;
        value.id = a["id"].get<std::string>();
        const double percent = NumberOr(a, "percent", 0.0);
        // clamp cannot bring NaN into range, so non-finite values become 0 first. A stored 150
        // reads as 100 and counts as completed.
        value.percentCompleted = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
        value.completed = value.percentCompleted >= 100.0;
        value.hidden = BoolOr(a, "hidden", false);
        // The search also covers entries already taken from the file, so for a repeated id the
        // last one wins and the list holds each id once.
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const Achievement& x) { return x.id == value.id; });
        if (it != list.end())
            *it = value;
        else
            list.push_back(value);  // declared by another version of the game: keep it
    }
    return list;
}

void LocalGameServices::StoreAchievements(const std::vector<Achievement>& list) {
    nlohmann::json items = nlohmann::json::array();
    // "completed" is not stored, since reading derives it from the percentage and the two cannot
    // disagree.
    for (const auto& a : list)
        items.push_back({{"id", a.id}, {"percent", a.percentCompleted}, {"hidden", a.hidden}});
    const nlohmann::json doc = {{"format", kAchievementsFormat}, {"version", 1}, {"achievements", items}};
    std::string error;
    // The replace handler substitutes invalid UTF-8 in an id; the default handler would throw from
    // dump.
    if (!WriteFileAtomically(_cloudDir / kAchievementsFile,
                             doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), error))
        std::fprintf(stderr, "cloud: %s\n", error.c_str());
}

void LocalGameServices::LoadAchievements(std::function<void(std::vector<Achievement>)> done) {
    // Signed out, the callback still runs and gets an empty list, not the definitions.
    std::vector<Achievement> list;
    if (IsSignedIn()) list = CurrentAchievements();
    if (done)
        _queue.Post([done = std::move(done), list = std::move(list)]() mutable { done(std::move(list)); });
}

void LocalGameServices::ReportProgress(const std::string& id, double percent) {
    if (!IsSignedIn() || !std::isfinite(percent)) return;
    // Reading the file afresh keeps whatever the sync tool brought in since the last report.
    auto list = CurrentAchievements();
    const auto it = std::find_if(list.begin(), list.end(), [&](const Achievement& a) { return a.id == id; });
    if (it == list.end()) return;  // an id the platform does not know is ignored, as a real one would
    // Progress never goes down: with 60 stored, a report of 40 leaves 60, while 150 is clamped to
    // 100 and completes the achievement.
    it->percentCompleted = std::max(it->percentCompleted, std::clamp(percent, 0.0, 100.0));
    it->completed = it->percentCompleted >= 100.0;
    // Any accepted report also reveals the achievement, even one of 0 percent.
    it->hidden = false;
    StoreAchievements(list);
}

void LocalGameServices::RevealAchievement(const std::string& id) {
    if (!IsSignedIn()) return;
    auto list = CurrentAchievements();
    const auto it = std::find_if(list.begin(), list.end(), [&](const Achievement& a) { return a.id == id; });
    // Already visible means nothing to change, so the file is not rewritten.
    if (it == list.end() || !it->hidden) return;
    it->hidden = false;
    StoreAchievements(list);
}

void LocalGameServices::ShowAchievementsUI() {
    if (!IsSignedIn()) return;
    const auto list = CurrentAchievements();
    if (_screen) {
        // Screen and list are copied, so a screen set before the pump does not affect this
        // request. The screen receives hidden entries too and has to deal with them itself; the
        // printed list below leaves them out.
        _queue.Post([screen = _screen, list] { screen(list); });
        return;
    }
    for (const auto& a : list)
        if (!a.hidden)
            std::printf("achievement %s: %.0f%%%s\n", a.id.c_str(), a.percentCompleted,
                        a.completed ? " (done)" : "");
}

}  // namespace Engine
