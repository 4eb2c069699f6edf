/*
 * Animates float values over time and runs delayed callbacks, all kept in one process-wide list.
 * The factories go through Make, which hooks the advance into the current world, stores the
 * accessors, end value and duration, and returns a handle that holds only an id. On each advance
 * Update picks the tween's clock, samples the start value once the delay is over, writes eased
 * values through the setter and finishes what is due. Handles look their tween up by id on each
 * call, so one that outlives its tween does nothing. A finished tween is first marked dead and
 * erased later, after the pass.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct TweenData {
    uint64_t id = 0;
    ObjectId target;  // none for delayed calls
    bool hasTarget = false;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    float from = 0.0f, to = 0.0f;
    // Set once the delay has passed and the start value has been sampled.
    bool started = false;
    // Both clocks are stamped at creation, because SetUpdate can switch the clock afterwards and
    // the start must then be measured on the chosen one.
    double createdGame = 0.0, createdReal = 0.0;
    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    // An ended tween stays in the list with this set until Update erases it, so code that walks
    // the list has to skip it.
    bool dead = false;
};

// Each tween is held by unique_ptr, so its address stays the same when the vector grows. Update
// relies on this: it holds a reference to a tween whose completion may add new ones.
struct Manager {
    std::vector<std::unique_ptr<TweenData>> tweens;
    // Ids start at 1, so the 0 in a default-constructed handle matches no tween.
    uint64_t nextId = 1;
    Engine* hookedEngine = nullptr;
    // Expires when the world lets go of the render callback that owns the token.
    std::weak_ptr<int> hookAlive;
};

Manager& M() {
    static Manager m;
    return m;
}

// Treats a dead tween as absent, even while it is still in the list.
TweenData* Find(uint64_t id) {
    for (auto& t : M().tweens)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

// Hooks the advance into the live world's frame, once per world.
void Hook() {
    Manager& m = M();
    Engine* e = Engine::Current();
    // With no live world the tween is still stored; the next Make that finds a world installs the
    // hook.
    if (!e) return;
    // Comparing the address is not enough, since a new world can be allocated where an old one
    // stood; the token must be alive as well.
    if (m.hookedEngine == e && !m.hookAlive.expired()) return;
    if (m.hookAlive.expired()) {
        // The world that carried the hook is gone: its tweens went with its objects.
        m.tweens.erase(std::remove_if(m.tweens.begin(), m.tweens.end(),
                                      [](auto& t) { return t->hasTarget && !Object::Resolve(t->target); }),
                       m.tweens.end());
    }
    // After this function returns, only the callback's capture owns the token, which ties the weak
    // pointer's life to the callback's.
    auto token = std::make_shared<int>(0);
    m.hookAlive = token;
    m.hookedEngine = e;
    e->AddRenderCallback([token] { Tweens::Update(); });
}

// Shared by all factories. A null target gives a tween tied to no object, which is how delayed
// calls run; the getter and setter may be empty too, and are tested before use.
TweenHandle Make(const Object* target, std::function<float()> getter, std::function<void(float)> setter,
                 float to, float seconds) {
    Hook();
    auto t = std::make_unique<TweenData>();
    t->id = M().nextId++;
    if (target) {
        t->target = target->GetId();
        t->hasTarget = true;
    }
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->to = to;
    // Zero, negative or NaN lengths become 0. Such a tween finishes on the first update after its
    // delay, before Update would divide by the duration.
    t->duration = seconds > 0 ? seconds : 0.0f;
    t->createdGame = Time::time;
    t->createdReal = Time::realtimeSinceStartup;
    uint64_t id = t->id;
    M().tweens.push_back(std::move(t));
    return TweenHandle(id);
}

bool TargetAlive(const TweenData& t) { return !t.hasTarget || Object::Resolve(t.target) != nullptr; }

// Ends a tween once; a second call returns at the dead check. With complete it writes the end
// value itself rather than an eased one, so no rounding is left over.
void Finish(TweenData& t, bool complete) {
    if (t.dead) return;
    if (complete && TargetAlive(t)) {
        if (t.setter) t.setter(t.to);
    }
    // Marked before the callback runs, so a handle used inside the completion already reads as
    // inactive and cannot complete the tween again.
    t.dead = true;
    if (complete && t.onComplete) {
        auto done = std::move(t.onComplete);
        done();
    }
}

// Builds a tween on a plain float member of any object type. The closures go through a Ref on each
// call, so they hold no raw pointer to an object that may be destroyed during the tween.
template <class T>
TweenHandle Property(T* target, float T::*field, float to, float seconds) {
    if (!target) return {};
    Ref<T> ref(target);
    return Make(
        target, [ref, field] { return ref ? ref.Get()->*field : 0.0f; },
        [ref, field](float v) {
            if (T* p = ref.Get()) p->*field = v;
        },
        to, seconds);
}

}  // namespace

// Maps progress to eased progress. Input is clamped first, so values outside 0 to 1 give the
// curve's ends.
float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5: the first gives 2 * 0.25 = 0.5 and the second -1 + 3 *
            // 0.5 = 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.09, so
            // setters must cope with values beyond the end value.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

bool TweenHandle::IsActive() const { return Find(id) != nullptr; }

// Without complete, the property stays where the last update left it and the completion is not
// called.
void TweenHandle::Kill(bool complete) {
    if (TweenData* t = Find(id)) {
        if (complete && !t->started && t->getter && TargetAlive(*t)) t->from = t->getter();
        Finish(*t, complete);
    }
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenData* t = Find(id)) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenData* t = Find(id)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (TweenData* t = Find(id)) t->unscaled = unscaledTime;
    return *this;
}

// The delay counts from the tween's creation, not from this call.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenData* t = Find(id)) t->delay = seconds > 0 ? seconds : 0.0f;
    return *this;
}

TweenHandle Tweens::Fade(CanvasGroup* g, float a, float s) { return Property(g, &CanvasGroup::alpha, a, s); }

// The alpha is nested inside color, where a pointer to a float member cannot reach, so this builds
// its own closures instead of using Property.
TweenHandle Tweens::Fade(Graphic* g, float a, float s) {
    if (!g) return {};
    Ref<Graphic> ref(g);
    return Make(
        g, [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float v) {
            if (Graphic* p = ref.Get()) p->color.a = v;
        },
        a, s);
}

TweenHandle Tweens::Fade(SpriteRenderer* r, float a, float s) {
    if (!r) return {};
    Ref<SpriteRenderer> ref(r);
    return Make(
        r, [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](float v) {
            if (SpriteRenderer* p = ref.Get()) p->color.a = v;
        },
        a, s);
}

TweenHandle Tweens::FillAmount(Image* i, float v, float s) { return Property(i, &Image::fillAmount, v, s); }

TweenHandle Tweens::MoveX(RectTransform* r, float x, float s) {
    if (!r) return {};
    Ref<RectTransform> ref(r);
    return Make(
        r, [ref] { return ref ? ref->GetPosition().x : 0.0f; },
        [ref](float v) {
            // The other coordinate is read afresh on each write, so a MoveX and a MoveY can run on
            // the same element without undoing each other.
            if (RectTransform* p = ref.Get()) p->SetPosition({v, p->GetPosition().y});
        },
        x, s);
}

TweenHandle Tweens::MoveY(RectTransform* r, float y, float s) {
    if (!r) return {};
    Ref<RectTransform> ref(r);
    return Make(
        r, [ref] { return ref ? ref->GetPosition().y : 0.0f; },
        [ref](float v) {
            if (RectTransform* p = ref.Get()) p->SetPosition({p->GetPosition().x, v});
        },
        y, s);
}

TweenHandle Tweens::MoveX(GameObject* o, float x, float s) {
    if (!o) return {};
    Ref<GameObject> ref(o);
    return Make(
        o, [ref] { return ref ? ref->transform.GetPosition().x : 0.0f; },
        [ref](float v) {
            if (GameObject* p = ref.Get()) p->transform.SetPosition({v, p->transform.GetPosition().y});
        },
        x, s);
}

TweenHandle Tweens::MoveY(GameObject* o, float y, float s) {
    if (!o) return {};
    Ref<GameObject> ref(o);
    return Make(
        o, [ref] { return ref ? ref->transform.GetPosition().y : 0.0f; },
        [ref](float v) {
            if (GameObject* p = ref.Get()) p->transform.SetPosition({p->transform.GetPosition().x, v});
        },
        y, s);
}

// The target only bounds the tween's life: once it no longer resolves, Update ends the tween
// without calling the getter or setter.
TweenHandle Tweens::To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                       float end, float seconds) {
    return Make(target, std::move(getter), std::move(setter), end, seconds);
}

// A tween with no accessors whose duration is the wait, so only its completion has an effect.
TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    TweenHandle h = Make(nullptr, nullptr, nullptr, 0.0f, seconds);
    h.OnComplete(std::move(callback)).SetEase(Ease::Linear);
    return h;
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    // Ids are collected first, because a completion may start tweens and so grow the list, which
    // would break a loop running over it.
    std::vector<uint64_t> ids;
    for (auto& t : M().tweens)
        if (!t->dead && t->hasTarget && t->target == target->GetId()) ids.push_back(t->id);
    for (uint64_t id : ids) {
        TweenHandle(id).Kill(complete);
        ++n;
    }
    return n;
}

void Tweens::KillAll(bool complete) {
    std::vector<uint64_t> ids;
    for (auto& t : M().tweens)
        if (!t->dead) ids.push_back(t->id);
    for (uint64_t id : ids) TweenHandle(id).Kill(complete);
    M().tweens.clear();
}

// Counts tweens still waiting out their delay as well as running ones.
size_t Tweens::ActiveCount() {
    size_t n = 0;
    for (auto& t : M().tweens)
        if (!t->dead) ++n;
    return n;
}

void Tweens::Update() {
    Manager& m = M();
    // Completions may start new tweens: those wait for the next advance.
    size_t count = m.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenData& t = *m.tweens[i];
        if (t.dead) continue;
        // Tested before the getter and setter are touched; a tween whose target is gone ends here
        // with no completion.
        if (!TargetAlive(t)) {
            t.dead = true;
            continue;
        }
        double now = t.unscaled ? Time::realtimeSinceStartup : Time::time;
        double start = (t.unscaled ? t.createdReal : t.createdGame) + t.delay;
        if (now < start) continue;
        if (!t.started) {
            t.started = true;
            // Sampled at the start, not at creation, so a delayed tween continues from whatever
            // value the property has by then.
            if (t.getter) t.from = t.getter();
        }
        // The same tolerance as timed waits, so a tween and a wait of equal length end together.
        if (now + 1e-4 >= start + t.duration) {
            Finish(t, true);
            continue;
        }
        // Created at 10 with delay 1 and duration 2, a tween has f = 0.5 at time 12. OutQuad turns
        // that into 0.75, so a fade from 1 to 0 writes 0.25.
        float f = float((now - start) / t.duration);
        if (t.setter) t.setter(t.from + (t.to - t.from) * EaseValue(t.ease, f));
    }
    // Erasing waits until the loop is over, so the indices above are not shifted.
    m.tweens.erase(std::remove_if(m.tweens.begin(), m.tweens.end(), [](auto& t) { return t->dead; }),
                   m.tweens.end());
}

}  // namespace engine
