#pragma once

// The text enumerations, whose header carries their names for authored data.

#include "engine/render/text_style.h"
