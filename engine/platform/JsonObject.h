#pragma once
// The first checks every data file of this module makes: the bytes are JSON and hold an object. Included
// only by the module's own sources (the JSON library is private to it).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The object held by `bytes`; null with `error` set ("not valid JSON", "the top level is not an object")
/// otherwise. Never throws.
std::optional<nlohmann::json> ParseJsonObject(std::string_view bytes, std::string& error);

}  // namespace Engine
