#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"

namespace engine {

/// Base of everything loaded from the resource folder: templates, records of registered types,
/// sprites, sounds, fonts. Loaded assets are shared (std::shared_ptr) and cached for the process,
/// so a change to a loaded asset is seen by every holder; copy it before changing it.
class Asset {
public:
    Asset() = default;
    virtual ~Asset();
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    /// The resource path: relative to the resource root, without extension ("Maps/Tanks/Equator").
    const std::string& GetPath() const { return path; }
    /// The last part of the path ("Equator"), like a file name without extension.
    const std::string& GetName() const { return name; }
    /// Sets the path, and the name from it; the loader does this, tests may too.
    void SetPath(std::string resourcePath);
    /// The file it came from, as shown in messages ("assets/Maps/Tanks/Equator.json"); for
    /// assets made in code, whatever label they were given.
    const std::string& SourceFile() const { return sourceFile; }
    void SetSourceFile(std::string file) { sourceFile = std::move(file); }

    /// Called once after a record's fields were read from its file: derived values and checks go
    /// here (ctx.Fail makes the load fail with the file named).
    virtual void OnLoaded(ReadContext& ctx) {}

private:
    std::string path;
    std::string name;
    std::string sourceFile;
};

}  // namespace engine
