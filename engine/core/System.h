#pragma once
// A module's per-frame work (input, physics, animation, rendering, audio), plugged into a World.

namespace Engine {

class World;

/// Frame order: BeginFrame, StepPhysics, Starts, Update, resumed sequences, AfterRoutines, LateUpdate,
/// EndFrame, then deferred destruction and the scene switch.
class System {
public:
    virtual ~System() = default;
    /// Input is dispatched here, before anything updates.
    virtual void BeginFrame(World&) {}
    /// One fixed physics step of 1/30 s; contacts are delivered after it.
    virtual void StepPhysics(World&) {}
    /// After Update and the sequences: animators advance here.
    virtual void AfterRoutines(World&) {}
    /// After LateUpdate: the frame is drawn and audio advances.
    virtual void EndFrame(World&) {}
    /// Before the current scene's objects are destroyed by a switch, and after the new one loaded.
    virtual void SceneUnloading(World&) {}
    virtual void SceneLoaded(World&) {}
};

}  // namespace Engine
