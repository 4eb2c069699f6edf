#pragma once

// Field reflection: one declaration per type lists its authored or saved fields, and every
// reader and writer of JSON (templates, records, save files) goes through it. Include this only
// in .cpp files; headers use reflect_fwd.h.
//
//     void TankBody::Describe(engine::TypeDescriptor<TankBody>& d) {
//         d.Base<UnitBody>();
//         d.Field("Turret", &TankBody::Turret);
//     }
//     REGISTER_COMPONENT(TankBody);   // in the same .cpp, for components only

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/game_object.h"

namespace engine {

using Json = nlohmann::ordered_json;
class GameObject;
class Component;
class Asset;

/// Where a read is, for error messages, and the deferred work of a template copy.
class ReadContext {
public:
    std::string file;        // the file being read, as given to the loader
    std::string objectPath;  // object path inside a template ("" for records)
    std::string field;       // the field being read
    /// Unknown keys are errors in authored data, ignored in save files. Authored data must also
    /// hold every field marked Required.
    bool strictKeys = false;
    /// Save files: every field absent from the file is reported (it keeps its default).
    bool reportMissing = false;
    /// Object references inside a template, resolved after the whole tree exists.
    std::function<GameObject*(const std::string& path)> resolveObject;
    std::vector<std::function<void()>> fixups;

    /// Records an error that names the file, the object path and the field.
    void Fail(const std::string& message);
    bool Ok() const { return errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }
    std::string FirstError() const { return errors.empty() ? std::string() : errors.front(); }

private:
    std::vector<std::string> errors;
};

/// Reads and writes one field type. Specialise for new value types.
template <class T, class Enable = void>
struct Codec;

/// One reflected field of a type.
struct FieldInfo {
    std::string name;
    /// Authored data without this key is broken (a unit's health, say): the default is no value.
    bool required = false;
    std::function<void(void* object, const Json& value, ReadContext& ctx)> read;
    std::function<Json(const void* object)> write;
};

template <class T>
class TypeDescriptor {
public:
    template <class F>
    TypeDescriptor& Field(const char* name, F T::*member) {
        fields.push_back(FieldInfo{
            name, false,
            [member](void* o, const Json& v, ReadContext& ctx) {
                Codec<F>::Read(v, static_cast<T*>(o)->*member, ctx);
            },
            [member](const void* o) { return Codec<F>::Write(static_cast<const T*>(o)->*member); }});
        return *this;
    }
    /// Takes in the fields of a base type first, so a base record's keys come first.
    template <class B>
    TypeDescriptor& Base() {
        static_assert(std::is_base_of_v<B, T>);
        TypeDescriptor<B> base;
        B::Describe(base);
        for (auto& f : base.fields) {
            auto read = f.read;
            auto write = f.write;
            fields.push_back(FieldInfo{
                f.name, f.required,
                [read](void* o, const Json& v, ReadContext& ctx) {
                    read(static_cast<B*>(static_cast<T*>(o)), v, ctx);
                },
                [write](const void* o) { return write(static_cast<const B*>(static_cast<const T*>(o))); }});
        }
        return *this;
    }
    /// Marks the field declared last as one authored data must hold.
    TypeDescriptor& Required() {
        if (!fields.empty()) fields.back().required = true;
        return *this;
    }
    /// The field declared last refuses numbers below least (a count, a level); it then keeps its
    /// value, and the read fails naming the field.
    TypeDescriptor& AtLeast(double least) {
        if (fields.empty()) return *this;
        auto read = fields.back().read;
        fields.back().read = [read, least](void* o, const Json& v, ReadContext& ctx) {
            if (v.is_number() && v.get<double>() < least) {
                std::string shown = std::to_string(least);
                shown.erase(shown.find_last_not_of('0') + 1);
                if (shown.ends_with('.')) shown.pop_back();
                return ctx.Fail("below the least allowed value, " + shown);
            }
            read(o, v, ctx);
        };
        return *this;
    }
    /// The field declared last refuses numbers above most, as AtLeast does below.
    TypeDescriptor& AtMost(double most) {
        if (fields.empty()) return *this;
        auto read = fields.back().read;
        fields.back().read = [read, most](void* o, const Json& v, ReadContext& ctx) {
            if (v.is_number() && v.get<double>() > most) {
                std::string shown = std::to_string(most);
                shown.erase(shown.find_last_not_of('0') + 1);
                if (shown.ends_with('.')) shown.pop_back();
                return ctx.Fail("above the most allowed value, " + shown);
            }
            read(o, v, ctx);
        };
        return *this;
    }
    std::vector<FieldInfo> fields;
};

/// The fields of T, built once from T::Describe.
template <class T>
const std::vector<FieldInfo>& FieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        TypeDescriptor<T> d;
        T::Describe(d);
        return d.fields;
    }();
    return fields;
}

/// Reads the keys present in value into the fields of object; absent keys keep their values.
/// Keys starting with '$' ("$type") belong to the loader and are passed over.
void ReadFields(const std::vector<FieldInfo>& fields, void* object, const Json& value, ReadContext& ctx);
Json WriteFields(const std::vector<FieldInfo>& fields, const void* object);

template <class T>
void ReadRecord(const Json& value, T& record, ReadContext& ctx) {
    ReadFields(FieldsOf<T>(), &record, value, ctx);
}
template <class T>
Json WriteRecord(const T& record) {
    return WriteFields(FieldsOf<T>(), &record);
}

// ---- codecs for the common value types ----

template <>
struct Codec<bool> {
    static void Read(const Json& v, bool& out, ReadContext& ctx) {
        if (v.is_boolean())
            out = v.get<bool>();
        else
            ctx.Fail("expected true or false");
    }
    static Json Write(bool v) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& v, T& out, ReadContext& ctx) {
        if (!v.is_number()) return ctx.Fail("expected a number");
        // A number the field cannot hold would wrap or turn infinite without a word; refused.
        if constexpr (std::is_integral_v<T>) {
            if (!v.is_number_integer() && !v.is_number_unsigned()) return ctx.Fail("expected a whole number");
            bool fits;
            if (v.is_number_unsigned()) {
                fits = v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            } else {
                int64_t n = v.get<int64_t>();
                if constexpr (std::is_signed_v<T>)
                    fits = n >= int64_t(std::numeric_limits<T>::min()) &&
                           n <= int64_t(std::numeric_limits<T>::max());
                else
                    fits = n >= 0 && uint64_t(n) <= uint64_t(std::numeric_limits<T>::max());
            }
            if (!fits) return ctx.Fail("number out of range");
        } else {
            if (!(std::fabs(v.get<double>()) <= double(std::numeric_limits<T>::max())))
                return ctx.Fail("number out of range");
        }
        out = v.get<T>();
    }
    static Json Write(T v) { return v; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& v, E& out, ReadContext& ctx) {
        if (v.is_number_integer()) {
            // A value the enumeration does not have would reach switches that cannot handle it.
            int64_t n = v.is_number_unsigned()
                            ? int64_t(std::min<uint64_t>(v.get<uint64_t>(), uint64_t(INT64_MAX)))
                            : v.get<int64_t>();
            bool known = EnumNames<E>::count > 0
                             ? n >= 0 && n < EnumNames<E>::count
                             : n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
            if (!known) return ctx.Fail("no such value: " + std::to_string(n));
            out = static_cast<E>(int(n));
            return;
        }
        if (v.is_string()) {
            for (int i = 0; i < EnumNames<E>::count; ++i)
                if (v.get<std::string>() == EnumNames<E>::names[i]) {
                    out = static_cast<E>(i);
                    return;
                }
            return ctx.Fail("unknown value '" + v.get<std::string>() + "'");
        }
        ctx.Fail("expected an enumeration value");
    }
    static Json Write(E v) { return static_cast<int>(v); }
};

template <>
struct Codec<std::string> {
    static void Read(const Json& v, std::string& out, ReadContext& ctx) {
        if (v.is_string())
            out = v.get<std::string>();
        else
            ctx.Fail("expected a string");
    }
    static Json Write(const std::string& v) { return v; }
};

template <>
struct Codec<Vector2> {
    static void Read(const Json& v, Vector2& out, ReadContext& ctx);
    static Json Write(Vector2 v) { return Json::array({v.x, v.y}); }
};

template <>
struct Codec<Color> {
    static void Read(const Json& v, Color& out, ReadContext& ctx);
    static Json Write(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& v, std::vector<T>& out, ReadContext& ctx) {
        if (!v.is_array()) return ctx.Fail("expected an array");
        std::vector<T> result(v.size());
        std::string field = ctx.field;
        for (size_t i = 0; i < v.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            Codec<T>::Read(v[i], result[i], ctx);
        }
        ctx.field = field;
        out = std::move(result);
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(Codec<T>::Write(e));
        return a;
    }
};

/// A nested record: any type with a static Describe.
template <class T>
struct Codec<T, std::void_t<decltype(T::Describe(std::declval<TypeDescriptor<T>&>())),
                            std::enable_if_t<!std::is_base_of_v<Object, T>>>> {
    static void Read(const Json& v, T& out, ReadContext& ctx) {
        if (!v.is_object()) return ctx.Fail("expected an object");
        std::string field = ctx.field;
        ReadFields(FieldsOf<T>(), &out, v, ctx);
        ctx.field = field;
    }
    static Json Write(const T& v) { return WriteFields(FieldsOf<T>(), &v); }
};

/// Resolves a template-internal object path to a component of type T ("" for the object itself).
Object* ResolveReference(ReadContext& ctx, const std::string& path, const std::string& componentType,
                         const std::function<Object*(GameObject*)>& pick);

/// A reference to an object or component inside the same template: {"ref": "Turret/Muzzle"}.
/// Written back as null: live references are not saved.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& v, Ref<T>& out, ReadContext& ctx) {
        if (v.is_null()) {
            out.Reset();
            return;
        }
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string())
            return ctx.Fail("expected {\"ref\": \"path\"}");
        std::string path = v["ref"].get<std::string>();
        Ref<T>* target = &out;
        ReadContext* c = &ctx;
        std::string file = ctx.file, objectPath = ctx.objectPath, field = ctx.field;
        ctx.fixups.push_back([=] {
            c->file = file;
            c->objectPath = objectPath;
            c->field = field;
            Object* o = ResolveReference(*c, path, "", [](GameObject* go) -> Object* {
                if constexpr (std::is_same_v<T, GameObject>)
                    return go;
                else
                    return go->GetComponent<T>();
            });
            *target = Ref<T>(dynamic_cast<T*>(o));
        });
    }
    static Json Write(const Ref<T>&) { return nullptr; }
};

/// Loads the asset at a resource path for a field; none, with the reason added to ctx, when it is
/// missing, broken or not of the wanted type. Defined with the resource loader.
std::shared_ptr<Asset> LoadAssetForField(const std::string& path, const std::type_info& type,
                                         bool (*isA)(const Asset&), ReadContext& ctx);

/// Another asset, by resource path: {"asset": "Sprites/Tanks/hull"}; null for none. Written back
/// the same way, so a saved record names its assets rather than copying them.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Json& v, std::shared_ptr<T>& out, ReadContext& ctx) {
        static_assert(std::is_base_of_v<Asset, T>,
                      "shared_ptr fields hold assets (types deriving from engine::Asset)");
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_object() || v.size() != 1 || !v.contains("asset") || !v["asset"].is_string())
            return ctx.Fail("expected {\"asset\": \"path\"}");
        auto isA = [](const Asset& a) {
            if constexpr (std::is_same_v<T, Asset>)
                return true;
            else
                return dynamic_cast<const T*>(&a) != nullptr;
        };
        if (auto a = LoadAssetForField(v["asset"].template get<std::string>(), typeid(T), isA, ctx))
            out = std::dynamic_pointer_cast<T>(a);
    }
    static Json Write(const std::shared_ptr<T>& v) {
        if (!v) return nullptr;
        Json out = Json::object();
        out["asset"] = v->GetPath();
        return out;
    }
};

}  // namespace engine
