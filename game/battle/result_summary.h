#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// The result screen's line of what happened, under its heading: which player won a battle of
/// two opponents (or which side, in a custom battle), or the survival wave reached with the best
/// wave so far (which it raises in the help record).
class ResultSummary : public engine::Component {
public:
    engine::Ref<engine::Text> outcome;

    /// The line for the battle as the game state left it; empty when there is nothing to add.
    /// bestWave is the best survival wave before this battle.
    static std::string Line(int bestWave, int waveReached);
    /// Fills the line, once per screen (later calls show the same).
    void Render();

    void Start() override { Render(); }
    const char* TypeName() const override { return "ResultSummary"; }
    static void Describe(engine::TypeDescriptor<ResultSummary>& d);

private:
    bool rendered = false;
    std::string line;
};

}  // namespace game
