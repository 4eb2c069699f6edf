#pragma once

#include <memory>

#include "engine/pathfinding/path.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

/// A unit's route requester. It sends its requests to the active path-finder and holds at most
/// one pending: a new request cancels the previous one, whose callback is then never called.
/// Once the seeker is destroyed its pending request is dropped without a callback.
class Seeker : public Component {
public:
    static void Describe(TypeDescriptor<Seeker>& d);
    const char* TypeName() const override { return "Seeker"; }

    /// Requests a route; `callback` gets the answer in a later frame. Without an active
    /// path-finder the answer is an error, also delivered in a later frame.
    std::shared_ptr<Path> StartPath(Vector2 start, Vector2 end, OnPathDelegate callback);
    /// Drops the pending request, if any, without calling its callback.
    void CancelCurrentPathRequest();
    /// True when no request is waiting for its answer.
    bool IsDone() const;
    /// The last request made (answered or not), or nullptr.
    const std::shared_ptr<Path>& GetCurrentPath() const { return current; }

    /// Hands over answers no path-finder will deliver (none active, or destroyed meanwhile).
    void Update() override;
    void OnDestroy() override;

private:
    void Deliver(const Path& path);

    std::shared_ptr<Path> current;
    OnPathDelegate callback;
};

}  // namespace engine
