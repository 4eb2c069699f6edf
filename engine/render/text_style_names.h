#pragma once

// Names of the text enumerations in authored data. Include only in .cpp files (pulls in reflect.h).

#include "engine/reflect/reflect.h"
#include "engine/render/text_style.h"

ENGINE_ENUM_NAMES(engine::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
ENGINE_ENUM_NAMES(engine::FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic");
