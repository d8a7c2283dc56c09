#pragma once
// A world with physics, and a component that writes down every contact event it gets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PhysicsTest {

using namespace Engine;

/// Logs "<own name> <event> <other name>" for each event.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnCollisionEnter2D(const Collision2D& c) override { Log("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Log("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Log("CollisionExit", c); }
    void OnTriggerEnter2D(const Collision2D& c) override { Log("TriggerEnter", c); }
    void OnTriggerStay2D(const Collision2D& c) override { Log("TriggerStay", c); }
    void OnTriggerExit2D(const Collision2D& c) override { Log("TriggerExit", c); }
    Collision2D last;

private:
    void Log(const char* what, const Collision2D& c) {
        last = c;
        _log.push_back(GetGameObject().Name() + " " + what + " " + (c.other ? c.other->Name() : "(gone)"));
    }
    std::vector<std::string>& _log;
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() : physics(world.AddSystem(std::make_unique<PhysicsSystem>(world))) {
        world.MakeCurrent();
    }

    /// An object at `position` with a box collider of `size` and a recorder.
    GameObject& Box(const std::string& name, Vec3 position, Vec2 size = {1, 1}, bool trigger = false) {
        GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        o.AddComponent<Recorder>(log);
        return o;
    }
    /// The log since the last call, then cleared.
    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }

    World world;
    PhysicsSystem& physics;
    std::vector<std::string> log;
};

}  // namespace PhysicsTest
