#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// The main menu's marker for a ready chest: shown exactly while the first chest can be opened.
class ChestsButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> Notification;

    /// A chest is queued and its timer has run out.
    static bool ChestReady();
    void Refresh();

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "ChestsButton"; }
    static void Describe(engine::TypeDescriptor<ChestsButton>& d);

private:
    int token = 0;
};

}  // namespace game
