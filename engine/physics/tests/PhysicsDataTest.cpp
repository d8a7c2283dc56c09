// The physics components as scene files give them: created by name, fields loaded, shapes rebuilt.
#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/tests/PhysicsTestSupport.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldsJson.h"

using namespace PhysicsTest;
using nlohmann::json;

namespace {

// A component type with its fields as JSON text, and two points that tell whether the loaded shape
// is the right one.
struct DataCase {
    const char* type;
    const char* fields;
    Vec2 inside, outside;
};

class PhysicsData : public PhysicsFixture, public ::testing::WithParamInterface<DataCase> {
protected:
    PhysicsData() { RegisterPhysicsComponents(registry); }

    // Fills the fields before the component joins the object, so it is attached with its data
    // already in place. FieldsFromJson must return an empty result.
    Component& Load(GameObject& o, const std::string& type, const json& fields) {
        auto component = registry.Create(type);
        EXPECT_NE(component, nullptr) << type;
        EXPECT_TRUE(FieldsFromJson(*component, fields, world, &registry).empty()) << type;
        return o.AddComponent(std::move(component));
    }

    ComponentRegistry registry;
};

TEST_P(PhysicsData, CollidersLoadTheirShapeFromData) {
    const DataCase& c = GetParam();
    GameObject& o = world.CreateObject("loaded");
    Component& component = Load(o, c.type, json::parse(c.fields));
    EXPECT_EQ(registry.NameOf(component), c.type);
    world.Tick();
    EXPECT_NE(physics.OverlapPoint(c.inside), nullptr);
    EXPECT_EQ(physics.OverlapPoint(c.outside), nullptr);
}

// Each outside point catches a likely mistake. The box spans x 0 to 2, and (-0.5, 0) would be
// inside if the offset were ignored. The point (2, 2) is within the triangle's bounds but past its
// slanted side, where x + y is 3.
INSTANTIATE_TEST_SUITE_P(
    Types, PhysicsData,
    ::testing::Values(
        DataCase{"BoxCollider2D",
                 R"({"_size": [2, 1], "_offset": [1, 0], "_isTrigger": true})",
                 {1.9f, 0.4f},
                 {-0.5f, 0}},
        DataCase{"CircleCollider2D", R"({"_radius": 2})", {0, 1.9f}, {0, 2.1f}},
        DataCase{"PolygonCollider2D", R"({"_points": [[0, 0], [3, 0], [0, 3]]})", {0.5f, 0.5f}, {2, 2}}),
    [](const auto& param) { return std::string(param.param.type); });

TEST_F(PhysicsData, RigidBodySettingsFromDataDriveTheBody) {
    GameObject& o = world.CreateObject("loaded");
    Load(o, "CircleCollider2D", json::object());
    // Gravity is off, so the impulse of 1 is all that changes the velocity: 1 divided by a mass of
    // 1 gives 1.
    Load(o, "Rigidbody2D", json::parse(R"({"_bodyType": 0, "_gravityScale": 0, "_mass": -3})"));
    auto* rb = o.GetComponent<Rigidbody2D>();
    rb->AddForce({0, 1}, ForceMode2D::Impulse);
    world.Tick();
    EXPECT_NEAR(rb->Velocity().y, 1, 1e-4);  // a mass that is not positive counts as 1 kg
    EXPECT_EQ(o.GetTransform().Position().x, 0);
}

TEST_F(PhysicsData, FieldsLoadedAfterTheFirstStepReshapeTheBody) {
    GameObject& piece = Box("piece", {2, 0, 0});
    Box("goal", {0, 0, 0});
    // The first step builds the body at width 1, spanning x 1.5 to 2.5, clear of the goal's edge
    // at 0.5.
    world.Tick();
    Take();
    // At width 3 the left edge moves to 2 - 1.5 = 0.5 and meets the goal's right edge, which
    // counts as touching. The body must be rebuilt from the new size for this to show.
    EXPECT_TRUE(FieldsFromJson(*piece.GetComponent<BoxCollider2D>(), json::parse(R"({"_size": [3, 1]})"),
                               world, &registry)
                    .empty());
    world.Tick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"piece CollisionEnter goal", "goal CollisionEnter piece",
                                                "piece CollisionStay goal", "goal CollisionStay piece"}));
}

}  // namespace
