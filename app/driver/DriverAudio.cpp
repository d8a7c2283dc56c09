// audio: what sounds now and what was played since the last call, by the game's audio identifiers.
#include "app/driver/Driver.h"
#include "app/driver/DriverCommands.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/audio/AudioCatalogue.h"

namespace Mossaria {

using Json = nlohmann::json;

namespace {

Json Record(const Engine::AudioPlayRecord& r, bool played) {
    using Quillfin::Audio::AudioIdentifier;
    using Quillfin::Audio::AudioType;
    // A negative identifier means the sound has no catalogue number. One that is 0 or more but has
    // no row keeps its number as "id" and still takes its clip as "name".
    const auto* row =
        r.identifier >= 0 ? Quillfin::Audio::FindAudio(static_cast<AudioIdentifier>(r.identifier)) : nullptr;
    // Checked before the cast, so a number outside the range gives a null type. A type added after
    // Voice would also be reported as null until this bound moves.
    const bool knownType = r.type >= 0 && r.type <= static_cast<int>(AudioType::Voice);
    Json j{{"id", r.identifier >= 0 ? Json(r.identifier) : Json(nullptr)},
           // A sound outside the catalogue (a scene's own music or sentence) goes by its clip.
           {"name", row ? row->name : r.clip},
           {"type",
            knownType ? Json(Quillfin::Audio::AudioTypeName(static_cast<AudioType>(r.type))) : Json(nullptr)},
           {"volume", r.volume},
           {"clip", r.clip},
           {"object", r.object},
           {"loop", r.loop},
           {"oneShot", r.oneShot}};
    // A past play is placed by the game time at which it began, a sounding one by how far it has
    // got.
    if (played)
        j["time"] = r.gameTime;
    else
        j["position"] = r.position;
    return j;
}

Json Audio(Engine::World& world) {
    Engine::AudioSystem* audio = world.GetSystem<Engine::AudioSystem>();
    if (!audio) return DriverError("this run has no audio system");
    // Both lists are taken without a frame between them, so they describe the same moment.
    Json playing = Json::array();
    for (const auto& r : audio->NowPlaying())
        playing.push_back(Record(r, false));
    Json played = Json::array();
    for (const auto& r : audio->TakePlays())
        played.push_back(Record(r, true));
    return Json{{"ok", true}, {"playing", playing}, {"played", played}};
}

}  // namespace

void AddAudioCommands(Driver& driver) {
    // The handler keeps a reference to the world, which must outlive the driver's commands.
    Engine::World& world = driver.GetWorld();
    driver.AddCommand("audio", [&world](const Json&) { return Audio(world); });
}

}  // namespace Mossaria
