#pragma once

#include <string>

namespace game {

/// Decrypted save text made ready for the JSON reader, so that one odd spot costs one field
/// rather than the whole record: a leading byte-order mark goes, and a number too large for any
/// field (1e400) becomes null, which the field then refuses on its own.
std::string PrepareRecordText(std::string text);

}  // namespace game
