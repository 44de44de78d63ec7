/*
 * Checks and converts single values on their way between a record and the cursor that a file
 * format supplies. Each Transfer works on a copy and assigns it only once everything has passed,
 * so a refused value leaves the field as it was. Refusals go through Refuse, which notes the
 * problem at the present place and returns false, so callers can return it directly. Whether a
 * refusal costs the whole record is decided by the rule's `required` or by Check.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/scene/Template.h"

namespace Engine {

namespace {

// Far beyond any distance or time in a game, yet small enough that squares and products stay finite.
constexpr double kFloatLimit = 1e6;

}  // namespace

bool FindByName(std::string_view name, Template& found) {
    // `found` is overwritten even on failure; Transfer passes in a copy, so the field keeps its
    // default.
    found = Templates::Find(name);
    return static_cast<bool>(found);
}

void Fields::Check(bool condition, std::string_view name, std::string_view problem) {
    if (!condition) {
        Report(name, problem);
        // TransferRecord looks at this flag after Describe has run, so the fields after a failed
        // check are still read and their problems noted.
        _recordSound = false;
    }
}

bool Fields::Transfer(bool& value, const Rule&) { return Flag(value); }

bool Fields::Transfer(int& value, const Rule& rule) {
    double number = value;
    if (!NumberWithin(number, rule, std::numeric_limits<int>::max())) return false;
    // Refuses 2.5 but takes 3.0. It also stops fractions that the tolerance in NumberWithin let
    // past a limit, so the cast cannot overflow.
    if (number != std::trunc(number)) return Refuse("must be a whole number");
    value = static_cast<int>(number);
    return true;
}

bool Fields::Transfer(float& value, const Rule& rule) {
    double number = value;
    if (!NumberWithin(number, rule, kFloatLimit)) return false;
    value = static_cast<float>(number);
    return true;
}

bool Fields::Transfer(std::string& value, const Rule& rule) {
    std::string text = value;
    if (!Text(text)) return false;
    if (text.empty() && rule.required) return Refuse("must not be empty");
    // An optional text may be empty, and then names nothing that would have to exist.
    if (!text.empty() && rule.exists && !rule.exists(text)) return RefuseName(text);
    value = std::move(text);
    return true;
}

bool Fields::Transfer(Vec2& value, const Rule& rule) {
    std::array numbers{value.x, value.y};
    // One bad component refuses the whole vector, so defaults and values from the file are never
    // mixed.
    if (!Numbers(numbers, rule)) return false;
    value = {numbers[0], numbers[1]};
    return true;
}

bool Fields::Transfer(Vec3& value, const Rule& rule) {
    std::array numbers{value.x, value.y, value.z};
    if (!Numbers(numbers, rule)) return false;
    value = {numbers[0], numbers[1], numbers[2]};
    return true;
}

bool Fields::Transfer(Color& value, const Rule&) {
    std::string text;
    if (!Text(text)) return false;
    // Without an alpha pair the colour is opaque.
    if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so the parse starts inside the text. Parsing stops at the first
    // character that is not a hex digit, which then shows as a pointer short of the end.
    if (text.size() != std::string_view("#RRGGBBAA").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return Refuse(R"(must be a colour, "#RRGGBB" or "#RRGGBBAA")");
    }
    // "#336699" becomes 0x336699FF: red is 0x33 = 51, or 51 / 255 = 0.2, followed by 0.4, 0.6 and
    // an alpha of 1.
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255.0f; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

bool Fields::Refuse(std::string_view problem) {
    Report({}, problem);
    return false;
}

bool Fields::RefuseName(std::string_view name) {
    return Refuse(fmt::format("names \"{}\", which does not exist", name));
}

bool Fields::OfKind(std::string_view name, const Kind& kind) {
    // Without a test in `kind` every name passes; otherwise Refuse runs only when the test fails,
    // and its false becomes the result.
    return !kind.is || kind.is(name) || Refuse(fmt::format("names \"{}\", which is not {}", name, kind.what));
}

// The list reads as its first `most` entries, which keep their places.
std::size_t Fields::LeaveOutPast(std::size_t most, std::size_t count) {
    // The false from Refuse is dropped on purpose: the problem is noted, but the list goes on.
    // With 12 entries and a most of 8, elements 0 to 7 are read.
    Refuse(fmt::format("has {} entries, but may have at most {}: those after them are left out", count, most));
    return most;
}

bool Fields::NumberWithin(double& value, const Rule& rule, double limit) {
    if (!Number(value)) return false;
    // A float's rounding is forgiven, so that a limit written as 0.1f admits a 0.1 in the file.
    const auto same = [value](double bound) {
        // 0.1f is about 0.1000000015, so 0.1 falls short by 1.5e-9, within the allowed 1e-8. The
        // tolerance grows with the bound up to 1e-4, and a bound of 0 is exact.
        return std::abs(value - bound) <= 1e-7 * std::min(std::abs(bound), 1e3);
    };
    // The stricter of the rule and the type's own limit applies, so a rule without a minimum still
    // has one. A value out of range is refused, not clamped.
    if (const double min = std::max(rule.min, -limit); value < min && !same(min)) {
        return Refuse(fmt::format("is {}, but must be at least {:g}", value, min));
    }
    if (const double max = std::min(rule.max, limit); value > max && !same(max)) {
        return Refuse(fmt::format("is {}, but must be at most {:g}", value, max));
    }
    return true;
}

bool Fields::Numbers(std::span<float> values, const Rule& rule) {
    std::size_t count = values.size();
    if (!List(count)) return false;
    if (count != values.size()) return Refuse(fmt::format("must be a list of {} numbers", values.size()));
    bool sound = true;
    for (std::size_t index = 0; index < count; ++index) {
        EnterElement(index);
        // Transfer stands before `&& sound` so that it runs for every element; the other way
        // round, problems after the first would go unnoticed.
        sound = Transfer(values[index], rule) && sound;
        Leave();
    }
    return sound;
}

}  // namespace Engine
