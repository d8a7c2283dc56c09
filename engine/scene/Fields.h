#pragma once
// Serialised fields. A component lists its data fields once, in VisitFields; the same list serves loading
// scene files, copying by Instantiate, validation and the automation driver's reads. Beside them it lists
// the runtime state a test may read (a score, a lock): read-only, never loaded from a file, never copied
// by Instantiate; a file that names one gets a problem.
//
//   void VisitFields(Engine::FieldVisitor& v) override {
//       v.Field("_speed", _speed);            // float
//       v.Field("_shellTemplate", _shell);    // Ref<GameObject>
//       v.Field("_colors", _colors);          // std::vector<Color>
//       v.State("Score", _score);             // runtime state, read by the driver's get
//       v.State("Empty", [this] { return _items.empty(); });  // computed only when read
//   }
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Component;
class ComponentRegistry;
class FieldVisitor;

/// What a serialised field holds; the driver and the asset check report it.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vec2,
    Vec3,
    Color,
    Asset,
    ObjectRef,
    ComponentRef,
    List,
    Record,
    Actions,
    Map
};

/// Kinds of asset a field can name; each is a path under assets/ without its extension's folder.
enum class AssetKind { Sprite, AudioClip, Animation, Font };

/// A named asset: "sprites/shapes/star" style names, resolved by the module that loads that kind.
template <AssetKind K>
struct AssetName {
    std::string name;
    bool Empty() const { return name.empty(); }
    bool operator==(const AssetName&) const = default;
};
using SpriteAsset = AssetName<AssetKind::Sprite>;
using AudioClipAsset = AssetName<AssetKind::AudioClip>;
using AnimationAsset = AssetName<AssetKind::Animation>;
using FontAsset = AssetName<AssetKind::Font>;

/// Turns references into data and back. The scene module implements it for files and for Instantiate.
class ReferenceMapper {
public:
    virtual ~ReferenceMapper() = default;
    /// The data form of a reference (an id in the file), or null JSON for none.
    virtual nlohmann::json SaveObject(const GameObject* object) = 0;
    /// Resolves the data form, possibly later (references may point forward in a file). `assign` gets the
    /// object or null and returns false when the object lacks the component type the field needs.
    virtual void LoadObject(const nlohmann::json& data, std::function<bool(GameObject*)> assign) = 0;
    /// Records a problem with the field being loaded ("expected a number").
    virtual void Error(const std::string& what) = 0;
    /// Checks an asset name of a given kind (the asset check reports unknown ones).
    virtual void CheckAsset(AssetKind, const std::string&) {}
    /// The registry that action lists are checked against while loading, or null for none.
    virtual const ComponentRegistry* Registry() const { return nullptr; }
};

/// How one field type is written and read.
struct FieldOps {
    FieldKind kind;
    std::string (*typeName)();
    nlohmann::json (*save)(const void* value, ReferenceMapper& refs);
    void (*load)(void* value, const nlohmann::json& data, ReferenceMapper& refs);
};

/// Receives each field of a component or record in declaration order.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    template <class T>
    void Field(const char* name, T& value);
    /// Runtime state under `name`: a member, or a function returning the value (called only by a visitor
    /// that reads state). Types are those of fields, plus std::map<std::string, V>.
    template <class T>
    void State(const char* name, const T& value);
    virtual void Visit(const char* name, void* value, const FieldOps& ops) = 0;
    /// Whether VisitState wants the runtime state; loading and copying leave it false and never see it.
    virtual bool ReadsState() const { return false; }
    virtual void VisitState(const char*, const void*, const FieldOps&) {}
};

/// A plain record stored inside a component field (a list of them is common).
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
    t.VisitFields(v);
}
&&!std::is_base_of_v<Component, T>;

template <class T, class = void>
struct FieldTraits;  // one specialisation per supported type, in FieldTraits.h

}  // namespace Engine

#include "engine/scene/FieldTraits.h"

namespace Engine {
template <class T>
void FieldVisitor::Field(const char* name, T& value) {
    Visit(name, &value, FieldTraits<T>::Ops());
}
template <class T>
void FieldVisitor::State(const char* name, const T& value) {
    if (!ReadsState()) return;
    if constexpr (std::is_invocable_v<const T&>) {
        using V = std::remove_cvref_t<std::invoke_result_t<const T&>>;
        const V computed = value();
        VisitState(name, &computed, FieldTraits<V>::Ops());
    } else {
        VisitState(name, &value, FieldTraits<T>::Ops());
    }
}
}  // namespace Engine

// Action lists are a field kind like the others; every module that declares fields gets them.
#include "engine/scene/ActionList.h"
