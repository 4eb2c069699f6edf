#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/font.h"
#include "engine/resources/resources_internal.h"
#include "engine/resources/sprite.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Also the order in which Find tries them: when "x.json" and "x.png" share a path, the first that
// loads as the wanted type wins.
constexpr const char* kExtensions[] = {".json", ".png", ".wav", ".ttf", ".otf"};
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr size_t kMaxKeptErrors = 500;

// One walk of the root: the files of known kinds found, in listing order, and what each folder
// reached holds.
struct Listing {
    struct File {
        std::string rel;  // with extension
        std::string parent;
        bool regular;
    };
    std::vector<File> files;
    std::set<std::string> folders;  // every folder the walk went into ("" for the root)
    std::set<std::string> regular;  // files under their rel path that are regular files
    bool rootIsFolder = false;
};

struct State {
    std::string root = SKIRMISH_ASSETS_DIR;
    int listingHolders = 0;
    std::unique_ptr<Listing> listing;                         // while SharedListing holders are alive
    std::map<std::string, resources_internal::Loaded> cache;  // by file path under the root, with extension
    std::set<std::string> loading;  // files being read now, to stop assets that refer back to themselves
    std::vector<LoadError> errors;
    // Not owned; the list must outlive its use here, so call CollectInto(nullptr) before it goes
    // away.
    std::vector<LoadError>* collector = nullptr;
    std::shared_ptr<Font> defaultFont;
};

State& state() {
    // Kept to the very end and never torn down: freeing every loaded asset one by one as the
    // process exits only delays the exit.
    static State& s = *new State;
    return s;
}

bool KnownExtension(const std::string& ext) {
    for (const char* e : kExtensions)
        if (ext == e) return true;
    return false;
}

// Without blocking: a FIFO or a device in an authored file's place is refused, not waited on.
std::string ReadWholeFile(const fs::path& file, bool& ok, std::string& why) {
    FileReadResult read = Files::ReadAll(file.string());
    ok = read.Ok();
    why = read.error;
    return std::move(read.text);
}

resources_internal::Loaded Failed(std::string line) {
    resources_internal::Loaded l;
    l.errors.push_back(std::move(line));
    return l;
}

resources_internal::Loaded ReadJsonAsset(const std::string& rel, const std::string& resourcePath) {
    std::string shown = Resources::DisplayName(rel);
    bool ok = false;
    std::string why;
    std::string text = ReadWholeFile(fs::path(state().root) / rel, ok, why);
    if (!ok) return Failed(shown + ": cannot be read (" + why + ")");
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        // Bad syntax, and numbers too large for a double ("1e999"), which the library reports
        // as out of range rather than as a parse error. Its text starts with its own error code
        // in brackets; people need the rest.
        std::string what = e.what();
        if (size_t close = what.find("] "); what.starts_with("[") && close != std::string::npos)
            what = what.substr(close + 2);
        return Failed(shown + ": not valid JSON: " + what);
    }
    if (!json.is_object()) {
        resources_internal::Loaded l = Failed(shown + ": not an asset (expected an object with a \"$type\")");
        // A plain list such as scenes/build.json sits beside the assets; anything else (a lone
        // string or number) is a broken asset and is reported.
        l.notAsset = json.is_array();
        return l;
    }
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string())
        return Failed(shown + ": field '$type': expected the name of an asset type");
    const AssetRegistry::Entry* entry = AssetRegistry::Find(type->get<std::string>());
    if (!entry)
        return Failed(shown + ": field '$type': unknown asset type '" + type->get<std::string>() + "'");
    if (!entry->make) return Failed(shown + ": field '$type': '" + entry->name + "' is an abstract type");

    std::shared_ptr<Asset> asset = entry->make();
    asset->SetPath(resourcePath);
    asset->SetSourceFile(shown);
    ReadContext ctx;
    ctx.file = shown;
    ctx.strictKeys = true;
    entry->read(*asset, json, ctx);
    if (ctx.Ok()) asset->OnLoaded(ctx);
    resources_internal::Loaded l;
    if (ctx.Ok())
        l.asset = std::move(asset);
    else
        l.errors = ctx.Errors();
    return l;
}

resources_internal::Loaded ReadMediaAsset(const std::string& rel, const std::string& ext,
                                          const std::string& resourcePath) {
    std::string shown = Resources::DisplayName(rel);
    std::string file = (fs::path(state().root) / rel).string();
    std::string error;
    std::shared_ptr<Asset> asset;
    if (ext == ".png") {
        auto s = std::make_shared<Sprite>();
        if (s->ReadHeader(file, error)) asset = s;
    } else if (ext == ".wav") {
        auto a = std::make_shared<AudioClip>();
        if (a->ReadHeader(file, error)) asset = a;
    } else {
        std::error_code ec;
        // When file_size fails it returns the largest possible value, which passes the first test,
        // so ec has to be checked as well.
        if (fs::file_size(file, ec) > 0 && !ec) {
            auto f = std::make_shared<Font>();
            f->file = file;
            asset = f;
        } else {
            error = "empty or unreadable font file";
        }
    }
    if (!asset) return Failed(shown + ": " + error);
    asset->SetPath(resourcePath);
    asset->SetSourceFile(shown);
    resources_internal::Loaded l;
    l.asset = std::move(asset);
    return l;
}

bool IsFile(const std::string& rel) {
    if (const Listing* l = state().listing.get()) {
        // A folder the walk went into is known whole, but for the hidden files it passed over;
        // anything else (behind a link, hidden) is asked.
        fs::path r(rel);
        if (!r.filename().string().starts_with(".") && l->folders.count(r.parent_path().generic_string()))
            return l->regular.count(rel) > 0;
    }
    std::error_code ec;
    return fs::is_regular_file(fs::path(state().root) / rel, ec);
}

// Since Asset is polymorphic, typeid gives the type of the actual object rather than Asset.
std::string TypeName(const Asset& a) { return AssetRegistry::NameOf(typeid(a)); }

void Report(const std::vector<std::string>& lines, const std::string& file) {
    for (const std::string& line : lines) Resources::ReportError(file, line);
}

}  // namespace

namespace resources_internal {

// Brings different spellings to one cache key: "\Maps//Tanks/" becomes "Maps/Tanks". An empty path
// succeeds with an empty result, which Find and Exists turn down but LoadFolder takes as the root
// itself. On failure out is left as it was.
bool NormalizePath(const std::string& path, std::string& out, std::string& error) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    std::vector<std::string> parts;
    std::stringstream in(p);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty()) continue;
        // Paths name things under the root; nothing may reach outside it.
        if (part == "." || part == "..") {
            error = "resource path '" + path + "' may not contain '.' or '..'";
            return false;
        }
        parts.push_back(part);
    }
    out.clear();
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return true;
}

// The reference points into the cache and stays good through nested loads, because map nodes do
// not move, but not past ClearCache. Failures are cached too, so a corrected file is not read
// again until the cache is cleared.
const Loaded& LoadFile(const std::string& rel) {
    State& s = state();
    auto it = s.cache.find(rel);
    if (it != s.cache.end()) return it->second;
    // If a.json needs b.json and b.json needs a.json, the inner request for a.json ends here
    // instead of recursing without end. The answer is not cached, because the outer load of a.json
    // is still running and stores its own result. The next circle overwrites it, so callers copy
    // what they need at once.
    if (s.loading.count(rel)) {
        static Loaded cycle;
        cycle = Failed(Resources::DisplayName(rel) + ": refers back to itself through its asset fields");
        return cycle;
    }
    fs::path file(rel);
    std::string ext = file.extension().string();
    // Drops the extension but keeps the folder: "Maps/Tanks/Equator.json" becomes
    // "Maps/Tanks/Equator".
    std::string resourcePath = (file.parent_path() / file.stem()).generic_string();
    s.loading.insert(rel);
    Loaded l = ext == ".json" ? ReadJsonAsset(rel, resourcePath) : ReadMediaAsset(rel, ext, resourcePath);
    s.loading.erase(rel);
    return s.cache.emplace(rel, std::move(l)).first->second;
}

namespace {
// The files of known kinds in folder, straight from the disk, with whether each is a regular
// file, and (if wanted) every folder the walk went into.
std::vector<Listing::File> WalkFolder(const std::string& folder, bool recursive,
                                      std::set<std::string>* folders) {
    fs::path dir = fs::path(state().root) / folder;
    struct Found {
        std::string parent, stem, ext;
        bool regular;
        bool operator<(const Found& o) const {
            return std::tie(parent, stem, ext) < std::tie(o.parent, o.stem, o.ext);
        }
    };
    std::vector<Found> found;
    std::error_code ec;
    auto consider = [&](const fs::directory_entry& e) {
        std::string fileName = e.path().filename().string();
        if (fileName.starts_with(".")) return;
        std::string ext = e.path().extension().string();
        if (!KnownExtension(ext)) return;
        // A FIFO, a device or a folder under an authored file's name is listed all the same, so
        // that loading it says what it is rather than the file going missing without a word.
        if (!e.exists(ec)) return;
        std::string rel = e.path().lexically_relative(state().root).generic_string();
        fs::path r(rel);
        std::error_code typeError;
        bool regular = e.is_regular_file(typeError);
        found.push_back({r.parent_path().generic_string(), r.stem().string(), ext, regular && !typeError});
    };
    if (folders) folders->insert(folder);
    if (recursive) {
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string().starts_with(".")) {
                if (it->is_directory(ec)) it.disable_recursion_pending();
                continue;
            }
            consider(*it);
            // The walk goes into real folders only, not into links to folders.
            std::error_code dirError;
            if (folders && it->is_directory(dirError) && !it->is_symlink(dirError))
                folders->insert(it->path().lexically_relative(state().root).generic_string());
        }
    } else {
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    }
    std::sort(found.begin(), found.end());
    std::vector<Listing::File> out;
    out.reserve(found.size());
    for (Found& f : found)
        out.push_back({(f.parent.empty() ? "" : f.parent + "/") + f.stem + f.ext, f.parent, f.regular});
    return out;
}
}  // namespace

std::vector<std::string> ListFiles(const std::string& folder, bool recursive) {
    std::vector<std::string> out;
    const Listing* l = state().listing.get();
    if (l && l->folders.count(folder)) {
        // The shared walk is in the same order, so the folder's part of it is a filtered copy.
        const std::string prefix = folder.empty() ? std::string() : folder + "/";
        for (const Listing::File& f : l->files)
            if (recursive ? f.rel.starts_with(prefix) : f.parent == folder) out.push_back(f.rel);
        return out;
    }
    for (Listing::File& f : WalkFolder(folder, recursive, nullptr)) out.push_back(std::move(f.rel));
    return out;
}

void TakeListing() {
    State& s = state();
    auto l = std::make_unique<Listing>();
    std::error_code ec;
    l->rootIsFolder = fs::is_directory(s.root, ec);
    l->files = WalkFolder("", true, &l->folders);
    for (const Listing::File& f : l->files)
        if (f.regular) l->regular.insert(f.rel);
    s.listing = std::move(l);
}

void CollectInto(std::vector<LoadError>* collector) { state().collector = collector; }

}  // namespace resources_internal

using resources_internal::Loaded;

Resources::SharedListing::SharedListing() {
    if (state().listingHolders++ == 0) resources_internal::TakeListing();
}

Resources::SharedListing::~SharedListing() {
    if (--state().listingHolders == 0) state().listing.reset();
}

void Resources::SetRoot(const std::string& directory) {
    // Kept without a trailing slash, so that paths found under it come out relative to it.
    std::string root = directory.empty() ? std::string(".") : directory;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    state().root = root;
    ClearCache();
    // A listing held across the change is of the new root.
    if (state().listingHolders > 0) resources_internal::TakeListing();
}

const std::string& Resources::Root() { return state().root; }

std::string Resources::DefaultRoot() { return SKIRMISH_ASSETS_DIR; }

std::string Resources::DisplayName(const std::string& relativeFile) {
    // Files are named by their folder's own name ("assets/units/..."); a root that is no folder
    // at all is named as it was given, so the message points at what was asked for.
    const Listing* l = state().listing.get();
    if (l ? !l->rootIsFolder : !fs::is_directory(state().root)) return state().root + "/" + relativeFile;
    std::string folder = fs::path(state().root).filename().string();
    return folder.empty() ? relativeFile : folder + "/" + relativeFile;
}

namespace {
// The typed lookup shared by the loud and the quiet forms: the asset, or every line saying why not.
std::shared_ptr<Asset> Find(const std::string& path, const Resources::TypeQuery& want,
                            std::vector<std::string>& why, std::string& whyFile) {
    std::string p, error;
    if (!resources_internal::NormalizePath(path, p, error) || p.empty()) {
        whyFile = path;
        why.push_back(p.empty() && error.empty() ? "Resources: empty resource path" : "Resources: " + error);
        return nullptr;
    }
    // Kept apart so that the most useful reason can be chosen once all the extensions have been
    // tried.
    std::vector<std::string> broken, mismatched;
    for (const char* ext : kExtensions) {
        std::string rel = p + ext;
        if (!IsFile(rel)) continue;
        const Loaded& l = resources_internal::LoadFile(rel);
        // A match ends the search and drops failures met on the way: a broken "x.json" does not
        // stop "x.png" from loading as a sprite.
        if (l.asset && want.isA(*l.asset)) return l.asset;
        if (whyFile.empty()) whyFile = Resources::DisplayName(rel);
        if (l.asset)
            mismatched.push_back(Resources::DisplayName(rel) + ": is a '" + TypeName(*l.asset) +
                                 "', not a '" + AssetRegistry::NameOf(want.type) + "'");
        else
            broken.insert(broken.end(), l.errors.begin(), l.errors.end());
    }
    // Broken files outrank files of another type, since one of them may be the asset that was
    // meant; "no such asset" remains for when no file was found.
    if (!broken.empty())
        why = broken;
    else if (!mismatched.empty())
        why = mismatched;
    else {
        whyFile = Resources::DisplayName(p);
        why.push_back(whyFile + ": no such asset (no " + AssetRegistry::NameOf(want.type) + " at '" + p +
                      "')");
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path, const TypeQuery& want) {
    std::vector<std::string> why;
    std::string file;
    auto a = Find(path, want, why, file);
    if (!a) Report(why, file);
    return a;
}

std::shared_ptr<Asset> Resources::TryLoadAsset(const std::string& path, const TypeQuery& want,
                                               std::string& error) {
    std::vector<std::string> why;
    std::string file;
    auto a = Find(path, want, why, file);
    // Callers get one line even when several were gathered, and nothing is logged or recorded
    // here.
    error = why.empty() ? std::string() : why.front();
    return a;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadFolder(const std::string& folder, bool recursive,
                                                          const TypeQuery& want) {
    std::string p, error;
    if (!resources_internal::NormalizePath(folder, p, error)) {
        ReportError(folder, "Resources: " + error);
        return {};
    }
    std::error_code ec;
    if (!fs::is_directory(fs::path(state().root) / p, ec)) {
        // A missing folder is a warning and does not enter Errors(), unlike a malformed folder
        // path above.
        Debug::LogWarning(Debug::Format("Resources: no folder '", p, "' under ", state().root));
        return {};
    }
    std::vector<std::shared_ptr<Asset>> out;
    for (const std::string& rel : resources_internal::ListFiles(p, recursive)) {
        const Loaded& l = resources_internal::LoadFile(rel);
        // Lists are passed over quietly here, though loading one by its own path still reports it
        // as not an asset.
        if (l.notAsset) continue;
        if (!l.asset) {
            Report(l.errors, DisplayName(rel));
            continue;
        }
        // Assets of other types are left out without a message, so a mixed folder can be asked for
        // one type at a time.
        if (want.isA(*l.asset)) out.push_back(l.asset);
    }
    return out;
}

// Looks for a file and does not load it, so a broken asset or one of another type also answers
// true.
bool Resources::Exists(const std::string& path) {
    std::string p, error;
    if (!resources_internal::NormalizePath(path, p, error) || p.empty()) return false;
    for (const char* ext : kExtensions)
        if (IsFile(p + ext)) return true;
    return false;
}

// The font lies outside the resource root, so it bypasses LoadFile and has its own slot. A missing
// font is not remembered: the next call looks, and reports, again.
std::shared_ptr<Font> Resources::DefaultFont() {
    State& s = state();
    if (s.defaultFont) return s.defaultFont;
    std::error_code ec;
    if (!fs::is_regular_file(kDefaultFontFile, ec)) {
        ReportError(
            kDefaultFontFile,
            Debug::Format(kDefaultFontFile, ": the default font is missing (install fonts-dejavu-core)"));
        return nullptr;
    }
    s.defaultFont = std::make_shared<Font>();
    s.defaultFont->file = kDefaultFontFile;
    s.defaultFont->SetPath("DejaVuSans");
    s.defaultFont->SetSourceFile(kDefaultFontFile);
    return s.defaultFont;
}

std::shared_ptr<Asset> Resources::CloneAsset(const Asset& asset) {
    // Looked up by the object's actual type, because copying through a base type's entry would
    // lose the derived fields.
    const AssetRegistry::Entry* entry = AssetRegistry::Find(typeid(asset));
    if (!entry || !entry->clone) {
        ReportError(asset.SourceFile(),
                    Debug::Format("Resources: a '", TypeName(asset), "' cannot be copied"));
        return nullptr;
    }
    return entry->clone(asset);
}

// Assets still held elsewhere live on through their shared pointers, but a later load makes a new
// object, so old and new copies can exist side by side.
void Resources::ClearCache() {
    state().cache.clear();
    state().defaultFont.reset();
}

const std::vector<LoadError>& Resources::Errors() { return state().errors; }
size_t Resources::ErrorCount() { return state().errors.size(); }
std::string Resources::LastError() {
    return state().errors.empty() ? std::string() : state().errors.back().text;
}
void Resources::ClearErrors() { state().errors.clear(); }

void Resources::ReportError(const std::string& file, const std::string& text) {
    Debug::LogError(text);
    State& s = state();
    // At 500 kept errors the oldest 100 go, leaving 401 after this one is added. ErrorCount can
    // therefore fall, and comparing two counts does not reliably tell how many errors came
    // between.
    if (s.errors.size() >= kMaxKeptErrors)
        s.errors.erase(s.errors.begin(), s.errors.begin() + kMaxKeptErrors / 5);
    s.errors.push_back({file, text});
    // The collector gets its own copy, which trimming and ClearErrors do not touch.
    if (s.collector) s.collector->push_back({file, text});
}

// Used while another asset's fields are being read: the failure goes into that asset's context, so
// the outer asset fails with it and the outer caller decides whether to report it.
std::shared_ptr<Asset> LoadAssetForField(const std::string& path, const std::type_info& type,
                                         bool (*isA)(const Asset&), ReadContext& ctx) {
    std::string error;
    auto a = Resources::TryLoadAsset(path, {type, isA}, error);
    if (!a) ctx.Fail(error);
    return a;
}

}  // namespace engine
