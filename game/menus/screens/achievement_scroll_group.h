#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Template;
class Text;
}  // namespace engine

namespace game {

class Achievement;

/// The achievements screen's list: one row per achievement in the definitions' order, shown a
/// page at a time (the screen has no scrolling), with the count of prizes waiting to be claimed.
class AchievementScrollGroup : public engine::Component {
public:
    std::shared_ptr<engine::Template> AchievementTemplate;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> buttonPrevious, buttonNext;
    /// "Page 1 / 3".
    engine::Ref<engine::Text> pageLabel;
    /// "Prizes to claim: 2".
    engine::Ref<engine::Text> unclaimedLabel;
    int rowsPerPage = 8;
    /// Canvas units from one row's centre to the next.
    float rowStep = 62.0f;
    int page = 0;

    void Reload();
    void Clear();
    void BuildCards(const std::vector<std::shared_ptr<Achievement>>& data);
    void TurnPage(int step);
    int PageCount() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "AchievementScrollGroup"; }
    static void Describe(engine::TypeDescriptor<AchievementScrollGroup>& d);

private:
    void ShowUnclaimed();
    int count = 0;
};

}  // namespace game
