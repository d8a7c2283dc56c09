/*
 * Walks the JSON files under the assets folder and gathers their problems into one report. Run
 * builds scenes and templates through a SceneLoader, then passes their parsed documents, and those
 * of the other folders, to the checkers registered per folder. Checkers and existence tests sit in
 * one process-wide set of hooks, so they must be added before Run. Problems collect in one list
 * and lose their duplicates at the end.
 */
#include "engine/scene/AssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Several checkers may share a folder and run in the order added; a kind has one existence test,
// and setting it again replaces the last.
struct Hooks {
    std::map<std::string, std::vector<AssetCheck::Checker>> checkers;
    std::map<AssetKind, std::function<bool(const std::string&)>> exists;
};

// Built on first use, so a module may register from a static initialiser without depending on the
// order in which files are initialised.
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

bool SpriteExists(const std::string& name) {
    const fs::path base = AssetPaths::AssetsDir() / "sprites" / name;
    std::error_code ec;
    return fs::is_regular_file(base.string() + ".svg", ec) || fs::is_regular_file(base.string() + ".png", ec);
}

bool AssetExists(AssetKind kind, const std::string& name) {
    // A name that climbs out of its folder is never a valid asset, whatever is on disk.
    if (!SceneLoader::IsSafeName(name)) return false;
    auto& exists = TheHooks().exists;
    // A test that was set wins, for sprites too. A kind with neither a set test nor a built-in one
    // counts as existing, so its names raise no problem.
    if (auto it = exists.find(kind); it != exists.end()) return it->second(name);
    return kind == AssetKind::Sprite ? SpriteExists(name) : true;
}

// Every *.json under assets/<folder>, as (name without extension, path relative to assets/), sorted.
std::vector<std::pair<std::string, std::string>> JsonFiles(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    const fs::path root = AssetPaths::AssetsDir() / folder;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    // increment(ec) reports a failure through ec where ++ would throw; on an error the walk ends
    // and the files found so far are kept.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // For assets/scenes/caves/Deep.json the name is "caves/Deep" and the file
        // "scenes/caves/Deep.json", with forward slashes on every platform.
        const std::string name = fs::relative(it->path(), root, ec).replace_extension().generic_string();
        out.emplace_back(name, folder + "/" + name + ".json");
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Reads and parses; a file that is not a JSON object is a problem and yields discarded JSON.
nlohmann::json ReadObject(const std::string& file, AssetProblems& problems) {
    std::string text, error;
    if (!SceneLoader::ReadFile((AssetPaths::AssetsDir() / file).string(), text)) {
        problems.push_back({file, {}, {}, {}, "cannot be read"});
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    nlohmann::json doc = SceneLoader::Parse(text, error);
    if (doc.is_discarded()) {
        problems.push_back({file, {}, {}, {}, error});
    } else if (!doc.is_object()) {
        problems.push_back(
            {file, {}, {}, {}, std::string("expected a JSON object, found ") + doc.type_name()});
        // Discarding a well-formed array or number leaves callers a single test, is_discarded, for
        // every kind of failure; the problem is already recorded.
        doc = nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return doc;
}

void RunCheckers(const std::string& folder, const std::string& file, const nlohmann::json& doc,
                 AssetProblems& problems) {
    auto it = TheHooks().checkers.find(folder);
    if (it == TheHooks().checkers.end()) return;
    for (auto& checker : it->second)
        checker(file, doc, problems);
}

// Every reader checks each value's type and says what it expected; should one still throw, the check names
// the file and goes on with the next one instead of ending.
template <class Check>
void Guarded(const std::string& file, AssetProblems& problems, Check&& check) {
    // Problems that the check added before throwing stay in the list. Only std::exception is
    // caught; anything else leaves Run.
    try {
        check();
    } catch (const std::exception& e) {
        problems.push_back({file, {}, {}, {}, std::string("could not be checked: ") + e.what()});
    }
}

std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string AssetCheckReport::Summary() const {
    std::string s = "checked " + Count(scenes, "scene", "scenes") + ", " +
                    Count(templates, "template", "templates") + ", " +
                    Count(animations, "animation file", "animation files") + " and " +
                    Count(strings, "string file", "string files") + ": ";
    return s + (problems.empty() ? "no problems"
                                 : Count(static_cast<int>(problems.size()), "problem", "problems"));
}

int AssetCheck::PrintReport(const AssetCheckReport& report) {
    for (const AssetProblem& p : report.problems)
        std::printf("%s\n", p.Line().c_str());
    std::printf("check-assets: %s\n", report.Summary().c_str());
    return report.problems.empty() ? 0 : 1;
}

void AssetCheck::AddChecker(std::string folder, Checker checker) {
    TheHooks().checkers[std::move(folder)].push_back(std::move(checker));
}

void AssetCheck::SetAssetExists(AssetKind kind, std::function<bool(const std::string&)> exists) {
    TheHooks().exists[kind] = std::move(exists);
}

void AssetCheck::Reset() {
    TheHooks() = Hooks{};
}

AssetCheckReport AssetCheck::Run(const ComponentRegistry& registry) {
    AssetCheckReport report;
    AssetProblems all;
    // Plain references, not structured bindings: the guarded lambdas capture them.
    for (const auto& named : JsonFiles("scenes")) {
        const std::string& file = named.second;
        ++report.scenes;
        // A world per file: one broken scene cannot disturb the check of the next.
        World world;
        SceneLoader loader(world, registry);
        loader.SetActivate(false);
        loader.SetAssetExists(AssetExists);
        Guarded(file, all, [&] {
            const nlohmann::json doc = ReadObject(file, all);
            if (doc.is_discarded()) return;
            loader.LoadDocument(doc, file, all);
            RunCheckers("scenes", file, doc, all);
        });
    }
    for (const auto& named : JsonFiles("templates")) {
        const std::string &name = named.first, &file = named.second;
        ++report.templates;
        World world;
        SceneLoader loader(world, registry);
        loader.SetActivate(false);
        loader.SetAssetExists(AssetExists);
        Guarded(file, all, [&] {
            std::string why;
            // Template may record problems itself or only fill why. Comparing sizes adds why just
            // when nothing was recorded: going from 4 problems to 6, the detailed ones stand
            // alone; staying at 4, why becomes the fifth.
            const size_t before = all.size();
            if (!loader.Template(name, all, why) && all.size() == before)
                all.push_back({file, {}, {}, {}, why});
            // Read separately because the checkers need the parsed document. Should the same
            // failure be reported here and by Template in the same words, the pass at the end
            // keeps one.
            const nlohmann::json doc = ReadObject(file, all);
            if (!doc.is_discarded()) RunCheckers("templates", file, doc, all);
        });
    }
    // Checkers for these two ran in the loops above; leaving them out of the generic pass avoids a
    // second run.
    std::set<std::string> builtIn = {"scenes", "templates"};
    // These two are walked even with no checker added, so their files are still counted and tested
    // to be JSON objects.
    std::set<std::string> folders = {"animations", "strings"};
    for (auto& [folder, checkers] : TheHooks().checkers)
        if (!builtIn.count(folder)) folders.insert(folder);
    for (const std::string& folder : folders)
        for (const auto& named : JsonFiles(folder)) {
            const std::string& file = named.second;
            if (folder == "animations") ++report.animations;
            if (folder == "strings") ++report.strings;
            Guarded(file, all, [&] {
                const nlohmann::json doc = ReadObject(file, all);
                if (!doc.is_discarded()) RunCheckers(folder, file, doc, all);
            });
        }
    // A template used by several scenes reports its problems once.
    std::set<std::string> seen;
    // insert yields false for a line already seen, so the first report keeps its place. The line
    // includes the file, so the same mistake in two files counts twice.
    for (auto& p : all)
        if (seen.insert(p.Line()).second) report.problems.push_back(p);
    return report;
}

}  // namespace Engine
