/*
 * Checks the connect-the-dots data of a parsed scene document and appends what it finds to the
 * problem list, leaving the document untouched. A first pass indexes the objects by id and notes
 * which ones carry a dot. That index has to be complete before links are followed, because a
 * reference may name an object that comes later in the array. The NextPoint links are then walked
 * for loops, and a last pass checks the steps and parts of the drawings against the same index.
 */
#include "game/games/drawpoints/ChainsCheck.h"

#include <map>
#include <set>

namespace Quillfin::Games::DrawPoints {

namespace {

struct Object {
    std::string label;                    // "Name[id]"
    // Null means the object has no DrawPoint. Otherwise it points into the document being checked,
    // or at a shared empty object, so the document must stay alive and unchanged while the index
    // is in use.
    const nlohmann::json* dot = nullptr;  // the DrawPoint component's fields
};

// A value that is not a string, null included, becomes "", which the callers treat as no
// reference, so odd JSON does not throw here.
std::string Text(const nlohmann::json& j) {
    return j.is_string() ? j.get<std::string>() : std::string();
}

const nlohmann::json* Fields(const nlohmann::json& component) {
    auto it = component.find("fields");
    return it != component.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

void CheckChains(const std::string& file, const nlohmann::json& document, Engine::AssetProblems& problems) {
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) return;
    std::map<std::string, Object> byId;
    for (const nlohmann::json& o : *objects) {
        if (!o.is_object()) continue;
        const std::string id = Text(o.value("id", nlohmann::json()));
        if (id.empty()) continue;
        Object& entry = byId[id];
        entry.label = Text(o.value("name", nlohmann::json())) + "[" + id + "]";
        auto comps = o.find("components");
        if (comps == o.end() || !comps->is_array()) continue;
        for (const nlohmann::json& c : *comps)
            if (c.is_object() && c.value("type", "") == "DrawPoint") {
                // A DrawPoint without fields is still a dot, just one with no next. The empty
                // object is static because the pointer to it is kept after this loop ends.
                static const nlohmann::json empty = nlohmann::json::object();
                const nlohmann::json* f = Fields(c);
                entry.dot = f ? f : &empty;
            }
    }
    // Gives "" both for an id that is no dot and for a dot with no NextPoint, so a walk ends the
    // same way in either case.
    auto next = [&](const std::string& id) -> std::string {
        auto it = byId.find(id);
        if (it == byId.end() || !it->second.dot) return {};
        return Text(it->second.dot->value("NextPoint", nlohmann::json()));
    };

    // Every dot, walked along NextPoint: a dot seen again on the same walk is a loop.
    std::set<std::string> reported;
    for (const auto& [id, object] : byId) {
        if (!object.dot) continue;
        std::set<std::string> seen{id};
        for (std::string at = next(id); !at.empty(); at = next(at)) {
            // A dot has at most one successor, so the first id met twice lies on the loop itself
            // and not on the way into it: with A to B to C to B, the walk from A stops at B.
            if (!seen.insert(at).second) {
                // One report per loop, however many dots lead into it.
                std::vector<std::string> loop{at};
                // Terminates because `at` is known to be on the loop. The example collects B and
                // C; a dot that names itself gives a loop of one.
                for (std::string in = next(at); in != at; in = next(in))
                    loop.push_back(in);
                bool known = false;
                for (const std::string& d : loop)
                    known = known || reported.count(d) > 0;
                if (!known)
                    problems.push_back({file, byId[at].label, "DrawPoint", "NextPoint",
                                        "the chain loops back to this dot: it would never end"});
                // The whole loop is remembered, so the later walk from C, which stops at C instead
                // of B, still finds it known.
                reported.insert(loop.begin(), loop.end());
                break;
            }
        }
    }

    for (const nlohmann::json& o : *objects) {
        if (!o.is_object()) continue;
        auto comps = o.find("components");
        if (comps == o.end() || !comps->is_array()) continue;
        const std::string label = byId[Text(o.value("id", nlohmann::json()))].label;
        for (const nlohmann::json& c : *comps) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", "");
            const nlohmann::json* f = Fields(c);
            if (type == "DrawPointsController") {
                auto steps = f ? f->find("_steps") : nlohmann::json::const_iterator();
                // The test of f must come first: without fields, steps is a default iterator that
                // may not be compared.
                if (!f || steps == f->end() || !steps->is_array() || steps->empty()) {
                    problems.push_back({file, label, type, "_steps", "a drawing without a chain"});
                    continue;
                }
                for (size_t i = 0; i < steps->size(); ++i) {
                    const std::string first = Text((*steps)[i]);
                    const std::string where = "_steps[" + std::to_string(i) + "]";
                    auto it = byId.find(first);
                    if (first.empty() || it == byId.end() || !it->second.dot)
                        problems.push_back({file, label, type, where, "missing step: no dot to start from"});
                    else if (next(first).empty())
                        problems.push_back(
                            {file, label, type, where, "a chain of one dot: there is no line to draw"});
                }
            } else if (type == "DrawSomethingController" && f) {
                auto parts = f->find("_parts");
                if (parts == f->end() || !parts->is_array()) continue;
                for (size_t i = 0; i < parts->size(); ++i) {
                    const nlohmann::json& part = (*parts)[i];
                    if (!part.is_object()) continue;
                    const nlohmann::json same = part.value("SameIndexAs", nlohmann::json(-1));
                    if (!same.is_number_integer()) continue;
                    const long long index = same.get<long long>();
                    // Part 2 may name part 0 or 1, while 2 or 3 is reported. A negative index
                    // passes as no reference, as does a missing field, read as -1.
                    if (index >= 0 && index >= static_cast<long long>(i))
                        problems.push_back({file, label, type,
                                            "_parts[" + std::to_string(i) + "].SameIndexAs",
                                            "names no earlier part: the part would draw nothing"});
                }
            }
        }
    }
}

}  // namespace Quillfin::Games::DrawPoints
