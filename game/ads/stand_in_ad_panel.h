#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class StandInAd;

/// The desktop stand-in advertisement on screen: a full-screen panel over everything with a
/// countdown in real time (it runs while the game is paused) and a skip or close button.
class StandInAdPanel : public engine::Component {
public:
    /// Builds the panel for an advertisement and shows it; one that closes early goes away on its
    /// first frame, before the reward, as a player skipping it would.
    static StandInAdPanel* Open(std::weak_ptr<StandInAd> ad, bool rewarded, float seconds,
                                bool closesEarly = false);

    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Text> buttonLabel;
    engine::Ref<engine::Button> closeButton;

    /// The close or skip button.
    void Close();
    /// Real seconds left on the countdown.
    float SecondsLeft() const;

    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "StandInAdPanel"; }
    static void Describe(engine::TypeDescriptor<StandInAdPanel>& d);

private:
    void Refresh();
    std::weak_ptr<StandInAd> ad;
    bool rewarded = false;
    double endsAt = 0.0;
    bool finished = false;
    bool closed = false;
    bool closesEarly = false;
};

}  // namespace game
