/*
 * Moves values between JSON and objects through the per-field readers and writers of FieldInfo.
 * ReadFields matches keys to fields and hands each value to its codec, which may call ReadFields
 * again for a nested record. Bad values are recorded in the ReadContext and reading goes on, so
 * one pass can report several errors.
 */
#include "engine/reflect/reflect.h"

namespace engine {

void ReadContext::Fail(const std::string& message) {
    // Builds, for example, "tank.json: object 'Turret': field 'speed': missing", leaving out the
    // parts that are empty.
    std::string where = file.empty() ? std::string("<memory>") : file;
    if (!objectPath.empty()) where += ": object '" + objectPath + "'";
    if (!field.empty()) where += ": field '" + field + "'";
    errors.push_back(where + ": " + message);
}

void ReadFields(const std::vector<FieldInfo>& fields, void* object, const Json& value, ReadContext& ctx) {
    if (!value.is_object()) {
        ctx.Fail("expected an object");
        return;
    }
    // Kept to build nested names and restored at the end: inside "weapon", the key "damage" is
    // reported as "weapon.damage".
    std::string outerField = ctx.field;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key().starts_with("$")) continue;
        const FieldInfo* info = nullptr;
        for (const FieldInfo& f : fields)
            if (f.name == it.key()) {
                info = &f;
                break;
            }
        ctx.field = outerField.empty() ? it.key() : outerField + "." + it.key();
        if (!info) {
            if (ctx.strictKeys) ctx.Fail("no such field");
            continue;
        }
        info->read(object, it.value(), ctx);
    }
    if (ctx.reportMissing || ctx.strictKeys)
        for (const FieldInfo& f : fields) {
            // With reportMissing every absent field is reported; with strictKeys alone, only the
            // required ones.
            if (value.contains(f.name) || !(ctx.reportMissing || f.required)) continue;
            ctx.field = outerField.empty() ? f.name : outerField + "." + f.name;
            ctx.Fail(f.required && ctx.strictKeys ? "required field is missing" : "missing");
        }
    ctx.field = outerField;
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* object) {
    Json out = Json::object();
    for (const FieldInfo& f : fields) out[f.name] = f.write(object);
    return out;
}

void Codec<Vector2>::Read(const Json& v, Vector2& out, ReadContext& ctx) {
    // Elements after the second are ignored, so [1, 2, 3] reads as (1, 2). On failure out keeps
    // its value.
    if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
    } else if (v.is_object() && v.contains("x") && v.contains("y") && v["x"].is_number() &&
               v["y"].is_number()) {
        out = {v["x"].get<float>(), v["y"].get<float>()};
    } else {
        ctx.Fail("expected [x, y]");
    }
}

void Codec<Color>::Read(const Json& v, Color& out, ReadContext& ctx) {
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (auto& e : v)
            if (!e.is_number()) return ctx.Fail("expected [r, g, b] or [r, g, b, a] numbers in 0..1");
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
               v.size() == 4 ? v[3].get<float>() : 1.0f};
        return;
    }
    if (v.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            // Two digits make one channel: in "#ff8000" hex(3) reads "80", 128 / 255, about 0.5.
            // std::stoi throws when it finds no digits, which leads to the Fail below with out
            // unchanged.
            auto hex = [&](size_t i) { return float(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
            try {
                out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
                return;
            } catch (...) {
            }
        }
    }
    ctx.Fail("expected [r, g, b, a] or \"#rrggbb\"");
}

// Needs the finished object tree, so the Ref codec calls it from a fixup. Each null result has its
// reason recorded in ctx.
Object* ResolveReference(ReadContext& ctx, const std::string& path, const std::string&,
                         const std::function<Object*(GameObject*)>& pick) {
    if (!ctx.resolveObject) {
        ctx.Fail("object references are only allowed inside templates");
        return nullptr;
    }
    GameObject* go = ctx.resolveObject(path);
    if (!go) {
        ctx.Fail("no object at path '" + path + "'");
        return nullptr;
    }
    Object* o = pick(go);
    if (!o) ctx.Fail("object '" + path + "' has no component of the referenced type");
    return o;
}

}  // namespace engine
