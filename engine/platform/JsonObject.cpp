/*
 * Parses with exceptions turned off and lets only objects through: empty input fails as invalid
 * JSON, while "[1]" fails the top-level check.
 */
#include "engine/platform/JsonObject.h"

namespace Engine {

std::optional<nlohmann::json> ParseJsonObject(std::string_view bytes, std::string& error) {
    auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    return doc;
}

}  // namespace Engine
