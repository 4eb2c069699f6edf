#pragma once

// Rectangles in authored data: [x, y, width, height] or {"x":..,"y":..,"width":..,"height":..}.
// Include only in .cpp files (it pulls in reflect.h).

#include "engine/reflect/reflect.h"

namespace engine {

template <>
struct Codec<Rect> {
    static void Read(const Json& v, Rect& out, ReadContext& ctx);
    static Json Write(const Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }
};

}  // namespace engine
