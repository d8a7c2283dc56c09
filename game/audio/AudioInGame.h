#pragma once
// A scene's Audio: takes its volume from the current settings when created, and may start by itself.
#include "game/audio/Audio.h"

namespace Quillfin::Audio {

/// Volumes are applied once, at creation: a change in the settings reaches it from the next scene load.
class AudioInGame : public Audio {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    bool _playOnCreate = false;
};

}  // namespace Quillfin::Audio
