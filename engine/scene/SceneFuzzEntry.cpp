/*
 * Pushes arbitrary bytes through the scene loader in a throwaway world, copies the templates that
 * came out of them, ticks one frame and makes the previously current world current again.
 */
#include "engine/scene/SceneFuzzEntry.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

int LoadSceneFromBytes(const std::uint8_t* data, std::size_t size, const ComponentRegistry* registry) {
    if (!registry) registry = ComponentRegistry::Current();
    if (!registry) return 0;
    World world;
    World* previous = World::Current();
    world.MakeCurrent();
    SceneLoader loader(world, *registry);
    AssetProblems problems;
    loader.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", problems);
    // Copying is where broken references would bite: copy every template once.
    std::vector<GameObject*> templates;
    // The templates are collected before the first copy is made, so no walk over the holder's
    // children is under way while Instantiate creates objects.
    for (Transform* t : loader.Holder().GetTransform().Children())
        templates.push_back(&t->Owner());
    for (GameObject* t : templates)
        Instantiate(*t, Vec3{1, 2, 0}, 90.0f);
    world.Tick();
    if (previous) previous->MakeCurrent();
    return 0;
}

}  // namespace Engine
