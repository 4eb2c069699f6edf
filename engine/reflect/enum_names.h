#pragma once

// Names of an enumeration's values for authored data ("Legendary" as well as 3). The names of an
// enum stand in the header that declares it: every file that reads the enum then reads it the
// same way, instead of some files knowing the names and others silently not.

namespace engine {

/// Optional names of an enumeration's values. Saved files always hold the integer value.
template <class E>
struct EnumNames {
    static constexpr const char* const* names = nullptr;
    static constexpr int count = 0;
};

}  // namespace engine

/// At global scope, right after the enum's own namespace closes.
#define ENGINE_ENUM_NAMES(E, ...)                                         \
    template <>                                                           \
    struct engine::EnumNames<E> {                                         \
        static constexpr const char* list[] = {__VA_ARGS__};              \
        static constexpr const char* const* names = list;                 \
        static constexpr int count = int(sizeof(list) / sizeof(list[0])); \
    }
