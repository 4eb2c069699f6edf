#include "engine/pathfinding/seeker.h"

#include "engine/core/time.h"
#include "engine/pathfinding/pathfinder.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace engine {

void Seeker::Describe(TypeDescriptor<Seeker>&) {}
REGISTER_COMPONENT(Seeker);

std::shared_ptr<Path> Seeker::StartPath(Vector2 start, Vector2 end, OnPathDelegate onComplete) {
    CancelCurrentPathRequest();
    callback = std::move(onComplete);
    if (Pathfinder* finder = Pathfinder::active) {
        // The path-finder checks that this seeker still lives before it computes or calls back,
        // so the raw pointer in the wrapper is never used after the seeker is gone.
        current = finder->StartPath(
            start, end, [this](const Path& p) { Deliver(p); }, this);
    } else {
        current = std::make_shared<Path>();
        current->startPoint = start;
        current->endPoint = end;
        current->requestFrame = Time::frameCount;
        current->Fail("No active path-finder in the scene");
    }
    return current;
}

void Seeker::CancelCurrentPathRequest() {
    if (current && !current->delivered) current->Cancel();
}

bool Seeker::IsDone() const { return !current || current->delivered || current->cancelled; }

void Seeker::Deliver(const Path& path) {
    if (current.get() != &path || path.cancelled) return;
    // Moved out first: the callback may start the next request, which replaces both.
    OnPathDelegate cb = std::move(callback);
    callback = nullptr;
    if (cb) cb(path);
}

void Seeker::Update() {
    if (!current || current->delivered || current->cancelled) return;
    if (current->state != PathCompleteState::Error || current->requestFrame >= Time::frameCount) return;
    current->delivered = true;
    Deliver(*current);
}

void Seeker::OnDestroy() {
    CancelCurrentPathRequest();
    callback = nullptr;
}

}  // namespace engine
