/*
 * Carries values between JSON documents and the Fields interface, so that one `transfer` function
 * serves both for reading and for writing. Reader walks a parsed document and Writer builds one.
 * Both keep a stack of places: EnterField and EnterElement push a child, Leave pops it, and the
 * other calls act on the top. Reader gathers problems, each with its path, up to a limit. Text
 * from outside goes through Parse before Read, since Parse is where the depth is bounded.
 */
#include "engine/assets/JsonFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/assets/Fields.h"

namespace Engine::Json {

namespace {

constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxListLength = 4096;
constexpr std::size_t kMaxTextLength = 1024;
constexpr std::size_t kMaxProblems = 100;
// Report compares a problem with this wording to set `unknown`, so no other problem may be phrased
// the same.
constexpr std::string_view kUnknownField = "is not a known field";
constexpr std::string_view kMissingField = "is missing";

// Copying, comparing and printing a value all recurse, so depth is measured before any value is built.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string and a bracket after it still counts as text.
            at += c == '\\' ? 1 : 0;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            return true;
        }
    }
    return false;
}

class Reader final : public Fields {
public:
    Reader(const Value& root, const Value* twin, std::vector<Problem>& problems) : _problems(problems) {
        _places.push_back({&root, {}, {}, twin});
    }

private:
    struct Place {
        const Value* value = nullptr;
        std::string step = {};                 // ".name" or "[index]"
        std::vector<std::string> listed = {};  // the fields that its record has asked for
        const Value* twin = nullptr;           // the same place in the document compared with, where it has one
    };

    const Value& Here() const { return *_places.back().value; }

    const Value* TwinField(const std::string& key) const {
        const Value* twin = _places.back().twin;
        if (!twin || !twin->is_object()) return nullptr;
        const auto field = twin->find(key);
        return field == twin->end() ? nullptr : &*field;
    }

    bool Writing() const override { return false; }
    bool BeginRecord() override { return Here().is_object() || Refuse("must be a record, { ... }"); }

    void EndRecord() override {
        const auto& listed = _places.back().listed;
        for (auto field = Here().begin(); field != Here().end(); ++field) {
            // EnterField lists a name before looking it up, so what is left here are keys that
            // `transfer` never asked for. The key is cut because it comes from the document and
            // may be of any length.
            if (std::ranges::find(listed, field.key()) == listed.end()) {
                Report(std::string_view(field.key()).substr(0, kMaxTextLength), kUnknownField);
            }
        }
    }

    bool EnterField(std::string_view name) override {
        const std::string& key = _places.back().listed.emplace_back(name);
        const Value* twin = TwinField(key);
        const auto field = Here().find(key);
        if (field == Here().end()) {
            // Without a twin, an absent field passes silently. False means that no place was
            // pushed, so only a true result is to be matched by Leave.
            if (twin) Report(name, kMissingField);
            return false;
        }
        _places.push_back({&*field, "." + field.key(), {}, twin});
        return true;
    }

    bool List(std::size_t& count) override {
        if (!Here().is_array()) return Refuse("must be a list, [ ... ]");
        count = Here().size();
        return count <= kMaxListLength || Refuse(fmt::format("has more than {} entries", kMaxListLength));
    }

    void EnterElement(std::size_t index) override {
        const Value* twin = _places.back().twin;
        // An element past the end of the twin's list has no twin, and neither has anything inside
        // it, so absent fields there are not reported.
        twin = twin && twin->is_array() && index < twin->size() ? &(*twin)[index] : nullptr;
        _places.push_back({&Here()[index], fmt::format("[{}]", index), {}, twin});
    }
    void Leave() override { _places.pop_back(); }

    bool Flag(bool& value) override { return Take(value, Here().is_boolean(), "must be true or false"); }
    bool Number(double& value) override { return Take(value, Here().is_number(), "must be a number"); }

    bool Text(std::string& value) override {
        if (Here().is_string() && Here().get_ref<const std::string&>().size() > kMaxTextLength) {
            return Refuse("is too long");
        }
        return Take(value, Here().is_string(), "must be a text");
    }

    bool Choice(std::size_t& index, std::span<const std::string_view> names) override {
        for (std::size_t candidate = 0; candidate < names.size(); ++candidate) {
            // A text is matched by name, anything else by index: with the names Sine, Triangle and
            // Saw, both "Saw" and 2 give index 2.
            if (Here().is_string() ? Here().get_ref<const std::string&>() == names[candidate] : Here() == candidate) {
                index = candidate;
                return true;
            }
        }
        return Refuse(fmt::format("must be one of {}", fmt::join(names, ", ")));
    }

    void Report(std::string_view name, std::string_view problem) override {
        if (_problems.size() >= kMaxProblems) return;
        std::string field;
        // The steps "", ".lanes" and "[2]" with the name "speed" join to ".lanes[2].speed"; the
        // leading dot is dropped below.
        for (const Place& place : _places) field += place.step;
        if (!name.empty()) field += fmt::format(".{}", name);
        _problems.push_back(
            {field.substr(field.starts_with('.') ? 1 : 0), std::string(problem), problem == kUnknownField});
    }

    template <class T>
    bool Take(T& value, bool rightType, std::string_view problem) {
        // The type is checked before the conversion, and a refused value leaves the caller's
        // variable as it was.
        if (!rightType) return Refuse(problem);
        value = Here().get<T>();
        return true;
    }

    std::vector<Place> _places;
    std::vector<Problem>& _problems;
};

class Writer final : public Fields {
public:
    // The stack holds the chain from the root to the current place. Growing an array may move its
    // elements, so one element must be left before the next is entered; the ancestors stay where
    // they are.
    explicit Writer(Value& root) : _places{&root} {}

private:
    bool Put(Value value) {
        *_places.back() = std::move(value);
        return true;
    }

    bool Writing() const override { return true; }
    bool BeginRecord() override { return Put(Value::object()); }
    void EndRecord() override {}

    bool EnterField(std::string_view name) override {
        _places.push_back(&(*_places.back())[std::string(name)]);
        return true;
    }

    bool List(std::size_t&) override { return Put(Value::array()); }
    void EnterElement(std::size_t index) override { _places.push_back(&(*_places.back())[index]); }
    void Leave() override { _places.pop_back(); }
    bool Flag(bool& value) override { return Put(value); }
    bool Text(std::string& value) override { return Put(value); }

    bool Number(double& value) override {
        // Whole numbers become integers, so 5.0 is stored as 5 while 0.5 stays a fraction. The
        // range is tested first because converting a larger value to int is undefined.
        const bool whole = std::abs(value) <= std::numeric_limits<int>::max() && value == std::trunc(value);
        return Put(whole ? Value(static_cast<int>(value)) : Value(value));
    }

    bool Choice(std::size_t& index, std::span<const std::string_view> names) override {
        return Put(index < names.size() ? Value(names[index]) : Value(index));
    }

    void Report(std::string_view, std::string_view) override {}

    std::vector<Value*> _places;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return text;
}

std::optional<Value> Parse(std::string_view text, std::string& problem) {
    if (NestsTooDeeply(text)) {
        problem = fmt::format("is nested more than {} deep", kMaxDepth);
        return std::nullopt;
    }
    try {
        return Value::parse(text);
    } catch (const Value::exception& error) {
        const std::string_view what = error.what();
        // The library starts its messages with a bracketed identifier, which is cut off; the space
        // after it remains, hence none after the colon. Without a ']', npos + 1 wraps to 0 and the
        // whole message is kept.
        problem = fmt::format("is not JSON:{}", what.substr(what.find(']') + 1, kMaxTextLength));
        return std::nullopt;
    }
}

std::vector<Problem> Read(const Value& value, const std::function<void(Fields&)>& transfer, const Value* twin) {
    std::vector<Problem> problems;
    Reader reader(value, twin, problems);
    transfer(reader);
    return problems;
}

Value Write(const std::function<void(Fields&)>& transfer) {
    Value value;
    Writer writer(value);
    transfer(writer);
    return value;
}

}  // namespace Engine::Json
