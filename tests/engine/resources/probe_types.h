#pragma once

// Asset and component types that exist only for the resource tests, and the fixture roots.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/resources/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace probe {

/// tests/data/<name>: "resources" holds sound fixtures, "broken" one broken file per fault.
inline std::string DataRoot(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / name)
        .string();
}

struct Unit : engine::Asset {
    std::string DisplayName;
    int HP = 100;
    virtual std::string Kind() const = 0;
    static void Describe(engine::TypeDescriptor<Unit>& d);
};
struct Tank : Unit {
    int Armor = 0;
    std::string Kind() const override { return "tank"; }
    static void Describe(engine::TypeDescriptor<Tank>& d);
};
struct Ship : Unit {
    int Sails = 0;
    std::string Kind() const override { return "ship"; }
    static void Describe(engine::TypeDescriptor<Ship>& d);
};
struct Config : engine::Asset {
    float volume = 1.0f;
    std::shared_ptr<Unit> favourite;
    std::vector<std::shared_ptr<Unit>> roster;
    static void Describe(engine::TypeDescriptor<Config>& d);
};
struct Twin : engine::Asset {
    static void Describe(engine::TypeDescriptor<Twin>&) {}
};
struct Lonely : engine::Asset {
    static void Describe(engine::TypeDescriptor<Lonely>&) {}
};

/// Records that name others of their kind, to show a ring of references fails instead of looping.
struct ProbeChain : engine::Asset {
    std::shared_ptr<ProbeChain> next;
    static void Describe(engine::TypeDescriptor<ProbeChain>& d);
};

/// Counts calls, so tests see what ran inside a copy and what a failed copy never started.
struct Counters {
    int awakes = 0;
    int starts = 0;
    int destroys = 0;
};
extern Counters counters;

struct Gun : engine::Component {
    int damage = 1;
    engine::Ref<engine::GameObject> muzzle;
    void Awake() override { ++counters.awakes; }
    void OnDestroy() override { ++counters.destroys; }
    static void Describe(engine::TypeDescriptor<Gun>& d);
};

struct Body : engine::Component {
    float speed = 1.0f;
    engine::Ref<engine::GameObject> turret;
    engine::Ref<Gun> gun;
    engine::Ref<engine::GameObject> muzzle;
    engine::Ref<engine::GameObject> self;
    std::shared_ptr<Unit> unit;
    bool refsReadyInAwake = false;
    bool started = false;
    void Awake() override {
        ++counters.awakes;
        refsReadyInAwake = bool(turret) && bool(gun);
    }
    void Start() override {
        ++counters.starts;
        started = true;
    }
    void OnDestroy() override { ++counters.destroys; }
    static void Describe(engine::TypeDescriptor<Body>& d);
};

/// Something other than Component comes first among its bases, so the component's address is
/// not the object's: field reading must go through the registered type.
struct Shape {
    virtual ~Shape() = default;
    int sides = 4;
};
struct Box : Shape, engine::Component {
    engine::Vector2 size;
    static void Describe(engine::TypeDescriptor<Box>& d);
};

}  // namespace probe
