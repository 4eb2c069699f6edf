/*
 * Keeps the record of each unit kind in memory and converts it to and from JSON for the save file.
 * Each access by kind goes through Index; a kind outside the arrays reads as not shown with best
 * wave 0, and writes to it are ignored. Changes reach the file only through Save.
 */
#include "game/battle/help_record.h"

#include "engine/files/files.h"
#include "engine/reflect/reflect.h"
#include "game/persistence/save_manager.h"

namespace game {

namespace {
// With Kinds at 3, values 0 to 2 are valid indexes; 3 or a negative value gives -1, which callers
// must test before indexing.
int Index(GameType kind) {
    int i = static_cast<int>(kind);
    return i >= 0 && i < HelpRecord::Kinds ? i : -1;
}
}  // namespace

std::string HelpRecord::Path() { return engine::Files::PersistentDataPath() + "/hlp.json"; }

HelpRecord HelpRecord::Load() {
    LoadResult loaded = SaveManager::Load(Path());
    if (!loaded.Ok()) return HelpRecord{};
    bool ok = true;
    HelpRecord record = FromJson(loaded.text, &ok);
    // Only text that was loaded but is not a JSON object is set aside; the record is then still at
    // its defaults.
    if (!ok) SaveManager::SetAside(Path(), "not a help record");
    return record;
}

bool HelpRecord::Save() const { return SaveManager::SaveSystemFile(ToJson(), Path()); }

bool HelpRecord::WasShown(GameType kind) const {
    int i = Index(kind);
    return i >= 0 && ControlsShown[size_t(i)];
}

void HelpRecord::MarkShown(GameType kind) {
    if (int i = Index(kind); i >= 0) ControlsShown[size_t(i)] = true;
}

int HelpRecord::Best(GameType kind) const {
    int i = Index(kind);
    return i >= 0 ? BestWave[size_t(i)] : 0;
}

bool HelpRecord::OfferWave(GameType kind, int wave) {
    int i = Index(kind);
    // Equalling the best is not a new best: with 7 stored, wave 7 returns false, while 8 is stored
    // and returns true.
    if (i < 0 || wave <= BestWave[size_t(i)]) return false;
    BestWave[size_t(i)] = wave;
    return true;
}

std::string HelpRecord::ToJson() const {
    engine::Json j;
    j["ControlsShown"] = ControlsShown;
    j["BestWave"] = BestWave;
    return j.dump(2);
}

HelpRecord HelpRecord::FromJson(const std::string& text, bool* ok) {
    HelpRecord r;
    // The last argument turns exceptions off, so broken text gives a discarded value that the next
    // line tests.
    engine::Json j = engine::Json::parse(text, nullptr, false);
    bool good = !j.is_discarded() && j.is_object();
    if (good) {
        // Kinds added later read as not yet shown.
        if (auto it = j.find("ControlsShown"); it != j.end() && it->is_array())
            for (size_t i = 0; i < it->size() && i < size_t(Kinds); ++i)
                if ((*it)[i].is_boolean()) r.ControlsShown[i] = (*it)[i].get<bool>();
        // Each element is checked alone, so one bad value does not lose the others. The range is
        // tested as int64_t before narrowing to int: 999999 is kept, 1000000 leaves 0.
        if (auto it = j.find("BestWave"); it != j.end() && it->is_array())
            for (size_t i = 0; i < it->size() && i < size_t(Kinds); ++i)
                if ((*it)[i].is_number_integer() && (*it)[i].get<int64_t>() >= 0 &&
                    (*it)[i].get<int64_t>() < 1000000)
                    r.BestWave[i] = int((*it)[i].get<int64_t>());
    }
    if (ok) *ok = good;
    return r;
}

}  // namespace game
