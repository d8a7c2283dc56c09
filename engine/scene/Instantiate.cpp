/*
 * Copies a hierarchy in two passes. The first creates the objects in pre-order with name, tag,
 * flag and local transform; the second recreates the components through the registry and carries
 * their fields over as JSON, from a save visit on the original to a load visit on the copy. Object
 * references met on the way are queued in the mapper and resolved last, against a map from
 * original ids to copies. The root stays inactive until Copy has placed it, so activation has to
 * remain the last step.
 */
#include "engine/scene/Instantiate.h"

#include <cstdio>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

// Saves references as world ids and loads them through the original-to-copy map, so that inside
// references land on the copies and outside ones stay where they were.
class CopyMapper final : public ReferenceMapper {
public:
    CopyMapper(const World& world, const std::unordered_map<std::uint64_t, GameObject*>& remap,
               const ComponentRegistry& registry, std::vector<std::string>* problems)
        : _world(world), _remap(remap), _registry(registry), _problems(problems) {}

    nlohmann::json SaveObject(const GameObject* o) override {
        return o ? nlohmann::json(o->Id()) : nlohmann::json(nullptr);
    }
    // `data` is copied because the saved JSON it belongs to dies with the loop turn that made it.
    void LoadObject(const nlohmann::json& data, std::function<bool(GameObject*)> assign) override {
        // Deferred: a reference to a component needs that component attached to its copy first.
        _pending.push_back({data, std::move(assign), context});
    }
    // Puts back each reference's own `context`, since by now the member names the last component
    // copied. An assign must not queue another reference here: growing `_pending` would invalidate
    // the loop.
    void ResolveAll() {
        for (auto& p : _pending) {
            context = p.context;
            Resolve(p.data, p.assign);
        }
        _pending.clear();
    }
    // Say object 7 was copied and object 3 lies outside: a saved 7 gives the copy, a saved 3
    // misses the map and is looked up in the world. A saved null is no number, so assign receives
    // null.
    void Resolve(const nlohmann::json& data, const std::function<bool(GameObject*)>& assign) {
        GameObject* target = nullptr;
        if (data.is_number_unsigned()) {
            const auto id = data.get<std::uint64_t>();
            auto it = _remap.find(id);
            target = it != _remap.end() ? it->second : _world.FindById(id);
        }
        if (!assign(target) && target) Error("\"" + target->Name() + "\" lacks the component a field needs");
    }
    void Error(const std::string& what) override {
        if (_problems) _problems->push_back(context + ": " + what);
    }
    const ComponentRegistry* Registry() const override { return &_registry; }

    // Set before each component is visited, because LoadObject stores it with the reference.
    std::string context;

private:
    const World& _world;
    const std::unordered_map<std::uint64_t, GameObject*>& _remap;
    const ComponentRegistry& _registry;
    // May be null; problems are then dropped.
    std::vector<std::string>* _problems;
    struct Pending {
        nlohmann::json data;
        std::function<bool(GameObject*)> assign;
        std::string context;
    };
    std::vector<Pending> _pending;
};

// The original hierarchy in pre-order with each one's parent index, gathered before anything is created:
// a copy placed inside its own original must not be copied again.
void Gather(const GameObject& o, int parent, std::vector<std::pair<const GameObject*, int>>& out) {
    // Taken before the push, so it is this object's own place. A root with children A and B, where
    // A has a child C, gives root -1, A 0, C 1, B 0.
    const int self = static_cast<int>(out.size());
    out.emplace_back(&o, parent);
    for (Transform* child : o.GetTransform().Children())
        Gather(child->Owner(), self, out);
}

}  // namespace

HierarchyCopy CopyHierarchy(World& world, const GameObject& original, const ComponentRegistry* registry,
                            GameObject* parent, std::vector<std::string>* problems) {
    HierarchyCopy out;
    std::vector<std::pair<const GameObject*, int>> order;
    Gather(original, -1, order);
    std::vector<GameObject*> copies;
    std::unordered_map<std::uint64_t, GameObject*> remap;
    for (auto& [from, parentIndex] : order) {
        // Pre-order puts a parent before its children, so `copies[parentIndex]` already exists.
        GameObject& copy = world.CreateObject(from->Name(), parentIndex < 0 ? parent : copies[parentIndex]);
        // The root waits inactive until every field is in place; the others keep their own flag.
        copy.SetActive(parentIndex < 0 ? false : from->ActiveSelf());
        if (from->Tag() != copy.Tag()) copy.SetTag(from->Tag());
        const Transform& a = from->GetTransform();
        Transform& b = copy.GetTransform();
        b.SetLocalPosition(a.LocalPosition());
        b.SetLocalRotation(a.LocalRotation());
        b.SetLocalScale(a.LocalScale());
        // Runs parallel to `order`: the component pass pairs the two by index.
        copies.push_back(&copy);
        out.objects[from] = &copy;
        remap[from->Id()] = &copy;
    }
    out.root = copies.front();
    if (!registry) {
        if (problems) problems->push_back("no component registry: components were not copied");
        return out;
    }
    CopyMapper mapper(world, remap, *registry, problems);
    for (size_t i = 0; i < order.size(); ++i) {
        const GameObject* from = order[i].first;
        for (Component* c : from->Components()) {
            const std::string type = registry->NameOf(*c);
            // Null both for a type without a registered name and for one the registry cannot
            // create.
            std::unique_ptr<Component> fresh = type.empty() ? nullptr : registry->Create(type);
            if (!fresh) {
                if (problems)
                    problems->push_back(from->Name() + ": a component of unregistered type " +
                                        typeid(*c).name() + " was not copied");
                continue;
            }
            mapper.context = from->Name() + ": " + type;
            JsonSaveVisitor save(mapper);
            c->VisitFields(save);
            // Loaded before the component is attached; plain values land now, object references
            // wait for ResolveAll.
            JsonLoadVisitor load(save.result, mapper);
            fresh->VisitFields(load);
            fresh->SetEnabled(c->Enabled());
            out.components[c] = &copies[i]->AddComponent(std::move(fresh));
        }
    }
    // Has to follow the whole loop: an early object may refer to a component of a later one.
    mapper.ResolveAll();
    return out;
}

HierarchyCopy InstantiateDetail::Copy(const GameObject& original, const Vec3* position, const float* rotation,
                                      GameObject* parent) {
    World& world = original.GetWorld();
    std::vector<std::string> problems;
    HierarchyCopy copy = CopyHierarchy(world, original, ComponentRegistry::Current(), parent, &problems);
    for (auto& p : problems)
        std::fprintf(stderr, "Instantiate(\"%s\"): %s\n", original.Name().c_str(), p.c_str());
    // The root is still inactive here, so it is moved into place before activation can run a hook.
    Transform& t = copy.root->GetTransform();
    if (position) t.SetPosition(*position);
    if (rotation) t.SetRotation(*rotation);
    copy.root->SetActive(original.ActiveSelf());
    return copy;
}

GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation, GameObject* parent) {
    return *InstantiateDetail::Copy(original, &position, &rotation, parent).root;
}

// Null pointers tell Copy to leave the copied local transform as it is.
GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    return *InstantiateDetail::Copy(original, nullptr, nullptr, parent).root;
}

}  // namespace Engine
