/*
 * Walks the files of known kinds under the root, loads each one and dry-builds the templates and
 * scenes, gathering every failure reported meanwhile into one list. The collector is shared state,
 * so it is set before the first load and unset before the list is returned.
 */
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/resources_internal.h"
#include "engine/resources/scene_asset.h"
#include "engine/resources/scene_files.h"
#include "engine/resources/template.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/game_object.h"

namespace engine {

std::vector<LoadError> Resources::CheckAll() {
    std::vector<LoadError> found;
    resources_internal::CollectInto(&found);
    for (const std::string& rel : resources_internal::ListFiles("", true)) {
        const resources_internal::Loaded& l = resources_internal::LoadFile(rel);
        if (l.notAsset) continue;
        if (!l.asset) {
            for (const std::string& line : l.errors) ReportError(DisplayName(rel), line);
            continue;
        }
        // Templates and scenes are only data until built; build them (detached, so no component
        // runs) to find what is wrong inside.
        if (auto* templ = dynamic_cast<const Template*>(l.asset.get())) {
            // The result is dropped at once; BuildDetached reports its own errors, whereas the
            // scene branch has to pass on its builder's lines.
            BuildDetached(*templ);
        } else if (auto* scene = dynamic_cast<const SceneAsset*>(l.asset.get())) {
            TemplateBuilder builder;
            builder.BuildScene(*scene);
            for (const std::string& line : builder.Errors()) ReportError(builder.FirstErrorFile(), line);
        }
    }
    // A root without a build list is no failure here. A malformed list comes back empty with its
    // error already reported, so the loop adds nothing.
    if (Exists("scenes/build")) {
        for (const std::string& name : SceneFiles::BuildList())
            if (!Exists("scenes/" + name))
                ReportError(DisplayName("scenes/build.json"), DisplayName("scenes/build.json") + ": scene '" +
                                                                  name + "' has no file scenes/" + name +
                                                                  ".json");
    }
    // The collector points at a local, so a later report would write to a dead vector if it stayed
    // set.
    resources_internal::CollectInto(nullptr);
    return found;
}

}  // namespace engine
