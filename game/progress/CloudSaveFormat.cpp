#include "game/progress/CloudSaveFormat.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace Quillfin::Cloud {

namespace {

// The count of an entry, or false when it is not a whole number a game could have reached.
bool ReadCount(const nlohmann::json& value, int& count) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
        count = static_cast<int>(value.get<std::uint64_t>());
        return true;
    }
    if (value.is_number_integer()) {
        const std::int64_t n = value.get<std::int64_t>();
        if (n < 0 || n > INT_MAX) return false;
        count = static_cast<int>(n);
        return true;
    }
    return false;  // 3.0, "3", true, null: not what a device writes
}

void Skip(CloudSaveContent& content, std::size_t index, const std::string& why) {
    if (content.skippedEntries++ == 0) content.error = "entry " + std::to_string(index) + ": " + why;
}

}  // namespace

CloudSaveContent CloudSaveFormat::Read(std::string_view bytes) {
    CloudSaveContent content;
    if (bytes.size() > kMaxBytes) {
        content.error = "too large for a saved game (" + std::to_string(bytes.size()) + " bytes)";
        return content;
    }
    // JSON text never holds a NUL byte (not even in strings, where control characters are escaped); the
    // parser would stop at one and take what came before as the whole save.
    if (bytes.find('\0') != std::string_view::npos) {
        content.error = "not valid JSON (a NUL byte)";
        return content;
    }
    // Strict JSON: no comments, nothing after the value. Invalid UTF-8 is an error too; an id that is not
    // ASCII simply matches no game.
    const nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false, false);
    if (document.is_discarded()) {
        content.error = "not valid JSON";
        return content;
    }
    content.status = CloudSaveStatus::NoList;
    if (!document.is_object()) {
        content.error = "not a JSON object";
        return content;
    }
    const auto list = document.find("GamesDataOnCloud");
    if (list == document.end() || !list->is_array()) {
        content.error = "no \"GamesDataOnCloud\" list";
        return content;
    }
    content.status = CloudSaveStatus::Ok;
    std::map<std::string, bool, std::less<>> seen;  // games whose first entry has been taken (or skipped)
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_object()) {
            Skip(content, i, "not an object");
            continue;
        }
        const auto game = entry.find("Game");
        if (game == entry.end() || !game->is_string()) {
            Skip(content, i, "no \"Game\" string");
            continue;
        }
        const std::string& id = game->get_ref<const std::string&>();
        if (!seen.emplace(id, true).second) continue;  // only the first entry of a game counts
        const auto successes = entry.find("Successes");
        int count = 0;
        if (successes == entry.end() || !ReadCount(*successes, count)) {
            Skip(content, i, "\"Successes\" is not a whole number from 0 to " + std::to_string(INT_MAX));
            continue;
        }
        content.successes.emplace(id, count);
    }
    return content;
}

std::string CloudSaveFormat::Write(const std::vector<GameDataOnCloud>& games) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GameDataOnCloud& g : games)
        list.push_back({{"Game", g.Game}, {"Successes", g.Successes}});
    const nlohmann::ordered_json record = {{"GamesDataOnCloud", std::move(list)}};
    // ASCII throughout; a broken byte in an id is replaced rather than thrown on.
    return record.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Quillfin::Cloud
