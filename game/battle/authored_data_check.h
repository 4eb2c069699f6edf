#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace game {

/// The authored data every run checks before any save file is read or written, the same way in
/// every mode: every file of the authored folder loads, every template and scene builds, and for
/// each unit kind its definitions, maps and item pool are there and sound (what --list checks);
/// the chest and achievement definitions are there, sound and unique. A file that is not a
/// regular file (a FIFO, a device, a folder) is refused without being waited on.
class AuthoredDataCheck {
public:
    /// Each problem found, one line naming the file and the field; none when the data is sound.
    static std::vector<std::string> Problems();
    /// Writes each problem to err; true when there was none.
    static bool Passes(std::ostream& err);
};

}  // namespace game
