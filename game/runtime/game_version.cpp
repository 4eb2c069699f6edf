// The game library's own version line, shown by --help and logs.
namespace game {
const char* GameVersion() { return "Skirmish 0.1"; }
}  // namespace game
