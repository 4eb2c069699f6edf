#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// The interface sound player: clicks, coins, success and upgrade sounds, played once over any
/// sound still playing.
class UiFxManager : public engine::Component {
public:
    /// The first created instance.
    static UiFxManager* Instance;
    engine::Ref<engine::AudioSource> stereo;
    /// The sound of every menu button.
    std::shared_ptr<engine::AudioClip> click;

    void Play(const std::shared_ptr<engine::AudioClip>& sound);
    /// Plays the click sound.
    void Click();

    ~UiFxManager() override;
    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "UiFxManager"; }
    static void Describe(engine::TypeDescriptor<UiFxManager>& d);
};

}  // namespace game
