/*
 * Holds a template's object tree as an owned JSON value and makes templates from code or text.
 * Parse accepts only a JSON object and passes it to FromJson, which stores it unchecked; its keys
 * and components are examined when the tree is built.
 */
#include "engine/resources/template.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {

Template::Template() : data(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}
Template::~Template() = default;
// Copies the JSON itself, so changing one template's data through SetData leaves the other alone.
Template::Template(const Template& other)
    : Asset(other), data(std::make_unique<nlohmann::ordered_json>(*other.data)) {}
Template& Template::operator=(const Template& other) {
    if (this != &other) {
        Asset::operator=(other);
        *data = *other.data;
    }
    return *this;
}

std::shared_ptr<Template> Template::FromJson(const nlohmann::ordered_json& root, std::string path) {
    auto t = std::make_shared<Template>();
    t->SetPath(path);
    t->SetSourceFile(path.empty() ? std::string("<template>") : path);
    t->SetData(root);
    return t;
}

std::shared_ptr<Template> Template::Parse(const std::string& text, std::string path) {
    // Exceptions are off, so bad syntax arrives as a discarded value.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        std::string shown = path.empty() ? std::string("<template>") : path;
        Resources::ReportError(shown, shown + ": not a JSON object");
        return nullptr;
    }
    return FromJson(root, std::move(path));
}

const nlohmann::ordered_json& Template::Data() const { return *data; }

void Template::SetData(const nlohmann::ordered_json& root) { *data = root; }

}  // namespace engine
