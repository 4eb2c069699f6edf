/*
 * Feeds arbitrary bytes to the game's loaders, as save files or as authored assets, and reports
 * broken promises as a list of problems. RunDrill picks the drill; it opens a DrillScope, puts the
 * input into the Workspace, or parses it directly for a template, loads it and then uses the
 * result much as the game would. Refusing bad input is fine as long as an error names the file,
 * and a save file must afterwards read back equal to the record in memory. An empty list means
 * that nothing was found. The scope resets process-wide statics, so drills have to run one after
 * another in a process.
 */
#include "drills.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/pathfinding/pathfinder.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/game_info.h"
#include "game/battle/i_team_group.h"
#include "game/battle/map_loading_script.h"
#include "game/battle/unit_factory.h"
#include "game/persistence/caesar.h"
#include "game/persistence/empty_encoding.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/record_file.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/unit.h"
#include "game/units/upgradable_value.h"

namespace hardening {
namespace fs = std::filesystem;
using namespace game;

namespace {

// ---- the folders a drill works in ----

/// A private folder for the process: a persistent data folder, and a resource root that shows
/// the real assets through links beside a folder "Fuzz" (and a "scenes" of links) the drills
/// write their inputs into. In memory when the machine offers it: every save is flushed to disk.
struct Workspace {
    // Both data and root lie under base, so removing base clears everything.
    std::string base, data, root;

    Workspace() {
        std::string parent =
            ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path().string();
        std::string pattern = parent + "/skirmish-drill-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, which is why pattern is a writable string and
        // becomes base. Without a folder no drill can run, hence the abort.
        if (!::mkdtemp(pattern.data())) std::abort();
        base = pattern;
        data = base + "/data";
        root = base + "/assets";
        fs::create_directories(data);
        fs::create_directories(root + "/Fuzz");
        fs::create_directories(root + "/scenes");
        const fs::path real = engine::Resources::DefaultRoot();
        // The error_code overloads keep a failed listing or link from throwing; the asset is then
        // simply not there.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(real, ec)) {
            std::string name = entry.path().filename().string();
            // "scenes" has to be a real folder here. Were it a link like the others, the scene
            // drill's own file would be written into the real assets.
            if (name == "scenes") continue;
            fs::create_directory_symlink(entry.path(), root + "/" + name, ec);
        }
        // The scenes are linked file by file instead, so they stand beside the file the scene
        // drill writes.
        for (const auto& entry : fs::directory_iterator(real / "scenes", ec))
            fs::create_symlink(entry.path(), root + "/scenes/" + entry.path().filename().string(), ec);
    }
    ~Workspace() {
        std::error_code ec;
        fs::remove_all(base, ec);  // links are removed, never followed
    }

    // Made on the first call and kept for the whole process; the folder is removed when static
    // objects are destroyed at a normal exit.
    static Workspace& Get() {
        static Workspace w;
        return w;
    }

    /// Empties the data folder.
    void ClearData() const {
        // Removes the entries but keeps the folder itself, since its path stays in use as the
        // persistent data path.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data, ec)) fs::remove_all(entry.path(), ec);
    }
};

// Binary mode and an explicit size put the bytes on disk unchanged, zero bytes included. The
// folder must already exist.
void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Whatever stands between prefix and ending is accepted, so a name like "a.b.7.corrupt" matches
// "a.b" and ".corrupt". A folder that cannot be listed counts as having no match.
bool AnyFileEndingIn(const std::string& folder, const std::string& prefix, const std::string& ending) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(ending)) return true;
    }
    return false;
}

// Set through KeepResourceRoot and read when a DrillScope ends. While it is true the workspace
// stays the resource root, and the next scope finds it in place and skips SetRoot.
bool keepRoot = false;

/// The process state every drill starts from and leaves behind: no hooks, default game state,
/// the workspace as data folder and resource root, the identity cipher.
class DrillScope {
public:
    // Declared ahead of the worlds and synchronizers in a drill, so it is destroyed after them and
    // they still see the workspace while they shut down.
    DrillScope() : ws(Workspace::Get()) {
        engine::Files::SetFaultHook({});
        engine::Files::SetPersistentDataPath(ws.data);
        if (engine::Resources::Root() != ws.root) engine::Resources::SetRoot(ws.root);
        engine::Resources::ClearErrors();
        // A fixed seed makes every drill start from the same random state, so a problem can be
        // repeated from its input alone.
        engine::Random::InitState(7);
        engine::Time::timeScale = 1.0f;
        SaveManager::CipherType = std::make_shared<EmptyEncoding>();
        UnitSynchronizer::Catalogue = nullptr;
        ProgressEvents::Clear();
        BattleHooks::Clear();
        GameInfo::ResetToDefaults();
        BattleManager::AllTeams.clear();
        // Leaves no save file or ".corrupt" copy of an earlier drill, so what CheckSetAside finds
        // comes from the current one.
        ws.ClearData();
    }
    ~DrillScope() {
        BattleManager::AllTeams.clear();
        GameInfo::ResetToDefaults();
        BattleHooks::Clear();
        UnitSynchronizer::Catalogue = nullptr;
        SaveManager::CipherType = std::make_shared<EmptyEncoding>();
        engine::Time::timeScale = 1.0f;
        if (!keepRoot) engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        engine::Files::SetPersistentDataPath("");
    }
    // A copy would run the destructor twice and reset the global state in the middle of a drill.
    DrillScope(const DrillScope&) = delete;
    DrillScope& operator=(const DrillScope&) = delete;

    Workspace& ws;
};

// ---- checks shared by the drills ----

/// Every error line must name the file it is about.
void ErrorsNameTheFile(const engine::LogCapture& log, const std::string& file, Problems& problems) {
    // Adds one problem per offending line, so a single load can report several. Lines below error
    // level are not looked at.
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find(file) == std::string::npos)
            problems.push_back("an error line does not name " + file + ": " + line.text);
}

bool SomeErrorNames(const engine::LogCapture& log, const std::string& file) {
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find(file) != std::string::npos) return true;
    return false;
}

/// After a save file was loaded: an unreadable file was moved aside and said so, a readable one
/// was kept.
void CheckSetAside(const std::string& path, bool readable, const engine::LogCapture& log,
                   Problems& problems) {
    const std::string folder = fs::path(path).parent_path().string();
    const std::string name = fs::path(path).filename().string();
    // Found by the file name as prefix, so the copy must lie in the same folder as the original.
    bool setAside = AnyFileEndingIn(folder, name, ".corrupt");
    bool complained = SomeErrorNames(log, path);
    // Moving the file and logging an error must go together. The two checks after this compare the
    // outcome with the verdict formed before the load.
    if (setAside != complained)
        problems.push_back(setAside ? "moved " + path + " aside without an error naming it"
                                    : "logged an error about " + path + " but kept the file");
    if (!readable && !setAside) problems.push_back("an unreadable " + path + " was not moved aside");
    if (readable && setAside) problems.push_back("a readable " + path + " was moved aside");
}

/// What is on disk reads back as a record equal to the one in memory, and no error line went
/// without the file's name.
template <class T>
void CheckReadsBack(const std::string& path, const T& inMemory, const engine::LogCapture& log,
                    Problems& problems) {
    ErrorsNameTheFile(log, path, problems);
    // The file must exist and load even when the input was set aside, so the loader is expected to
    // have written a new one by then.
    T back{};
    if (LoadRecordFile(path, back) != RecordLoad::Loaded) {
        problems.push_back(path + " cannot be read back after the load");
        return;
    }
    // Comparing the compact JSON of both needs no equality operator on T and gives the text for
    // the message.
    if (CompactJson(back) != CompactJson(inMemory))
        problems.push_back(path + " reads back as another record: " + CompactJson(back) + " instead of " +
                           CompactJson(inMemory));
}

/// Puts the input on disk the way the drill's first byte asks, with the cipher it asks for.
std::string_view PlaceSaveFile(std::string_view input, const std::string& path) {
    // Mode 0 writes the body as it is but reads it through Caesar, 1 encrypts it with Caesar
    // first, and 2 uses no cipher. The byte 'a' is 97, and 97 % 3 = 1, so the file is encrypted.
    // The unsigned cast keeps bytes from 128 up from giving a negative remainder. Empty input
    // becomes an empty file in mode 0.
    const int mode = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 3;
    std::string_view body = input.empty() ? input : input.substr(1);
    if (mode == 2) {
        SaveManager::CipherType = std::make_shared<EmptyEncoding>();
        WriteFile(path, body);
    } else {
        // The cipher stays set after the return, for the loads and saves that follow; DrillScope
        // puts the default back.
        SaveManager::CipherType = std::make_shared<Caesar>();
        WriteFile(path, mode == 1 ? SaveManager::Encrypt(std::string(body)) : std::string(body));
    }
    return body;
}

/// Whether a record's own file text parses as that record (the loader's verdict to expect).
template <class T>
bool Parses(const std::string& path) {
    // Must run before a synchronizer touches the file, which may move it aside or write it anew.
    LoadResult file = SaveManager::Load(path);
    T record{};
    std::string reason;
    return file.Ok() && ParseRecord(file.text, record, reason, path);
}

// ---- save files ----

Problems DrillProgress(std::string_view input) {
    DrillScope scope;
    Problems problems;
    // Comes after the scope, whose constructor clears ProgressEvents and BattleHooks.
    AbstractMinigame::LinkCampaignProgress();
    const std::string path = SaveManager::GameProgressDataPath();
    PlaceSaveFile(input, path);
    const bool readable = Parses<GameProgressData>(path);

    // Opened after Parses, so that errors logged while forming the verdict are not counted against
    // the real load.
    engine::LogCapture log;
    ShopDataSynchronizer sync;
    sync.Init();
    sync.Reload();
    CheckSetAside(path, readable, log, problems);
    CheckReadsBack(path, sync.gameProgressData, log, problems);

    // What a won battle does with the record: pay, level up, open the campaign entries, spend.
    engine::LogCapture later;
    // Paid in before the spending below: a balance of 0 coins would go to 250 and then 150, and 0
    // gems to 2 and then 1.
    sync.AddCoins(250);
    sync.AddGems(2);
    sync.AddExp(400);
    // The entries are fetched for their effect on the record; the results are dropped. Planes is
    // included here but not in the victories below.
    for (GameType kind : {GameType::Tanks, GameType::Ships, GameType::Soldiers, GameType::Planes})
        sync.GetData().GetGameDataBy(kind);
    sync.ReduceCoins(100);
    sync.ReduceGems(1);
    for (GameType kind : {GameType::Tanks, GameType::Ships, GameType::Soldiers}) {
        // SetNextLevel is not told the kind, so the current game type is set first.
        GameInfo::SetGameType(kind);
        GameInfo::SetNextLevel(sync.GetData(), true);  // a campaign victory
    }
    // The changes made through GetData are saved explicitly before memory and disk are compared.
    sync.SaveData();
    CheckReadsBack(path, sync.gameProgressData, later, problems);
    return problems;
}

// Shared by the records that need no special steps. Sync has to offer Init, Reload and a data
// member that is a Record. The caller must hold a DrillScope, since none is opened here.
template <class Sync, class Record>
Problems DrillPlainRecord(std::string_view input, const std::string& path,
                          const std::function<void(Sync&)>& use) {
    Problems problems;
    PlaceSaveFile(input, path);
    const bool readable = Parses<Record>(path);
    engine::LogCapture log;
    Sync sync;
    sync.Init();
    sync.Reload();
    CheckSetAside(path, readable, log, problems);
    CheckReadsBack(path, sync.data, log, problems);

    // A second capture keeps lines from the load from being judged again after the use.
    engine::LogCapture later;
    // No save follows, unlike in DrillProgress, so the setters called by use must write the file
    // themselves or the comparison fails.
    use(sync);
    CheckReadsBack(path, sync.data, later, problems);
    return problems;
}

Problems DrillSettings(std::string_view input) {
    DrillScope scope;
    return DrillPlainRecord<SettingsSynchronizer, SettingsData>(input, SaveManager::SettingsDataPath(),
                                                                [](SettingsSynchronizer& s) {
                                                                    s.SetLanguage(s.GetLanguage());
                                                                    // The sound is flipped so that the record really
                                                                    // changes; language and quality are set to the
                                                                    // values they already have.
                                                                    s.SetSound(!s.GetSound());
                                                                    s.SetQualityLevel(s.GetQualityLevel());
                                                                });
}

Problems DrillStatistics(std::string_view input) {
    DrillScope scope;
    return DrillPlainRecord<StatisticsSynchronizer, StatisticsData>(input, SaveManager::StatsDataPath(),
                                                                    [](StatisticsSynchronizer& s) {
                                                                        // One battle's worth, as the result
                                                                        // screen and the kill credit add it.
                                                                        s.AddUnitsKilled(3);
                                                                        s.AddTimesDead(1);
                                                                        s.AddVictories(1);
                                                                        s.AddDefeats(1);
                                                                        s.AddBossesKilled(1);
                                                                        s.AddExpEarned(400);
                                                                        s.AddCoinsEarned(250);
                                                                        s.AddGemsEarned(2);
                                                                    });
}

/// The authored definitions, read once from the real assets.
const std::vector<std::shared_ptr<Unit>>& Prototypes() {
    // Runs once per process. It switches to the real root for the reading and then to the
    // workspace root, whatever was set before. The units are shared by later drills, so callers
    // clone them and leave these unchanged.
    static const std::vector<std::shared_ptr<Unit>> units = [] {
        engine::LogCapture quiet;
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        auto all = UnitSynchronizer::LoadCatalogue(SaveManager::UnitLocalResourcesPath);
        engine::Resources::SetRoot(Workspace::Get().root);
        return all;
    }();
    return units;
}

Problems DrillUnitFile(std::string_view input) {
    const auto& prototypes = Prototypes();
    DrillScope scope;
    Problems problems;
    // Also keeps the remainder below from dividing by zero.
    if (prototypes.empty()) return {"there are no unit definitions to load save files for"};
    // Byte 0 is the cipher mode, byte 1 the unit, the rest the file. With 4 prototypes a second
    // byte of 6 picks 6 % 4 = 2, the third one. Input shorter than two bytes takes the first.
    const size_t pick = input.size() > 1 ? static_cast<unsigned char>(input[1]) % prototypes.size() : 0;
    // The pick byte is not part of the file: the mode byte, then the file.
    std::string shaped(input.substr(0, 1));
    if (input.size() > 2) shaped.append(input.substr(2));

    std::shared_ptr<Unit> unit = prototypes[pick]->Clone();
    // The catalogue hands out this same object, not a clone, so the uses of unit below act on the
    // object the synchronizer was given.
    UnitSynchronizer::Catalogue = [unit] { return std::vector<std::shared_ptr<Unit>>{unit}; };
    // The scope has just emptied the data folder, so the units' folder has to be made again before
    // the file is written.
    fs::create_directories(SaveManager::UnitPath());
    const std::string path = SaveManager::GetUnitPath(*unit);
    PlaceSaveFile(shaped, path);
    LoadResult placed = SaveManager::Load(path);
    // Readable: every progress field sound. A file with a bad field loads the rest and is kept aside.
    std::vector<std::string> badFields;
    // LoadFromJson returns true even when single fields are bad, so the list must be empty as
    // well. The trial runs on its own clone and leaves unit untouched for the real load.
    const bool readable = placed.Ok() &&
                          prototypes[pick]->Clone()->LoadFromJson(placed.text, nullptr, &badFields) &&
                          badFields.empty();

    engine::LogCapture log;
    UnitSynchronizer sync;
    sync.Init();
    sync.Reload();
    CheckSetAside(path, readable, log, problems);
    ErrorsNameTheFile(log, path, problems);

    // The card's uses in the menus and the battles.
    engine::LogCapture later;
    // The results are dropped from here on; the calls are made to see that loaded progress can be
    // worked with.
    unit->RecountStats();
    (void)unit->GetUpgradePrice();
    (void)unit->ReadyToUpgrade();
    (void)unit->IsBought();
    std::shared_ptr<Unit> copy = unit->Clone();
    copy->RecountStats();
    // Adds a card and saves, so the file read back below holds the state of unit after its use,
    // not just after the load.
    unit->CountAsPrize();
    ErrorsNameTheFile(later, path, problems);

    // Starts from the untouched prototype, so the progress it ends up with has to come from the
    // file.
    std::shared_ptr<Unit> fresh = prototypes[pick]->Clone();
    if (!fresh->Reload())
        problems.push_back(path + " cannot be read back after the load");
    else if (fresh->ToSaveJson() != unit->ToSaveJson())
        problems.push_back(path + " reads back as another unit: " + fresh->ToSaveJson());
    return problems;
}

// ---- authored files ----

/// A catalogue entry of a real unit kind whose maps are replaced (and, for unit drills, whose
/// unit list is one definition).
class DrillMinigame : public AbstractMinigame {
public:
    // inner must not be null: the forwarding methods use it without a check.
    DrillMinigame(std::shared_ptr<AbstractMinigame> inner, std::shared_ptr<engine::Template> map)
        : inner(std::move(inner)), map(std::move(map)) {}
    GameType GetGameType() const override { return inner->GetGameType(); }
    std::type_index GetUnitType() const override { return inner->GetUnitType(); }
    MiniGame GameInit() const override { return inner->GameInit(); }
    float PathfinderNodeSize() const override { return inner->PathfinderNodeSize(); }
    int PathfinderGridHeight() const override { return inner->PathfinderGridHeight(); }
    int PathfinderGridWidth() const override { return inner->PathfinderGridWidth(); }
    engine::Vector2 PathfinderPos() const override { return inner->PathfinderPos(); }
    std::shared_ptr<engine::Template> GetPool() const override { return inner->GetPool(); }
    std::shared_ptr<engine::Template> GetPrefab() const override { return inner->GetPrefab(); }
    std::vector<std::shared_ptr<engine::Template>> GetBosses() const override { return inner->GetBosses(); }
    std::vector<std::shared_ptr<Unit>> GetAllUnitsData() const override { return inner->GetAllUnitsData(); }
    std::shared_ptr<ITeamGroup> GetTeamGroup() const override { return inner->GetTeamGroup(); }
    engine::Vector2 PowerUpScale() const override { return inner->PowerUpScale(); }
    // The list, the map by name and the default map all give the same template, so the input is
    // used whichever way a map is chosen.
    std::vector<std::shared_ptr<engine::Template>> GetAllMaps() const override { return {map}; }
    const std::vector<MapPreview>* GetMapPreviews() const override { return inner->GetMapPreviews(); }
    std::shared_ptr<engine::Template> GetMapByName() const override { return map; }
    std::shared_ptr<engine::Template> GetMapDefault() const override { return map; }
    std::unique_ptr<UnitFactory> GetFactory(std::shared_ptr<engine::Template> unitTemplate,
                                            std::shared_ptr<Unit> unitData) const override {
        return inner->GetFactory(std::move(unitTemplate), std::move(unitData));
    }
    std::unique_ptr<UnitFactory> GetFactory() const override { return inner->GetFactory(); }
    std::string GetViewsPath() const override { return inner->GetViewsPath(); }
    std::vector<BattleForces> GetBattleForces() const override { return inner->GetBattleForces(); }
    const char* Name() const override { return "DrillMinigame"; }

private:
    std::shared_ptr<AbstractMinigame> inner;
    std::shared_ptr<engine::Template> map;
};

/// Writes the input as an authored file under the workspace root; answers its resource path.
std::string PlaceAsset(const DrillScope& scope, const std::string& resourcePath, std::string_view input) {
    // The folder must be one that Workspace made, "Fuzz" or "scenes". The file outlives the drill,
    // as ClearData does not reach it, and is overwritten by the next input.
    WriteFile(scope.ws.root + "/" + resourcePath + ".json", input);
    engine::Resources::ClearCache();  // the file is new each time
    return resourcePath;
}

// A refused definition ends the drill early and is fine when reported. An accepted one goes
// through the card's arithmetic, a round trip of its saved form and a short fight.
Problems DrillUnitDefinition(std::string_view input) {
    DrillScope scope;
    Problems problems;
    const std::string path = PlaceAsset(scope, "Fuzz/Unit", input);
    // The form in which the log is expected to name the file, rather than the resource path.
    const std::string shown = engine::Resources::DisplayName(path + ".json");

    engine::LogCapture log;
    std::shared_ptr<Unit> unit = engine::Resources::Load<Unit>(path);
    if (!unit) {
        if (!SomeErrorNames(log, shown))
            problems.push_back("a refused definition was not reported with its file");
        return problems;
    }
    if (log.Errors() != 0) problems.push_back("a definition loaded with errors: " + log.Lines().back().text);

    // Its values as the cards and the upgrades use them.
    std::shared_ptr<Unit> card = unit->Clone();
    card->RecountStats();
    (void)card->GetUpgradePrice();
    // Three rounds lift the values above their start before the price is asked again.
    for (int i = 0; i < 3; ++i)
        for (UpgradableValue* v : card->GetUpgradableValues()) v->Upgrade();
    (void)card->GetUpgradePrice();
    // Cleared before saving, so what is loaded back into the second clone is a card without
    // progress.
    card->Clear();
    // Its saved form must load back into the definition.
    std::string reason;
    std::shared_ptr<Unit> back = unit->Clone();
    if (!back->LoadFromJson(card->ToSaveJson(), &reason))
        problems.push_back("the definition's own saved form does not load back: " + reason);

    // Two bodies of it, blue and red, fighting for a few seconds of game time.
    std::unique_ptr<AbstractMinigame> kind = unit->GetMinigame();
    // A unit without a minigame has no battle to fight, so the problems found so far are the
    // result.
    if (!kind) return problems;
    engine::Engine world;
    // The teams and the pool are in place before the factory makes the first body; the scope
    // empties the team list again at the end.
    if (auto group = kind->GetTeamGroup()) BattleManager::AllTeams = group->GetTeamsList();
    if (auto pool = kind->GetPool()) engine::Instantiate(pool, nullptr);
    std::unique_ptr<UnitFactory> factory = kind->GetFactory(kind->GetPrefab(), unit);
    if (!factory) return problems;
    if (auto* blue = factory->CreateInstance(1, UnitControlType::Easy, unit))
        blue->transform.SetPosition({-4, 0});
    // Red gets its own clone, so the two bodies do not share one definition. They start 8 units
    // apart, at x = -4 and x = 4.
    if (auto* red = factory->CreateInstance(2, UnitControlType::Easy, unit->Clone()))
        red->transform.SetPosition({4, 0});
    // Nothing is checked after the frames: getting through them is the test.
    world.RunFrames(150);
    return problems;
}

// The text is parsed directly and the file name is just a label for the messages; no file is
// written.
Problems DrillTemplate(std::string_view input) {
    DrillScope scope;
    Problems problems;
    const std::string file = "Fuzz/Template.json";
    engine::Resources::ClearCache();  // what earlier copies did to shared assets stays with them
    engine::LogCapture log;
    std::shared_ptr<engine::Template> templ = engine::Template::Parse(std::string(input), file);
    if (!templ) {
        if (!SomeErrorNames(log, file))
            problems.push_back("a template that is not one was not reported with its file");
        return problems;
    }
    engine::Engine world;
    // Held by a checked handle: the copy may well destroy itself while the frames run.
    engine::Ref<engine::GameObject> copy(engine::Instantiate(templ, nullptr));
    // A template may parse and still fail to become an object; that is accepted as long as an
    // error names it.
    if (!copy) {
        if (!SomeErrorNames(log, file))
            problems.push_back("a broken template was not reported with its file");
        return problems;
    }
    // A second copy, and a few frames for the components to run.
    engine::Instantiate(templ, nullptr, {3, 4}, 90.0f);
    world.RunFrames(5);
    // The copy is destroyed here unless it is already gone, and the frames after it run the world
    // without it.
    if (copy) world.Destroy(copy.Get());
    world.RunFrames(2);
    return problems;
}

// Loads the input as a scene named "Fuzz", runs it, then asks for another scene so that leaving
// the loaded one is exercised too.
Problems DrillScene(std::string_view input) {
    DrillScope scope;
    Problems problems;
    PlaceAsset(scope, "scenes/Fuzz", input);
    const std::string shown = engine::Resources::DisplayName("scenes/Fuzz.json");
    engine::LogCapture log;
    engine::Engine world;
    // Installed before the load, which is to find its scene among the files.
    engine::SceneFiles::Install(world);
    if (!world.LoadSceneNow("Fuzz")) {
        if (!SomeErrorNames(log, shown)) problems.push_back("a broken scene was not reported with its file");
        return problems;
    }
    world.RunFrames(5);
    // The switch is requested here and gets two frames to take place.
    world.LoadScene("Restart");
    world.RunFrames(2);
    return problems;
}

// Takes the input through the map steps of a battle: loading, placing, scanning for paths and
// searching them. The battle itself is not started.
Problems DrillMap(std::string_view input) {
    DrillScope scope;
    Problems problems;
    const std::string path = PlaceAsset(scope, "Fuzz/Map", input);
    const std::string shown = engine::Resources::DisplayName(path + ".json");
    engine::LogCapture log;
    std::shared_ptr<engine::Template> map = engine::Resources::Load<engine::Template>(path);
    if (!map) {
        if (!SomeErrorNames(log, shown))
            problems.push_back("a map that is not a template was not reported with its file");
        return problems;
    }
    std::shared_ptr<AbstractMinigame> kind = AbstractMinigame::GetGameByType(GameType::Tanks);
    // Behaves as the tank game except for its maps, so the preparation below picks up the input
    // without knowing of the drill.
    auto drill = std::make_shared<DrillMinigame>(kind, map);
    GameInfo::SetCurrentGame(drill);

    // The battle manager's own map preparation, without the rest of the battle.
    engine::Engine world;
    engine::GameObject* battle = world.CreateObject("Battle");
    // Held by a checked handle because parts of the map can destroy the object that carries it.
    engine::Ref<engine::Pathfinder> pathfinder(battle->AddComponent<engine::Pathfinder>());
    if (auto group = drill->GetTeamGroup()) BattleManager::AllTeams = group->GetTeamsList();
    // Owned here and not created through the world; just PrepareMap and GetPowerSpawnPoints are
    // called on it.
    std::unique_ptr<engine::GameObject> holder = engine::GameObject::Create("Manager");
    BattleManager* manager = holder->AddComponent<BattleManager>();
    manager->PrepareMap();
    // "Battle" is one scene root by itself, so a count of at most 1 without a MapLoadingScript
    // means the map left nothing behind. That is a problem only when no error names the file.
    if (!world.FindObjectOfType<MapLoadingScript>() && world.SceneRoots().size() <= 1 &&
        !SomeErrorNames(log, shown))
        problems.push_back("a map that could not be placed was not reported with its file");

    if (!pathfinder) return problems;  // a map part took the battle's object with it
    // Centre and size are set before Scan, which works on the graph as it stands.
    pathfinder->Graph().SetCenter(drill->PathfinderPos());
    pathfinder->Graph().SetDimensions(drill->PathfinderGridWidth(), drill->PathfinderGridHeight(),
                                      drill->PathfinderNodeSize());
    pathfinder->Scan();
    // Fallback ends for a map without a MapLoadingScript or with a spawner missing.
    engine::Vector2 from = {-10, -10}, to = {10, 10};
    if (MapLoadingScript* d = world.FindObjectOfType<MapLoadingScript>()) {
        if (d->SpawnerBlue) from = d->SpawnerBlue->transform.GetPosition();
        if (d->SpawnerRed) to = d->SpawnerRed->transform.GetPosition();
    }
    if (!pathfinder) return problems;
    // The paths found do not matter, so the callbacks are empty; the frames at the end give the
    // searches time to run.
    pathfinder->StartPath(from, to, [](const engine::Path&) {});
    for (engine::Vector2 p : manager->GetPowerSpawnPoints())
        pathfinder->StartPath(from, p, [](const engine::Path&) {});
    world.RunFrames(5);
    return problems;
}

}  // namespace

// DrillByName searches this list, so a new drill has to be added here as well as to the switches
// in DrillName and RunDrill.
const std::vector<Drill>& AllDrills() {
    static const std::vector<Drill> all = {
        Drill::Progress,       Drill::Settings, Drill::Statistics, Drill::UnitFile,
        Drill::UnitDefinition, Drill::Template, Drill::Scene,      Drill::Map};
    return all;
}

const char* DrillName(Drill drill) {
    switch (drill) {
        case Drill::Progress:
            return "progress";
        case Drill::Settings:
            return "settings";
        case Drill::Statistics:
            return "statistics";
        case Drill::UnitFile:
            return "unit_file";
        case Drill::UnitDefinition:
            return "unit_definition";
        case Drill::Template:
            return "template";
        case Drill::Scene:
            return "scene";
        case Drill::Map:
            return "map";
    }
    // Reached for a value outside the enum. No listed drill has this name, so DrillByName never
    // finds it.
    return "?";
}

// The match is exact and minds the case: "map" gives Drill::Map, "Map" gives nullopt.
std::optional<Drill> DrillByName(std::string_view name) {
    for (Drill d : AllDrills())
        if (name == DrillName(d)) return d;
    return std::nullopt;
}

// Does not touch the root itself; it takes effect when the next DrillScope ends.
void KeepResourceRoot(bool keep) { keepRoot = keep; }

// The input is a view that the drills read while they run, so its bytes must stay alive until the
// call returns.
Problems RunDrill(Drill drill, std::string_view input) {
    switch (drill) {
        case Drill::Progress:
            return DrillProgress(input);
        case Drill::Settings:
            return DrillSettings(input);
        case Drill::Statistics:
            return DrillStatistics(input);
        case Drill::UnitFile:
            return DrillUnitFile(input);
        case Drill::UnitDefinition:
            return DrillUnitDefinition(input);
        case Drill::Template:
            return DrillTemplate(input);
        case Drill::Scene:
            return DrillScene(input);
        case Drill::Map:
            return DrillMap(input);
    }
    // A value outside the enum runs nothing and so reports no problems.
    return {};
}

}  // namespace hardening
