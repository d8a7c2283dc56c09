#pragma once
// The wardrobe's pop-up that explains a locked outfit's challenge and how far the child has got.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

/// On the pop-up panel (which it shows and hides); its widgets are set in the scene and may be empty.
class ChallengePopUp : public Engine::Component {
public:
    /// Fills the pop-up for the outfit's challenge and shows it; an outfit without a challenge, or a
    /// level without an entry, leaves it hidden (the click has played).
    void OpenPopUp(std::string_view outfit);
    /// Plays the click and hides the pop-up.
    void ClosePopUp();

    void VisitFields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIImage> _achievementImage;
    Engine::Ref<Engine::UIText> _challengeText;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::UIText> _status;
};
