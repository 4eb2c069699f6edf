#pragma once

#include <string>
#include <string_view>

namespace game {

/// Text as UTF-16 units and back. The byte form is WTF-8: UTF-8 that may also carry lone
/// surrogates (each as its own three-byte sequence), so any run of UTF-16 units survives the trip.
namespace Wtf8 {

/// Bytes that are not WTF-8 become U+FFFD; text this module wrote never has them.
std::u16string ToUtf16(std::string_view bytes);
/// A high surrogate followed by a low one is written as the single character they make.
std::string FromUtf16(std::u16string_view units);

}  // namespace Wtf8
}  // namespace game
