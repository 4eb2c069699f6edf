#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

/// A headless world with a 1280 x 720 screen and clean input, plus builders of interface trees.
struct UiFixture : ::testing::Test {
    engine::Engine world;

    UiFixture() {
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    ~UiFixture() override {
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }

    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* o = world.CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    /// A child with fixed anchors at the parent's centre (or given anchors), an optional image.
    engine::GameObject* MakeElement(engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 position, engine::Vector2 size, bool image = true) {
        engine::GameObject* o = world.CreateObject(name, parent);
        auto* r = o->AddComponent<engine::RectTransform>();
        r->anchoredPosition = position;
        r->sizeDelta = size;
        if (image) o->AddComponent<engine::Image>();
        return o;
    }
    engine::RectTransform* RT(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>(); }

    /// One frame: the input events queued so far are applied and routed, then the world steps.
    void Frame() {
        engine::EventSystem::BeginFrame(0.02f);
        world.Step(0.02f);
    }
    void Tap(int64_t finger, engine::Vector2 p) {
        engine::Input::PressFinger(finger, p);
        Frame();
        engine::Input::ReleaseFinger(finger, p);
        Frame();
    }
};

/// Screen centre of a 1280 x 720 screen plus an offset.
inline engine::Vector2 Centre(engine::Vector2 offset = {}) { return engine::Vector2{640, 360} + offset; }
