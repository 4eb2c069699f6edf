#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How a route request ended.
enum class PathCompleteState {
    NotCalculated,  // still queued
    Error,          // no route: see errorLog
    Complete,       // reaches the end point (or the walkable node nearest to it)
    Partial,        // reaches the node closest to an unreachable end point (only when asked for)
};

/// One route request and, once computed, its answer. The path-finder fills it in and hands it to
/// the request's callback in a later frame.
struct Path {
    /// The points as requested, in world coordinates.
    Vector2 startPoint;
    Vector2 endPoint;
    /// The route in world coordinates, start first: the start point, the centre of every grid node
    /// passed, then the end point. A point that lay on a blocked or off-grid node is replaced by
    /// the centre of the walkable node it was moved to. Empty on error.
    std::vector<Vector2> vectorPath;
    /// The grid nodes of the route (indices into the graph), start first.
    std::vector<int> nodes;
    bool error = false;
    /// Why the request failed; empty when it did not.
    std::string errorLog;
    PathCompleteState state = PathCompleteState::NotCalculated;
    /// Frame in which the request was made; the answer comes in a later one.
    int64_t requestFrame = 0;

    bool IsDone() const { return state != PathCompleteState::NotCalculated; }
    /// True once a newer request of the same seeker (or an explicit cancel) replaced this one:
    /// its callback will not be called.
    bool IsCancelled() const { return cancelled; }
    void Cancel() { cancelled = true; }

    /// Makes this a new, unanswered request, keeping the room its lists have grown.
    void Reset() {
        vectorPath.clear();
        nodes.clear();
        error = false;
        errorLog.clear();
        state = PathCompleteState::NotCalculated;
        requestFrame = 0;
        cancelled = false;
        delivered = false;
    }

    /// Marks the request as failed with a reason.
    void Fail(std::string message) {
        error = true;
        errorLog = std::move(message);
        state = PathCompleteState::Error;
        vectorPath.clear();
        nodes.clear();
    }

private:
    friend class Pathfinder;
    friend class Seeker;
    bool cancelled = false;
    bool delivered = false;
};

/// Called on the main thread with the finished request.
using OnPathDelegate = std::function<void(const Path&)>;

}  // namespace engine
