// One libFuzzer target per drill: built by tools/fuzz/build.sh with SKIRMISH_FUZZ_DRILL set to
// the drill's name ("settings", "map", ...). A broken loader promise stops the run like a crash,
// so the input is kept.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "regression/drills.h"

#ifndef SKIRMISH_FUZZ_DRILL
#error "build with -DSKIRMISH_FUZZ_DRILL=\"name\""
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Loaders log every refusal; the drills check the lines themselves.
    engine::Debug::SetEcho(false);
    hardening::KeepResourceRoot(true);
    if (!hardening::DrillByName(SKIRMISH_FUZZ_DRILL)) {
        std::fprintf(stderr, "no drill named %s\n", SKIRMISH_FUZZ_DRILL);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const hardening::Drill drill = *hardening::DrillByName(SKIRMISH_FUZZ_DRILL);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    hardening::Problems problems = hardening::RunDrill(drill, input);
    if (!problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "drill %s: %s\n", SKIRMISH_FUZZ_DRILL, p.c_str());
        std::abort();
    }
    return 0;
}
