#pragma once
// The objects of one loaded file by their file ids.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

/// Objects by file id, keyed by the id's JSON text (3 or "shell", see SceneLoader::IdKey).
struct FileIds {
    std::map<std::string, size_t> index;  // id -> place in `objects`
    std::vector<Ref<GameObject>> objects;

    /// The object with that key, or null (also once it is destroyed).
    GameObject* Find(const std::string& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : objects[it->second].Get();
    }
};

}  // namespace Engine
