#pragma once
// Runs a scene-configured action list when its object comes into contact with an object of a given tag.
#include <string>

#include "engine/physics/Collision2D.h"
#include "engine/scene/ActionList.h"

namespace Quillfin::Games::Commons {

/// Reacts to the start of a contact or a trigger overlap with an object tagged `_tag`.
class OnCollisionWithTag : public Engine::Component {
public:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { OnContact(collision); }
    void OnTriggerEnter2D(const Engine::Collision2D& collision) override { OnContact(collision); }

    /// The tag that sets it off, and the calls it makes (scene data; code may set them too).
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Engine::ActionList& Action() { return _action; }

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_tag", _tag);
        v.Field("_action", _action);
    }

private:
    void OnContact(const Engine::Collision2D& collision);

    std::string _tag;
    Engine::ActionList _action;
};

}  // namespace Quillfin::Games::Commons
