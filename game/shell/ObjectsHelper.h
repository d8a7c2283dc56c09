#pragma once
// Lookups of a scene's key objects by tag, and the random choices and placements the mini-games share.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/shell/Tags.h"

namespace Quillfin::Utils {

/// Stateless helpers. Lookups search the running world (Engine::World::Current()); every draw uses the
/// engine's uniform generator, so a seeded run repeats them.
class ObjectsHelper {
public:
    /// The T of the first active object tagged `tag`; null when there is none, no world, or it lacks a T.
    template <class T>
    static T* GetObject(std::string_view tag) {
        Engine::World* world = Engine::World::Current();
        if (!world) return nullptr;
        Engine::GameObject* object = world->FindWithTag(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// The scene's game controller (or loading-screen controller) as a T; null when absent.
    template <class T>
    static T* GetGameController() {
        return GetObject<T>(Tags::GameController);
    }

    /// The scene's hint component as a T; null when absent.
    template <class T>
    static T* GetHelp() {
        return GetObject<T>(Tags::Help);
    }

    /// Another active object carrying `object`'s tag, the first in creation order; null when none.
    static Engine::GameObject* FindWithSameTag(const Engine::GameObject* object);

    /// One element drawn uniformly; the type's empty value (null, all-zero colour or vector) when empty.
    template <class T>
    static T ChooseRandomObject(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    /// A shuffled copy of `list` (every order equally likely); `list` is left as it was.
    template <class T>
    static std::vector<T> RandomizeList(const std::vector<T>& list) {
        std::vector<T> pool = list;
        std::vector<T> result;
        result.reserve(list.size());
        while (!pool.empty()) {
            const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
            result.push_back(pool[index]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return result;
    }

    /// `nbObjects` elements taken round-robin from `possibleObjects` (so each appears as evenly as
    /// possible, the first ones once more), shuffled. Empty for no possible objects or a count below one.
    template <class T>
    static std::vector<T> DispatchAndRandomizeObjects(const std::vector<T>& possibleObjects, int nbObjects) {
        std::vector<T> spread;
        if (possibleObjects.empty() || nbObjects <= 0) return spread;
        spread.reserve(static_cast<size_t>(nbObjects));
        for (int i = 0; i < nbObjects; ++i)
            spread.push_back(possibleObjects[static_cast<size_t>(i) % possibleObjects.size()]);
        return RandomizeList(spread);
    }

    /// Copies of the templates, each at a different position drawn from `positions` with the template's own
    /// rotation, under `parent` (at the top when null). Templates beyond the number of positions are not
    /// copied, and neither is a template that is gone; `positions` is left as it was.
    template <class ObjectRef>
    static std::vector<Engine::GameObject*> IntantiateObjectsAtRandomPositions(
        const std::vector<ObjectRef>& templates, const std::vector<Engine::Vec3>& positions,
        Engine::GameObject* parent) {
        std::vector<const Engine::GameObject*> originals;
        originals.reserve(templates.size());
        for (const auto& t : templates)
            originals.push_back(Target(t));
        return InstantiateAtRandomPositions(originals, positions, parent);
    }

    /// Each object's T, in order; null for an object that is gone or has no T, so positions match.
    template <class T, class ObjectRef>
    static std::vector<T*> GetComponentsForObjects(const std::vector<ObjectRef>& objects) {
        std::vector<T*> result;
        result.reserve(objects.size());
        for (const auto& object : objects) {
            const Engine::GameObject* target = Target(object);
            result.push_back(target ? target->GetComponent<T>() : nullptr);
        }
        return result;
    }

private:
    static std::vector<Engine::GameObject*> InstantiateAtRandomPositions(
        const std::vector<const Engine::GameObject*>& templates, const std::vector<Engine::Vec3>& positions,
        Engine::GameObject* parent);
    static const Engine::GameObject* Target(const Engine::GameObject* object) { return object; }
    static const Engine::GameObject* Target(const Engine::Ref<Engine::GameObject>& object) {
        return object.Get();
    }
};

}  // namespace Quillfin::Utils
