/*
 * Gives the physics tests an engine world of their own and short helpers to fill it, run it and
 * read back what happened. Objects made by Ball and Wall carry a ContactLog that appends to the
 * fixture's shared list of lines, which Count then searches. Googletest builds a new fixture for
 * each test, so the world and the log start empty.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"

namespace physics_test {

using namespace engine;

/// Writes every contact and trigger call it receives as "<object>:<call>:<other object>".
struct ContactLog : Component {
    // Not owned. It stays null until the test sets it, and calls that arrive before then are
    // dropped.
    std::vector<std::string>* lines = nullptr;
    void Note(const char* what, const GameObject* other) {
        // A touch of Ball with Wall gives "Ball:CollisionEnter:Wall"; tests match this text
        // exactly.
        if (lines) lines->push_back(gameObject()->name + ":" + what + ":" + (other ? other->name : "?"));
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c.gameObject); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.gameObject); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.gameObject); }
    void OnTriggerEnter2D(Collider2D* o) override { Note("TriggerEnter", o->gameObject()); }
    void OnTriggerStay2D(Collider2D* o) override { Note("TriggerStay", o->gameObject()); }
    void OnTriggerExit2D(Collider2D* o) override { Note("TriggerExit", o->gameObject()); }
};

struct PhysicsFixture : ::testing::Test {
    Engine world;
    // Shared by the logs of many objects, so its order is the order of the calls. Tests clear it
    // to look at one phase alone.
    std::vector<std::string> lines;

    GameObject* Make(const std::string& name, Vector2 at) {
        GameObject* o = world.CreateObject(name);
        // Set before components are added, so a body or collider starts at this place. The object
        // has no parent, so local and world position are the same.
        o->transform.localPosition = at;
        return o;
    }
    /// A dynamic circle with a contact log.
    GameObject* Ball(const std::string& name, Vector2 at, float radius = 0.5f, bool trigger = false) {
        GameObject* o = Make(name, at);
        o->AddComponent<Rigidbody2D>();
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        o->AddComponent<ContactLog>()->lines = &lines;
        return o;
    }
    /// A static box with a contact log.
    GameObject* Wall(const std::string& name, Vector2 at, Vector2 size, bool trigger = false) {
        GameObject* o = Make(name, at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        o->AddComponent<ContactLog>()->lines = &lines;
        return o;
    }
    // Compares whole lines, so a misspelt name counts as zero and can make a check for "no calls"
    // pass.
    size_t Count(const std::string& line) const {
        return size_t(std::count(lines.begin(), lines.end(), line));
    }
    // A frame at the default length holds one physics step of 0.02 s, so n is also the number of
    // steps.
    void Steps(int n) { world.RunFrames(n); }
};

}  // namespace physics_test
