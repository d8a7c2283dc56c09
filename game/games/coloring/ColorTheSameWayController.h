#pragma once
// Colour the same way: a coloured model in the mermaid's bubble, a blank copy beside it. The child picks a
// swatch and touches the blank areas whose model has that colour; the round is won when all are coloured.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/coloring/ColorTheSameWayColor.h"
#include "game/games/coloring/ColorsManager.h"
#include "game/games/coloring/PartToColor.h"
#include "game/games/commons/Bubble.h"
#include "game/games/commons/GameController.h"
#include "game/games/commons/StaticHelp.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

class ColorTheSameWayController : public Commons::GameController {
public:
    /// Seconds from the colours' draw to the first touch accepted.
    static constexpr float AnimationWaiting = 1.5f;

    /// Colour of the selected swatch.
    Engine::Color CurrentColor = Engine::Color::White();
    /// Tags of the selected swatch (its own list, so tags it gains later count); null before any choice.
    const std::vector<std::string>* CurrentTags() const;

    /// The swatch the child switched on.
    void SelectSwatch(ColorTheSameWayColor& swatch);
    /// Points the hint at an area to touch, or at the swatch to pick next.
    void UpdateHelp();
    void Next() override;

    const std::vector<Engine::Ref<PartToColor>>& PartsToColor() const { return _partsToColor; }
    ColorsManager* Palette() const { return _colorsManager.Get(); }
    bool Ended() const { return _ended; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine InitializationRoutine();
    void InitializeColors();
    PartToColor* GetFirstUncoloredPart() const;
    PartToColor* GetFirstUncoloredPartForTags(const std::vector<std::string>* tags) const;
    Engine::Routine EndGameRoutine();

    Engine::Ref<Commons::Help::StaticHelp> _help;
    std::vector<Engine::Ref<PartToColor>> _partsToColor;
    Engine::Ref<ColorsManager> _colorsManager;
    Engine::Ref<TheRightPicture::Bubble> _bubble;
    Engine::Ref<ColorTheSameWayColor> _currentSwatch;
    std::vector<std::string> _currentTagsSeen;  // what the driver reads as CurrentTags
    bool _ended = false;
};

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay
