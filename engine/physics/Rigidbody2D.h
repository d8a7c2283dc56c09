#pragma once
// A simulated body: gravity, velocity, forces and impulses for the colliders of its object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

namespace Box2D {
class BodySync;
}

/// How the physics moves a body. Stored by number in scene data.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
/// Force: applied over the next physics step (newtons). Impulse: an instant change of momentum (N s).
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// Makes the colliders of its object one physics body. A dynamic body is moved by the simulation and writes
/// its pose to the Transform after each step; a kinematic one moves by its velocity only; a static one never
/// moves by itself. Setting the Transform from code teleports any of them. Values set before the body exists
/// (first physics step) are applied when it is made.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    /// Multiplies the world's gravity for this body; 1 by default, 0 floats.
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    /// Mass in kilograms (dynamic bodies); 1 by default, spread over the colliders' area.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Slows linear and angular motion; 0 and 0.05 by default.
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    /// Keeps the body from turning.
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// Linear velocity in world units per second, as of the last physics step or the last SetVelocity.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    /// Angular velocity in degrees per second, counter-clockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);
    /// Pushes the body at its centre of mass; only dynamic bodies respond.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Turns the body: newton metres (Force) or N m s (Impulse).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// False while the simulation has put the body to sleep (it wakes on contact, force or move).
    bool IsAwake() const { return _awake; }

    void VisitFields(FieldVisitor& v) override;

private:
    friend class Box2D::BodySync;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _gravityScale = 1;
    float _mass = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;

    // State shared with the physics module: what the game asked for since the last step, and what the last
    // step produced.
    unsigned _revision = 0;
    Vec2 _velocity{};
    float _angularVelocity = 0;
    bool _velocitySet = false;
    Vec2 _force{}, _impulse{};
    float _torque = 0, _angularImpulse = 0;
    bool _awake = true;
};

}  // namespace Engine
