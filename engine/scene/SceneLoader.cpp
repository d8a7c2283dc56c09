/*
 * Turns scene and template JSON into objects of one World, with SceneBuild doing the construction.
 * LoadScene reads a file and passes its text to LoadText, which parses it and hands the document
 * to LoadDocument. Template takes a separate path: it caches roots by name, builds them under the
 * inactive holder and keeps their ids apart from _lastIds, which belongs to the latest scene
 * document. Parse errors and build problems are added to the caller's list.
 */
#include "engine/scene/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuild.h"

namespace Engine {

namespace {
// Deeper than any sensible nesting of template files; stops a chain of distinct files from running away.
constexpr size_t kMaxTemplateDepth = 16;
}  // namespace

SceneLoader::SceneLoader(World& world, const ComponentRegistry& registry)
    : _world(world), _registry(registry) {}

bool SceneLoader::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    size_t partStart = 0;
    // Runs one step past the last character, so the end closes a part just as a slash does. "a/b"
    // checks "a" at i = 1 and "b" at i = 3; "a/" fails at i = 2 on an empty part.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..") return false;
            partStart = i + 1;
            continue;
        }
        const char c = name[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string SceneLoader::IdKey(const nlohmann::json& id) {
    // Cheaper than dump() on every reference; integers and strings never collide.
    if (id.is_number_unsigned()) return std::to_string(id.get<std::uint64_t>());
    // is_number_integer() is also true for unsigned values, so the unsigned test has to come
    // first; ids above the signed range would otherwise turn negative here.
    if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>());
    if (id.is_string()) return '"' + id.get_ref<const std::string&>() + '"';
    return id.dump();
}

std::string SceneLoader::Preview(const nlohmann::json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    std::string s = value.dump();
    // A dump of 61 characters becomes its first 57 plus three dots, 60 in all.
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

bool SceneLoader::ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

nlohmann::json SceneLoader::Parse(std::string_view text, std::string& error) {
    // The last two arguments switch exceptions off and allow comments, so bad text comes back as a
    // discarded value. The second parse differs only in switching exceptions on, which yields the
    // message.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false, true);
    if (!doc.is_discarded()) return doc;
    // Parse again only to say where it broke.
    try {
        [[maybe_unused]] const auto again =
            nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
        error = "not valid JSON";
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
    }
    return doc;
}

GameObject& SceneLoader::Holder() {
    // Made on first use, and made anew when the Ref no longer yields an object.
    if (!_holder) {
        GameObject& h = _world.CreateObject("[templates]");
        h.SetActive(false);
        _holder = Ref<GameObject>(h);
    }
    return *_holder;
}

bool SceneLoader::LoadScene(const std::string& name, AssetProblems& problems) {
    if (!IsSafeName(name)) return false;
    const std::string file = "scenes/" + name + ".json";
    std::string text;
    if (!ReadFile((AssetPaths::AssetsDir() / file).string(), text)) return false;
    LoadText(text, file, problems);
    return true;
}

bool SceneLoader::LoadText(std::string_view text, const std::string& file, AssetProblems& problems) {
    // Cleared before parsing, so that after unreadable text ObjectById does not answer from the
    // file loaded before.
    _lastIds = {};
    std::string error;
    const nlohmann::json doc = Parse(text, error);
    if (doc.is_discarded()) {
        problems.push_back({file, {}, {}, {}, error});
        return false;
    }
    LoadDocument(doc, file, problems);
    return true;
}

void SceneLoader::LoadDocument(const nlohmann::json& document, const std::string& file,
                               AssetProblems& problems) {
    _lastIds = {};
    SceneBuild build(*this, file, problems);
    build.Build(document, nullptr);
    _lastIds = build.TakeIds();
}

GameObject* SceneLoader::Template(const std::string& name, AssetProblems& problems, std::string& why) {
    if (!IsSafeName(name)) {
        why = "\"" + name.substr(0, 60) + "\" is not a template name";
        return nullptr;
    }
    if (auto it = _templates.find(name); it != _templates.end()) {
        if (it->second.root) return it->second.root.Get();
        // An entry without a live root is dropped unless its file is being built right now; that
        // case is answered by the inclusion test below.
        if (!_including.count(name)) _templates.erase(it);  // went with the previous scene: load it again
    }
    if (_including.count(name)) {
        why = "template \"" + name + "\" includes itself";
        return nullptr;
    }
    // With 16 files under construction a 17th is refused. Names leave _including as their builds
    // proceed, so templates used side by side do not add up.
    if (_including.size() >= kMaxTemplateDepth) {
        why = "templates nested too deeply at \"" + name + "\"";
        return nullptr;
    }
    if (auto failed = _failed.find(name); failed != _failed.end()) {
        why = failed->second;  // reported once, when first tried
        return nullptr;
    }
    const std::string file = "templates/" + name + ".json";
    std::string text, error;
    if (!ReadFile((AssetPaths::AssetsDir() / file).string(), text)) {
        why = _failed[name] = "no template file " + file;
        return nullptr;
    }
    const nlohmann::json doc = Parse(text, error);
    if (doc.is_discarded()) {
        problems.push_back({file, {}, {}, {}, error});
        // Kept in _failed, so later uses get the same reason without reading the file again or
        // listing the parse error twice.
        why = _failed[name] = "template \"" + name + "\" could not be read";
        return nullptr;
    }
    _including.insert(name);
    SceneBuild build(*this, file, problems);
    // The root is known before references resolve, so a template may refer to itself (a spawner of copies).
    build.Build(
        doc, &Holder(), [&](GameObject* root) { _templates[name].root = Ref<GameObject>(root); },
        [&] { _including.erase(name); });
    // Erasing an absent name does nothing, so this is harmless after the callback above and covers
    // a build in which it was not called.
    _including.erase(name);
    if (!build.Root()) {
        _templates.erase(name);
        why = "template \"" + name + "\" has no objects";
        return nullptr;
    }
    _templates[name].ids = build.TakeIds();
    return build.Root();
}

const FileIds* SceneLoader::TemplateIds(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : &it->second.ids;
}

GameObject* SceneLoader::ObjectById(const nlohmann::json& id) const {
    return _lastIds.Find(IdKey(id));
}

}  // namespace Engine
