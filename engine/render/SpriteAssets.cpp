/*
 * Resolves a sprite name to the text, world size and pivot of its SVG, reading the file at the
 * first request and answering later ones from a process-wide map. Get builds the path and loads
 * the text, then Parse picks the size and pivot out of the root tag with plain string searches.
 * Failures go into the map as well, with ok left false, so a bad name is reported once and not
 * tried again until Clear.
 */
#include "engine/render/SpriteAssets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/core/AssetPaths.h"

namespace Engine {

namespace {

// An unordered_map keeps references to its elements valid while others are inserted, which the
// references handed out by Get rely on.
std::unordered_map<std::string, SpriteInfo>& Cache() {
    static std::unordered_map<std::string, SpriteInfo> cache;
    return cache;
}

// The value of attribute `name` in the root <svg ...> tag, or empty.
std::string Attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // Only a whole attribute name counts ("width" must not match "stroke-width").
        const bool startOk = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                                         tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
        size_t p = pos + name.size();
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        // Requiring '=' after the name rejects longer names that merely begin with it.
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ')
                ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                const size_t end = tag.find(tag[p], p + 1);
                if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
            }
        }
        pos += name.size();
    }
    return {};
}

// Commas count as spaces, so "0,0,200,50" and "0 0 200 50" read alike. Returns false when fewer
// than `count` numbers are found, as with the empty text of a missing attribute; `out` may then be
// partly written.
bool Numbers(const std::string& text, float* out, int count) {
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = ' ';
    std::istringstream in(s);
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    return true;
}

}  // namespace

// Leaves `info` untouched on failure and never sets info.ok, which is up to the caller.
bool SpriteAssets::Parse(const std::string& svg, SpriteInfo& info, std::string& error) {
    const size_t open = svg.find("<svg");
    const size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos) {
        error = "no <svg> element";
        return false;
    }
    const std::string tag = svg.substr(open, close - open);
    float box[4];
    float w = 0, h = 0;
    // Only the last two numbers matter: "0 0 200 50" becomes 2 by 0.5 world units below.
    if (Numbers(Attribute(tag, "viewBox"), box, 4)) {
        w = box[2];
        h = box[3];
    } else {
        // Without a viewBox, width and height (user units) are the size.
        float v;
        if (Numbers(Attribute(tag, "width"), &v, 1)) w = v;
        if (Numbers(Attribute(tag, "height"), &v, 1)) h = v;
    }
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
    if (!(w > 0) || !(h > 0)) {
        error = "the <svg> element needs a viewBox (or width and height) with a positive size";
        return false;
    }
    info.size = {w / 100.0f, h / 100.0f};
    float pivot[2];
    // Without two readable numbers the pivot already in `info` stays.
    if (Numbers(Attribute(tag, "data-pivot"), pivot, 2)) info.pivot = {pivot[0], pivot[1]};
    return true;
}

// The returned reference stays valid until Clear. Entries are keyed by the name as given, so
// "shapes/star" and "sprites/shapes/star" are read separately from the same file.
const SpriteInfo& SpriteAssets::Get(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    SpriteInfo info;
    // Names are relative to assets/sprites/; a leading "sprites/" is accepted too.
    std::string rel = name;
    if (rel.rfind("sprites/", 0) == 0) rel = rel.substr(8);
    const auto path = AssetPaths::AssetsDir() / "sprites" / (rel + ".svg");
    info.path = path.string();
    // Refused before a file is opened, since ".." could lead out of the sprites folder.
    if (rel.empty() || rel.find("..") != std::string::npos) {
        std::fprintf(stderr, "sprite \"%s\": not a sprite name\n", name.c_str());
        return cache.emplace(name, std::move(info)).first->second;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: sprite \"%s\" not found\n", info.path.c_str(), name.c_str());
        return cache.emplace(name, std::move(info)).first->second;
    }
    std::ostringstream text;
    text << in.rdbuf();
    info.svg = text.str();
    std::string error;
    if (SpriteAssets::Parse(info.svg, info, error))
        info.ok = true;
    else
        std::fprintf(stderr, "%s: %s\n", info.path.c_str(), error.c_str());
    return cache.emplace(name, std::move(info)).first->second;
}

// Invalidates every reference Get has returned.
void SpriteAssets::Clear() {
    Cache().clear();
}

}  // namespace Engine
