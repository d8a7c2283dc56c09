/*
 * Supplies components whose effects the scene tests can observe. VisitFields lists what is loaded
 * and copied, while hooks and methods leave traces in a shared event list or in runtime members.
 * RegisterTestComponents must run before a scene naming these types is loaded. A Spawner then
 * instantiates its template frame by frame, and a Fish can call methods on other components
 * through its action list.
 */
#pragma once
// Components the scene tests load from files: every field kind, a spawner of templates, a child that
// refers to its template's root.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"

namespace SceneTest {

using namespace Engine;

/// What the components did, in order ("Awake Fish", "Start Pond").
inline std::vector<std::string>& Events() {
    // A static inside an inline function is one object for the whole program, so every test file
    // that includes this sees the same list.
    static std::vector<std::string> events;
    return events;
}

enum class Mood { Calm = 0, Happy = 2 };

struct Stripe {
    std::string label;
    Color tint;
    void VisitFields(FieldVisitor& v) {
        v.Field("label", label);
        v.Field("tint", tint);
    }
};

struct Fish : Component {
    bool _hungry = false;
    int _points = 0;
    float _speed = 0;
    std::string _label;
    Mood _mood = Mood::Calm;
    Vec2 _size;
    Vec3 _target;
    Color _tint;
    SpriteAsset _sprite;
    AudioClipAsset _splash;
    Ref<GameObject> _home;
    Ref<Fish> _buddy;
    std::vector<Ref<GameObject>> _friends;
    std::vector<Stripe> _stripes;
    ActionList _onEaten;
    int eaten = 0;

    void VisitFields(FieldVisitor& v) override {
        v.Field("_hungry", _hungry);
        v.Field("_points", _points);
        v.Field("_speed", _speed);
        v.Field("_label", _label);
        v.Field("_mood", _mood);
        v.Field("_size", _size);
        v.Field("_target", _target);
        v.Field("_tint", _tint);
        v.Field("_sprite", _sprite);
        v.Field("_splash", _splash);
        v.Field("_home", _home);
        v.Field("_buddy", _buddy);
        v.Field("_friends", _friends);
        v.Field("_stripes", _stripes);
        v.Field("_onEaten", _onEaten);
        // Declared as state, so it can be read but is neither saved nor copied: a copy of a fish
        // with eaten = 4 starts at 0.
        v.State("eaten", eaten);
    }
    void Eat(int points) {
        eaten += points;
        // Runs after the count is raised, so the configured calls already see the new total.
        _onEaten.Invoke();
    }

protected:
    void Awake() override { Events().push_back("Awake " + GetGameObject().Name()); }
    void Start() override { Events().push_back("Start " + GetGameObject().Name()); }
    void Update() override {
        Vec3 p = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({p.x + _speed, p.y, p.z});
    }
};

/// On a template's child: must point at its own copy's root after Instantiate.
struct Follower : Component {
    Ref<GameObject> _root;
    Ref<Fish> _body;
    void VisitFields(FieldVisitor& v) override {
        v.Field("_root", _root);
        v.Field("_body", _body);
    }

protected:
    void Awake() override {
        // Records the root's name as seen in Awake, which reveals whether references were in place
        // by then.
        Events().push_back("Awake Follower of " + (_root ? _root->Name() : std::string("nothing")));
    }
};

/// Makes up to _max copies of _template, one a frame, _offset apart, under itself.
struct Spawner : Component {
    Ref<GameObject> _template;
    Ref<GameObject> _shellTemplate;
    int _max = 0;
    Vec3 _offset;
    // Left out of VisitFields, so it is runtime data that loading and copying do not carry over.
    std::vector<Ref<GameObject>> spawned;
    void VisitFields(FieldVisitor& v) override {
        v.Field("_template", _template);
        v.Field("_shellTemplate", _shellTemplate);
        v.Field("_max", _max);
        v.Field("_offset", _offset);
    }
    // Only forgets the copies and destroys none, yet Update starts making new ones because it
    // counts this list.
    void Reset() { spawned.clear(); }

protected:
    void Update() override {
        if (!_template || static_cast<int>(spawned.size()) >= _max) return;
        // Counts from 1, so with an offset of 2 the copies are placed at 2, 4 and 6 and none lands
        // on the spawner itself.
        const float n = static_cast<float>(spawned.size() + 1);
        spawned.emplace_back(&Instantiate(*_template, _offset * n, 0.0f, &GetGameObject()));
    }
};

inline void RegisterTestComponents(ComponentRegistry& r) {
    r.Register<Fish>("Fish");
    r.Register<Follower>("Follower");
    r.Register<Spawner>("Spawner");
    // Action lists name a method by text, such as "Fish" and "Eat", so a method must be registered
    // to be callable from one.
    r.Method<Fish>("Eat", &Fish::Eat);
    r.Method<Spawner>("Reset", &Spawner::Reset);
}

}  // namespace SceneTest
