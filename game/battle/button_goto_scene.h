#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// A menu or result-screen button that loads an authored scene ("Restart": the current one).
/// It listens to the Button on its object.
class ButtonGotoScene : public engine::Component {
public:
    std::string SceneName;

    /// Loads SceneName through SceneSwitch.
    virtual void Click();

    void Awake() override;
    const char* TypeName() const override { return "ButtonGotoScene"; }
    static void Describe(engine::TypeDescriptor<ButtonGotoScene>& d);
};

/// Moves on from the first scene (the one carrying the persistent systems) to SceneName before
/// its first frame, unless another scene was loaded first (tests and the simulation do).
class LoadSceneOnStart : public engine::Component {
public:
    std::string SceneName = "MainMenu";

    void Start() override;
    const char* TypeName() const override { return "LoadSceneOnStart"; }
    static void Describe(engine::TypeDescriptor<LoadSceneOnStart>& d);
};

}  // namespace game
