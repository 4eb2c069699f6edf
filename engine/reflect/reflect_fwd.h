#pragma once

// Light forward declarations, so headers can declare `static void Describe(TypeDescriptor<T>&)`
// without pulling in the JSON library.
namespace engine {
template <class T>
class TypeDescriptor;
class ReadContext;
}  // namespace engine
