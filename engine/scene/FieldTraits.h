/*
 * Converts field values to and from JSON, with one FieldTraits specialisation per kind of type. A
 * component's VisitFields hands each field to a visitor along with the FieldOps of its type, and
 * those function pointers lead back to that type's Save or Load. Lists, maps and records recurse
 * into the traits of what they hold and pass the same ReferenceMapper down. Load reports a value
 * of the wrong shape through ReferenceMapper::Error. The mapper may fill in references later, so
 * loaded containers must keep their elements in place until then.
 */
#pragma once
// How each supported field type is saved to and loaded from data. Included by Fields.h only.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

namespace FieldDetail {
using Json = nlohmann::json;

// Takes whole and fractional numbers alike. `out` is written only on success, so a refused value
// leaves the caller's number as it was.
inline bool ReadNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// `out` needs room for maxCount numbers. Slots past the end of a shorter array keep what the
// caller put there, which is how Vec3 and Color get their defaults. A bad element stops the loop
// with earlier slots already written, so callers read into a local array and copy it on success.
inline bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadNumber(j[i], out[i])) return false;
    return true;
}

inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa", handy in hand-written scenes.
inline bool ReadHexColor(const std::string& s, Color& out) {
    // A '#' and three or four pairs of digits make 7 or 9 characters; a short form such as "#fff"
    // is refused.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float c[4] = {0, 0, 0, 1};
    // Each pair fills channel i / 2. For "#ff8000", i runs 0, 2, 4 and gives 255/255 = 1, 128/255
    // = about 0.502, and 0; alpha keeps its 1.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

template <class T>
std::string Describe(const Json& j) {
    return std::string(j.type_name());
}
}  // namespace FieldDetail

/// Saves and loads each field of a record or component as one JSON object.
class JsonSaveVisitor final : public FieldVisitor {
public:
    explicit JsonSaveVisitor(ReferenceMapper& refs) : _refs(refs) {}
    void Visit(const char* name, void* value, const FieldOps& ops) override {
        result[name] = ops.save(value, _refs);
    }
    // Starts as an object, so a record without fields saves as {} rather than null.
    nlohmann::json result = nlohmann::json::object();

private:
    ReferenceMapper& _refs;
};

// Loads the fields the data names and remembers each declared name. UnknownKeys is meaningful only
// after VisitFields has run. State names are not remembered, because FieldVisitor::State returns
// early for this visitor, so data that names one is reported as unknown.
class JsonLoadVisitor final : public FieldVisitor {
public:
    JsonLoadVisitor(const nlohmann::json& data, ReferenceMapper& refs) : _data(data), _refs(refs) {}
    void Visit(const char* name, void* value, const FieldOps& ops) override {
        _known.emplace_back(name);
        if (!_data.is_object()) return;
        auto it = _data.find(name);
        if (it == _data.end()) return;  // absent fields keep the code's defaults
        _current = name;
        ops.load(value, *it, _refs);
    }
    /// Names in the data that no field declared.
    std::vector<std::string> UnknownKeys() const {
        std::vector<std::string> out;
        if (!_data.is_object()) return out;
        for (auto& [key, v] : _data.items()) {
            bool found = false;
            for (auto& k : _known)
                found = found || k == key;
            if (!found) out.push_back(key);
        }
        return out;
    }
    // The last declared field found in the data. While its load runs, this is the field an error
    // belongs to.
    const std::string& CurrentField() const { return _current; }

private:
    // Held by reference, so the JSON must outlive the visitor.
    const nlohmann::json& _data;
    ReferenceMapper& _refs;
    std::vector<std::string> _known;
    std::string _current;
};

// Gives a specialisation its Ops(): one static FieldOps whose lambdas cast the untyped address
// back to T and forward to Save and Load. They capture nothing, which lets them convert to plain
// function pointers. The specialisation must declare T, Save and Load itself. NAME is evaluated on
// each typeName call, so a list can build its name from its element's.
#define MOSSARIA_FIELD_OPS(KIND, NAME)                                                                      \
    static const FieldOps& Ops() {                                                                          \
        static const FieldOps ops{                                                                          \
            KIND, [] { return std::string(NAME); },                                                         \
            [](const void* v, ReferenceMapper& r) { return Save(*static_cast<const T*>(v), r); },           \
            [](void* v, const nlohmann::json& j, ReferenceMapper& r) { Load(*static_cast<T*>(v), j, r); }}; \
        return ops;                                                                                         \
    }

template <>
struct FieldTraits<bool> {
    using T = bool;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return v; }
    // Numbers do not pass for booleans: 1 is an error and `v` keeps its value.
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            r.Error("expected true or false, found " + std::string(j.type_name()));
    }
    MOSSARIA_FIELD_OPS(FieldKind::Bool, "bool")
};

template <>
struct FieldTraits<int> {
    using T = int;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return v; }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        // Unsigned values are compared as unsigned, since 18446744073709551615 read as signed
        // would become -1 and seem to fit. 2147483648, one above INT_MAX, is refused.
        const bool fits = j.is_number_unsigned() ? j.get<unsigned long long>() <= INT_MAX
                                                 : j.is_number_integer() && j.get<long long>() >= INT_MIN &&
                                                       j.get<long long>() <= INT_MAX;
        // 3.0 parses as a floating-point number, so it gets the type message in the last branch
        // although its value is whole.
        if (fits)
            v = static_cast<int>(j.get<long long>());
        else if (j.is_number_integer())
            r.Error("whole number out of range");
        else
            r.Error("expected a whole number, found " + std::string(j.type_name()));
    }
    MOSSARIA_FIELD_OPS(FieldKind::Int, "int")
};

template <>
struct FieldTraits<float> {
    using T = float;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return v; }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        if (!FieldDetail::ReadNumber(j, v)) r.Error("expected a number, found " + std::string(j.type_name()));
    }
    MOSSARIA_FIELD_OPS(FieldKind::Float, "float")
};

template <>
struct FieldTraits<std::string> {
    using T = std::string;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return v; }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            r.Error("expected a string, found " + std::string(j.type_name()));
    }
    MOSSARIA_FIELD_OPS(FieldKind::String, "string")
};

/// Enumerations are stored by number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    using T = E;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return static_cast<long long>(v); }
    // Tests the range of the underlying type, not whether an enumerator has that number. With an
    // 8-bit unsigned type, 255 is accepted while 256 and -1 are out of range.
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        using U = std::underlying_type_t<E>;
        if (!j.is_number_integer()) {
            r.Error("expected an enumeration number, found " + std::string(j.type_name()));
            return;
        }
        // A number the enumeration's type cannot hold would not come back as itself.
        const bool fits = j.is_number_unsigned()
                              ? j.get<unsigned long long>() <=
                                    static_cast<unsigned long long>(std::numeric_limits<U>::max())
                              : std::in_range<U>(j.get<long long>());
        if (fits)
            v = static_cast<E>(j.get<long long>());
        else
            r.Error("enumeration number out of range");
    }
    MOSSARIA_FIELD_OPS(FieldKind::Enum, "enum")
};

template <>
struct FieldTraits<Vec2> {
    using T = Vec2;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return {v.x, v.y}; }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        float f[2] = {0, 0};
        if (FieldDetail::ReadFloats(j, f, 2, 2))
            v = {f[0], f[1]};
        else
            r.Error("expected [x, y]");
    }
    MOSSARIA_FIELD_OPS(FieldKind::Vec2, "Vec2")
};

template <>
struct FieldTraits<Vec3> {
    using T = Vec3;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return {v.x, v.y, v.z}; }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        // z starts at 0, not at the field's old value, so [1, 2] loads as (1, 2, 0).
        float f[3] = {0, 0, 0};
        if (FieldDetail::ReadFloats(j, f, 2, 3))
            v = {f[0], f[1], f[2]};
        else
            r.Error("expected [x, y] or [x, y, z]");
    }
    MOSSARIA_FIELD_OPS(FieldKind::Vec3, "Vec3")
};

template <>
struct FieldTraits<Color> {
    using T = Color;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return {v.r, v.g, v.b, v.a}; }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        float f[4] = {0, 0, 0, 1};
        // A string that is no hex colour leaves `v` alone and falls through to ReadFloats, which
        // refuses anything but an array, so it ends in the error below.
        if (j.is_string() && FieldDetail::ReadHexColor(j.get<std::string>(), v)) return;
        if (FieldDetail::ReadFloats(j, f, 3, 4))
            v = {f[0], f[1], f[2], f[3]};
        else
            r.Error("expected [r, g, b, a] from 0 to 1 or \"#rrggbb\"");
    }
    MOSSARIA_FIELD_OPS(FieldKind::Color, "Color")
};

template <AssetKind K>
struct FieldTraits<AssetName<K>> {
    using T = AssetName<K>;
    static nlohmann::json Save(const T& v, ReferenceMapper&) { return v.name; }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        if (!j.is_string()) {
            r.Error("expected an asset name, found " + std::string(j.type_name()));
            return;
        }
        // Stored before the check, so a name that CheckAsset reports still stays in the field. An
        // empty name means no asset and is not checked.
        v.name = j.get<std::string>();
        if (!v.name.empty()) r.CheckAsset(K, v.name);
    }
    static constexpr const char* Name() {
        switch (K) {
            case AssetKind::Sprite:
                return "Sprite";
            case AssetKind::AudioClip:
                return "AudioClip";
            case AssetKind::Animation:
                return "Animation";
            case AssetKind::Font:
                return "Font";
        }
        return "Asset";
    }
    MOSSARIA_FIELD_OPS(FieldKind::Asset, Name())
};

template <>
struct FieldTraits<Ref<GameObject>> {
    using T = Ref<GameObject>;
    static nlohmann::json Save(const T& v, ReferenceMapper& r) { return r.SaveObject(v.Get()); }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        // The function given to LoadObject may run after Load has returned, so the field must
        // still be at this address then.
        T* target = &v;
        r.LoadObject(j, [target](GameObject* o) {
            *target = Ref<GameObject>(o);
            return true;
        });
    }
    MOSSARIA_FIELD_OPS(FieldKind::ObjectRef, "Ref<GameObject>")
};

/// A reference to a component is stored as its object; the object must carry that component type.
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    using T = Ref<C>;
    // Writes only the object that carries the component; Load finds the component again by its
    // type.
    static nlohmann::json Save(const T& v, ReferenceMapper& r) {
        return r.SaveObject(v ? &v->GetGameObject() : nullptr);
    }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        T* target = &v;
        r.LoadObject(j, [target](GameObject* o) {
            C* c = o ? o->GetComponent<C>() : nullptr;
            *target = Ref<C>(c);
            // No object is a valid empty reference. An object without a C leaves the field empty
            // and returns false, which lets the mapper report it.
            return o == nullptr || c != nullptr;
        });
    }
    MOSSARIA_FIELD_OPS(FieldKind::ComponentRef, "Ref<Component>")
};

template <class E>
struct FieldTraits<std::vector<E>> {
    using T = std::vector<E>;
    static nlohmann::json Save(const T& v, ReferenceMapper& r) {
        nlohmann::json out = nlohmann::json::array();
        for (const E& e : v)
            out.push_back(FieldTraits<E>::Save(e, r));
        return out;
    }
    // Anything but a list leaves the old contents; a list replaces them all. A bad element is
    // reported and stays at its default without stopping the rest: [1, "x", 3] into a list of int
    // gives 1, 0, 3.
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        if (!j.is_array()) {
            r.Error("expected a list, found " + std::string(j.type_name()));
            return;
        }
        // Sized once before loading: deferred references keep pointing at the right elements.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            FieldTraits<E>::Load(v[i], j[i], r);
    }
    static std::string Name() { return "List<" + FieldTraits<E>::Ops().typeName() + ">"; }
    MOSSARIA_FIELD_OPS(FieldKind::List, Name())
};

/// A map by name is an object of values (runtime state mostly: volumes by type, outfits by kind).
template <class E>
struct FieldTraits<std::map<std::string, E>> {
    using T = std::map<std::string, E>;
    static nlohmann::json Save(const T& v, ReferenceMapper& r) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, e] : v)
            out[key] = FieldTraits<E>::Save(e, r);
        return out;
    }
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        if (!j.is_object()) {
            r.Error("expected an object of values, found " + std::string(j.type_name()));
            return;
        }
        // Every entry is made before any loads: deferred references keep pointing at the right values.
        v.clear();
        // Indexing alone inserts a default value for the key; the second loop then loads into
        // these same entries.
        for (auto it = j.begin(); it != j.end(); ++it)
            v[it.key()];
        for (auto it = j.begin(); it != j.end(); ++it)
            FieldTraits<E>::Load(v[it.key()], *it, r);
    }
    static std::string Name() { return "Map<" + FieldTraits<E>::Ops().typeName() + ">"; }
    MOSSARIA_FIELD_OPS(FieldKind::Map, Name())
};

template <FieldRecord R>
struct FieldTraits<R> {
    using T = R;
    static nlohmann::json Save(const T& v, ReferenceMapper& r) {
        JsonSaveVisitor visitor(r);
        // VisitFields is not const because loading writes through it. The save visitor only reads
        // from the addresses it is handed.
        const_cast<T&>(v).VisitFields(visitor);
        return visitor.result;
    }
    // Fields missing from the data keep their current values. List elements are newly made before
    // this runs, so there they keep the record's own defaults.
    static void Load(T& v, const nlohmann::json& j, ReferenceMapper& r) {
        if (!j.is_object()) {
            r.Error("expected an object of fields, found " + std::string(j.type_name()));
            return;
        }
        JsonLoadVisitor visitor(j, r);
        v.VisitFields(visitor);
        // Must follow VisitFields, which tells the visitor the declared names. The fields that
        // matched are already loaded, so an unknown key does not undo them.
        for (auto& key : visitor.UnknownKeys())
            r.Error("unknown field \"" + key + "\" in record");
    }
    MOSSARIA_FIELD_OPS(FieldKind::Record, "Record")
};

}  // namespace Engine
