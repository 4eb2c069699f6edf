/*
 * Ties a text component's enabled state to membership in the registry of its type, and lists its
 * fields under the names authored data uses.
 */
#include "engine/render/text_mesh.h"

#include "engine/reflect/component_registry.h"
#include "engine/render/render_registry.h"
#include "engine/render/text_style_names.h"

namespace engine {

void TextMesh::OnEnable() { RenderRegistry<TextMesh>::Add(this); }
void TextMesh::OnDisable() { RenderRegistry<TextMesh>::Remove(this); }
// Covers an object destroyed while still enabled; after a normal OnDisable this is a second
// Remove, so Remove must accept an object that is not listed.
TextMesh::~TextMesh() { RenderRegistry<TextMesh>::Remove(this); }

void TextMesh::Describe(TypeDescriptor<TextMesh>& d) {
    d.Field("text", &TextMesh::text);
    d.Field("color", &TextMesh::color);
    d.Field("characterSize", &TextMesh::characterSize);
    d.Field("alignment", &TextMesh::alignment);
    d.Field("fontStyle", &TextMesh::fontStyle);
    d.Field("outlineColor", &TextMesh::outlineColor);
    d.Field("outlineWidth", &TextMesh::outlineWidth);
    d.Field("richText", &TextMesh::richText);
    d.Field("sortingOrder", &TextMesh::sortingOrder);
    d.Field("font", &TextMesh::font);
}

REGISTER_COMPONENT(TextMesh);

}  // namespace engine
