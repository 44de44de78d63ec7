#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

// The kind of thing that a name must name, beyond that it exists: {IsGuard, "a guard"} refuses the name of anything
// else as `names "Dog", which is not a guard`.
struct Kind {
    bool (*is)(std::string_view name) = nullptr;
    const char* what = "";
};

// What a field's value must satisfy. On a list or a vector, the limits, `exists` and `kind` hold for each element,
// and `mostEntries` for the list itself.
struct Rule {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool required = false;                            // present, sound and not empty, or the whole record is refused
    bool (*exists)(std::string_view name) = nullptr;  // for a text that names something, such as a scene
    Kind kind;                                        // for something found by name, such as a template
    bool keepsPlaces = false;  // for a list whose indices are ids: a bad element becomes a blank one
    std::size_t mostEntries = std::numeric_limits<std::size_t>::max();  // those past it are left out
};

inline constexpr Rule kRequired{.required = true};
inline constexpr Rule kNotNegative{.min = 0};
inline constexpr Rule kPositive{.min = 0.001};
inline constexpr Rule kFraction{.min = 0, .max = 1};

// A type that lists its fields, once, for reading and for writing:
//
//     void Lamp::Describe(Engine::Fields& fields) {
//         fields("period", period, {.min = 0.1, .max = 10});
//         fields("colors", colors, kRequired);
//         fields.Check(colors.size() % 2 == 0, "colors", "needs an even number of entries");
//     }
//
// If it also has a public `OnValidate()`, that runs after the fields have been read.
template <class T>
concept Record = requires(T value, Fields& fields) {
    value.Describe(fields);
};

// A type that a file gives by name. It offers `bool FindByName(std::string_view, T&)` in its own namespace.
template <class T>
concept FoundByName = requires(T value, std::string_view name) {
    { FindByName(name, value) } -> std::same_as<bool>;
};

class Template;
bool FindByName(std::string_view name, Template& found);

template <Record T>
Asset<T> LoadReferencedAsset(std::string_view path);

// Carries values between a record and a data file, whose format it hides.
//
// A field is a bool, an int, a float (at most a million either way), a text, an enumeration (by member name), a Vec2 or
// Vec3 ([x, y, z]), a Color ("#RRGGBB" or "#RRGGBBAA"), a Record, anything FoundByName, an Asset (by path; include
// Assets.h), or a std::vector or std::optional of these.
//
// Reading never stops at a problem: it is noted with its place, a missing or bad field keeps its default, and a bad
// element is left out of its list, unless that keeps its places; entries past a list's most are left out too. So
// whatever has been read obeys its rules.
class Fields {
public:
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;
    virtual ~Fields() = default;

    // Lists one field. True when it is in the file and sound.
    template <class T>
    bool operator()(std::string_view name, T& value, const Rule& rule = {}) {
        bool sound = false;
        if (EnterField(name)) {
            sound = Transfer(value, rule);
            Leave();
        } else if (rule.required) {
            Report(name, "is missing");
        }
        _recordSound = _recordSound && (sound || !rule.required);
        return sound;
    }

    // A condition that no Rule can state. When it fails, `problem` is noted for the field and the record is refused.
    void Check(bool condition, std::string_view name, std::string_view problem);

    // Carries the value at the present place. False when it was refused.
    template <class T>
    bool Transfer(T& value, [[maybe_unused]] const Rule& rule = {}) {
        if constexpr (Record<T>) {
            return TransferRecord(value);
        } else if constexpr (std::is_enum_v<T>) {
            auto index = static_cast<std::size_t>(value);
            const bool sound = Choice(index, kEnumNames<T>);
            value = static_cast<T>(index);
            return sound;
        } else {
            static_assert(FoundByName<T>, "This type cannot stand in a data file");
            std::string name;
            T found = value;
            if (!Text(name) || !(FindByName(name, found) || RefuseName(name)) || !OfKind(name, rule.kind)) return false;
            value = std::move(found);
            return true;
        }
    }
    bool Transfer(bool& value, const Rule& rule = {});
    bool Transfer(int& value, const Rule& rule = {});
    bool Transfer(float& value, const Rule& rule = {});
    bool Transfer(std::string& value, const Rule& rule = {});
    bool Transfer(Vec2& value, const Rule& rule = {});
    bool Transfer(Vec3& value, const Rule& rule = {});
    bool Transfer(Color& value, const Rule& rule = {});

    template <class T>
    bool Transfer(std::vector<T>& list, const Rule& rule = {}) {
        std::size_t count = list.size();
        if (!List(count)) return false;
        if (count > rule.mostEntries && !Writing()) count = LeaveOutPast(rule.mostEntries, count);
        std::vector<T> elements;
        bool anySound = false;
        for (std::size_t index = 0; index < count; ++index) {
            T element = Writing() ? list[index] : T{};
            EnterElement(index);
            const bool sound = Transfer(element, rule);
            Leave();
            if (sound || rule.keepsPlaces) elements.push_back(std::move(element));
            anySound = anySound || sound;
        }
        if (rule.required && !anySound) {
            return Refuse(count == 0 ? "needs at least one entry" : "needs at least one entry without a problem");
        }
        list = std::move(elements);
        return true;
    }

    template <class T>
    bool Transfer(std::optional<T>& optional, const Rule& rule = {}) {
        T value = optional.value_or(T{});
        if (!Transfer(value, rule)) return false;
        optional = std::move(value);
        return true;
    }

    template <class T>
    bool Transfer(Asset<T>& asset, const Rule& = {}) {
        std::string path;
        if (!Text(path)) return false;
        asset = LoadReferencedAsset<T>(path);
        return asset || Refuse("names \"" + path + "\", which cannot be loaded");
    }

protected:
    Fields() = default;

    // The file format's side: a cursor that walks the document. A step that returns false has reported why, except
    // EnterField, for which false means that the field is absent.
    virtual bool Writing() const = 0;
    virtual bool BeginRecord() = 0;
    virtual void EndRecord() = 0;
    virtual bool EnterField(std::string_view name) = 0;
    virtual bool List(std::size_t& count) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;
    virtual bool Flag(bool& value) = 0;
    virtual bool Number(double& value) = 0;
    virtual bool Text(std::string& value) = 0;
    virtual bool Choice(std::size_t& index, std::span<const std::string_view> names) = 0;
    // Notes a problem of the present record's field `name`, or of the present place when `name` is empty.
    virtual void Report(std::string_view name, std::string_view problem) = 0;

    bool Refuse(std::string_view problem);

private:
    template <class T>
    bool TransferRecord(T& record) {
        if (!BeginRecord()) return false;
        T result = record;
        const bool outerSound = std::exchange(_recordSound, true);
        result.Describe(*this);
        EndRecord();
        if (!std::exchange(_recordSound, outerSound)) return false;
        if constexpr (requires { result.OnValidate(); }) {
            result.OnValidate();
        }
        record = std::move(result);
        return true;
    }

    bool RefuseName(std::string_view name);
    bool OfKind(std::string_view name, const Kind& kind);
    std::size_t LeaveOutPast(std::size_t most, std::size_t count);
    bool NumberWithin(double& value, const Rule& rule, double limit);
    bool Numbers(std::span<float> values, const Rule& rule);

    bool _recordSound = true;
};

}  // namespace Engine
