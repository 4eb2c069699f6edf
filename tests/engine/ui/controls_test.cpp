/*
 * Exercises image fills, a slider, a toggle group and a switch on one canvas. The fill test reads
 * triangles straight from BuildShape; the control tests set values in code or queue finger events,
 * then run frames so that the events are routed. Listeners write into locals, which shows which
 * changes are announced and how often. Touch points are offsets from the screen centre, where the
 * elements are anchored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {
struct ControlsTest : UiFixture {
    GameObject* canvas = nullptr;
    void SetUp() override { canvas = MakeCanvas(); }
};

// Adds up triangle areas from a flat list with three points to a triangle. Each is half the
// absolute cross product of two edges, so winding does not matter: (0,0), (100,0), (0,60) gives
// 6000 / 2 = 3000. An empty list gives 0, and overlapping triangles would be counted twice.
float ShapeArea(const std::vector<Vector2>& p) {
    float area = 0;
    // Adding 2 to i, rather than subtracting it from the unsigned size, keeps the test right for
    // lists shorter than two points.
    for (size_t i = 0; i + 2 < p.size(); i += 3)
        area += std::fabs((p[i + 1].x - p[i].x) * (p[i + 2].y - p[i].y) -
                          (p[i + 2].x - p[i].x) * (p[i + 1].y - p[i].y)) /
                2;
    return area;
}
}  // namespace

TEST_F(ControlsTest, FilledImagesShowTheirShareOfTheRectangle) {
    auto* image = MakeElement(canvas, "Reload", {0, 0}, {100, 60})->GetComponent<Image>();
    image->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f}, {Image::FillMethod::Horizontal, 1, true, 0.6f},
        {Image::FillMethod::Vertical, 0, true, 0.5f},    {Image::FillMethod::Vertical, 1, true, 0.1f},
        {Image::FillMethod::Radial360, 0, true, 0.125f}, {Image::FillMethod::Radial360, 2, false, 0.5f},
        {Image::FillMethod::Radial360, 3, true, 0.8f},   {Image::FillMethod::Radial360, 1, true, 1.0f},
        {Image::FillMethod::Radial360, 0, true, 0.0f},
    };
    // Reused for every case, so BuildShape has to replace the contents: points left from the
    // previous case would add to the area.
    std::vector<Vector2> points, uvs;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << int(c.method) << " origin " << c.origin << " amount " << c.amount);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        image->BuildShape(points, uvs);
        // The rectangle is 100 x 60 = 6000, so an amount of 0.25 should cover 1500.
        float expected = 6000.0f * c.amount;
        // A sweep covers its share of the angle; on a rectangle that is its share of the area only
        // at none, half and a whole turn.
        if (c.method == Image::FillMethod::Radial360 && c.amount != 0.5f && c.amount != 1.0f &&
            c.amount != 0.0f) {
            EXPECT_GT(ShapeArea(points), 0.0f);
            EXPECT_LT(ShapeArea(points), 6000.0f);
        } else {
            EXPECT_NEAR(ShapeArea(points), expected, 1.0f);
        }
        for (Vector2 uv : uvs) {
            EXPECT_GE(uv.x, -1e-4f);
            EXPECT_LE(uv.x, 1 + 1e-4f);
        }
    }
    // Horizontal from the left: the shown part is the left quarter of the picture too.
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = 0;
    image->fillAmount = 0.25f;
    image->BuildShape(points, uvs);
    for (size_t i = 0; i < points.size(); ++i) {
        // The points are relative to the centre: the left edge is at -50 and a quarter of the
        // width is 25, so nothing may lie right of -25.
        EXPECT_LE(points[i].x, -50 + 25 + 1e-3f);
        EXPECT_LE(uvs[i].x, 0.25f + 1e-4f);
    }
}

TEST_F(ControlsTest, SliderClampsAndDrivesItsFill) {
    GameObject* bar = MakeElement(canvas, "HealthBar", {0, 0}, {200, 20});
    GameObject* area = MakeElement(bar, "Fill Area", {0, 0}, {0, 0}, false);
    // Stretched over the bar, so the fill's anchors are fractions of the bar's own width.
    RT(area)->Stretch();
    GameObject* fill = MakeElement(area, "Fill", {0, 0}, {0, 0});
    auto* slider = bar->AddComponent<Slider>();
    slider->fillRect = RT(fill);
    slider->maxValue = 400;
    float seen = -1;
    slider->onValueChanged.AddListener([&](float v) { seen = v; });
    // 100 out of 400 is a quarter, which the fill shows by moving its right anchor to 0.25.
    slider->SetValue(100);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(RT(fill)->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(seen, 100);
    slider->SetValue(900);
    EXPECT_FLOAT_EQ(slider->value(), 400);
    // -1 lies outside the slider's range, so if it is still there afterwards, the listener was not
    // called.
    seen = -1;
    slider->SetValueWithoutNotify(0);
    EXPECT_EQ(seen, -1);

    // Dragging sets the value where the finger is; a non-interactable bar ignores it.
    Input::PressFinger(1, Centre({50, 0}));
    Frame();
    EXPECT_NEAR(slider->value(), 300, 0.5f);
    Input::ReleaseFinger(1, Centre({50, 0}));
    Frame();
    slider->interactable = false;
    // This point would mean 10 / 200 * 400 = 20 if the bar took the touch, far enough from 300 to
    // tell.
    Tap(1, Centre({-90, 0}));
    EXPECT_NEAR(slider->value(), 300, 0.5f);
}

TEST_F(ControlsTest, TogglesInAGroupAreOneChoice) {
    GameObject* groupObj = MakeElement(canvas, "Quality", {0, 0}, {600, 100}, false);
    auto* group = groupObj->AddComponent<ToggleGroup>();
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        // The boxes sit at x = -200, 0 and 200 from the centre.
        GameObject* box =
            MakeElement(groupObj, "Level" + std::to_string(i), {-200.0f + 200 * i, 0}, {80, 80});
        GameObject* mark = MakeElement(box, "Check", {0, 0}, {50, 50});
        t[i] = box->AddComponent<Toggle>();
        t[i]->graphic = mark->GetComponent<Image>();
        t[i]->group = group;
    }
    int changes = 0;
    // Added before the first change, so both the switch-on in code and the later switch-off by the
    // group are counted, giving 2.
    t[0]->onValueChanged.AddListener([&](bool) { ++changes; });
    t[0]->SetIsOn(true);
    Tap(1, Centre({200, 0}));  // the third box
    EXPECT_FALSE(t[0]->isOn);
    EXPECT_TRUE(t[2]->isOn);
    EXPECT_EQ(group->ActiveToggle(), t[2]);
    // The check mark's enabled state follows isOn, also for a toggle that the group turned off.
    EXPECT_FALSE(t[0]->graphic->IsEnabled());
    EXPECT_TRUE(t[2]->graphic->IsEnabled());
    EXPECT_EQ(changes, 2);
    Tap(1, Centre({200, 0}));  // tapping the chosen one keeps it
    EXPECT_TRUE(t[2]->isOn);
}

TEST_F(ControlsTest, SwitchFlipsOnTapAndSlidesInRealTimeEvenWhenPaused) {
    GameObject* track = MakeElement(canvas, "SoundSwitch", {0, 0}, {120, 50});
    GameObject* knob = MakeElement(track, "Knob", {0, 0}, {50, 50});
    auto* sw = track->AddComponent<Switch>();
    sw->handle = RT(knob);
    sw->background = track->GetComponent<Image>();
    sw->SetIsOnWithoutNotify(false);
    bool state = false;
    sw->onValueChanged.AddListener([&](bool on) { state = on; });
    // Stops scaled game time, so the knob can only arrive if its slide runs on unscaled time.
    Time::timeScale = 0.0f;
    Tap(1, Centre());
    EXPECT_TRUE(sw->isOn);
    EXPECT_TRUE(state);
    // Ten frames of 0.02 s give the slide 0.2 s on top of the two frames of the tap.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(sw->KnobPosition(), 1.0f);
    // The knob stops inside the track: half of 120 minus half of 50 is 35.
    EXPECT_NEAR(RT(knob)->anchoredPosition.x, 35.0f, 1e-3f);
    EXPECT_EQ(track->GetComponent<Image>()->color, sw->onColor);
    // The scale is static, so it is put back rather than left at 0 for later tests. The EXPECT
    // checks above do not leave the function, so this line runs even when one fails.
    Time::timeScale = 1.0f;
}
