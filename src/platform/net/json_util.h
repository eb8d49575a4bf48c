#pragma once
// JSON reading and writing for small irregular values (HTTP replies, bridge arguments). Include
// only in .cpp files: it brings nlohmann's header.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The value, or nothing when the text is not JSON (never throws).
std::optional<nlohmann::json> JsonDecode(std::string_view text);
// Compact text; invalid UTF-8 in strings is replaced rather than throwing.
std::string JsonEncode(const nlohmann::json& value);
