#pragma once

// Private to the asset and save facilities: the only header that shows the JSON library.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine::Json {

using Value = nlohmann::json;

// Something wrong in a document. `field` is a path such as "lanes[2].speed", empty for the document as a whole.
struct Problem {
    std::string field;
    std::string text;
    bool unknown = false;  // a field that the record does not list, such as one that a newer build writes
};

inline constexpr std::uintmax_t kMaxFileBytes = 2 << 20;  // the largest file that is read

// The whole of a regular file; nothing when it cannot be read or is larger than any of ours could be.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Nothing, with the reason in `problem`, for text that is not JSON or is nested too deeply to be walked safely.
std::optional<Value> Parse(std::string_view text, std::string& problem);

// Runs `transfer` with a cursor that reads `value`, and yields what was wrong. Given a `twin`, a field that `transfer`
// asks for is also wrong where `value` lacks it and the twin holds it at the same place.
std::vector<Problem> Read(const Value& value, const std::function<void(Fields&)>& transfer,
                          const Value* twin = nullptr);

// Runs `transfer` with a cursor that writes, and yields what it wrote.
Value Write(const std::function<void(Fields&)>& transfer);

}  // namespace Engine::Json
