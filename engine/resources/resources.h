#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

class Font;

/// One failure to load or build an authored file.
struct LoadError {
    /// The file as shown to people ("assets/Maps/Tanks/Equator.json").
    std::string file;
    /// The whole line: "assets/Maps/Tanks/Equator.json: object 'Equator/Walls/Wall 3': field 'size': expected
    /// [x, y]".
    std::string text;
};

/// The game's authored resources under one root folder (assets/ by default). Resource paths are
/// relative to the root and carry no extension: "Unit Source/Prefabs/Tank" is
/// "Unit Source/Prefabs/Tank.json". JSON files name their kind in "$type" ("Template", "Scene" or
/// a registered record type); .png files are sprites, .wav sounds, .ttf/.otf fonts.
///
/// Every file is loaded once and kept for the process: the same path answers the same object.
/// A failure answers none, logs an error line naming the file and the problem, and is kept in
/// Errors() so tools can report it and exit non-zero.
class Resources {
public:
    /// What a typed call asks for: a type and a test of whether an asset is one.
    struct TypeQuery {
        std::type_index type;
        bool (*isA)(const Asset&);
    };
    template <class T>
    static TypeQuery Query() {
        return {typeid(T), [](const Asset& a) {
                    if constexpr (std::is_same_v<T, Asset>)
                        return true;
                    else
                        return dynamic_cast<const T*>(&a) != nullptr;
                }};
    }

    /// Changes the root folder and empties the cache.
    static void SetRoot(const std::string& directory);
    static const std::string& Root();
    /// The repository's assets/ folder, fixed at build time.
    static std::string DefaultRoot();

    /// The asset at path if it is a T (or derives from T); none otherwise, with an error logged.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, Query<T>()));
    }
    /// Every asset of type T directly in folder ("Maps/Tanks" or "Maps/Tanks/"), ordered by file
    /// name; files of other types are passed over, broken files logged and left out.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        return Cast<T>(LoadFolder(folder, false, Query<T>()));
    }
    /// Every asset of type T anywhere under the root, ordered by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> FindAllOfType() {
        return Cast<T>(LoadFolder("", true, Query<T>()));
    }

    /// Untyped forms of the calls above.
    static std::shared_ptr<Asset> LoadAsset(const std::string& path, const TypeQuery& want);
    /// Like LoadAsset, but quiet: the problem goes to error instead of the log.
    static std::shared_ptr<Asset> TryLoadAsset(const std::string& path, const TypeQuery& want,
                                               std::string& error);
    static std::vector<std::shared_ptr<Asset>> LoadFolder(const std::string& folder, bool recursive,
                                                          const TypeQuery& want);

    /// True when some file of a known kind exists at path; nothing is loaded or logged.
    static bool Exists(const std::string& path);

    /// The game's default font: DejaVu Sans from the system's font folder (none, logged, if absent).
    static std::shared_ptr<Font> DefaultFont();

    /// A copy of a record asset, for callers that change what they hold (battles work on copies).
    static std::shared_ptr<Asset> CloneAsset(const Asset& asset);
    template <class T>
    static std::shared_ptr<T> Clone(const T& asset) {
        return std::dynamic_pointer_cast<T>(CloneAsset(asset));
    }

    /// Forgets every loaded asset (holders keep theirs); tests use it between cases.
    static void ClearCache();

    /// Failures recorded since the last ClearErrors (the oldest are dropped past a few hundred).
    static const std::vector<LoadError>& Errors();
    static size_t ErrorCount();
    /// The text of the last failure, or "".
    static std::string LastError();
    static void ClearErrors();
    /// Logs an error line and records it; the template and scene builders report through here.
    static void ReportError(const std::string& file, const std::string& text);

    /// Loads every file under the root and builds every template without adopting it; returns
    /// the failures (also recorded). For data checks and tools.
    static std::vector<LoadError> CheckAll();

    /// How a file under the root is named in messages: the root's folder name, then the path.
    static std::string DisplayName(const std::string& relativeFile);

    /// While one is alive, folder scans and file look-ups under the root answer from one walk of
    /// the tree, taken when the first was made, instead of asking the disk each time: for a check
    /// that looks at every file several ways. Files added or removed meanwhile are not seen until
    /// the last one ends (or the root changes). Nestable.
    class SharedListing {
    public:
        SharedListing();
        ~SharedListing();
        SharedListing(const SharedListing&) = delete;
        SharedListing& operator=(const SharedListing&) = delete;
    };

private:
    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(const std::vector<std::shared_ptr<Asset>>& all) {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(all.size());
        for (auto& a : all)
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
};

}  // namespace engine
