/*
 * Holds the non-template half of the JSON reader: the templates in the header walk a struct and
 * call these functions for each value. Each reader checks the JSON kind first and converts only
 * after that, and a mismatch goes through FailJson, which throws with the path gathered on the way
 * down. The path helpers extend that text at each level, so an error names the exact member,
 * element or key.
 */
#include "base/fields_json.h"

#include <cstdint>
#include <stdexcept>

namespace refl::detail {
void FailJson(const std::string& path, const char* want, const nlohmann::json& got) {
  std::string shown = got.dump();
  // Keeps a large object from flooding the message: a dump of 41 bytes is cut to 40 and gets three
  // dots.
  if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
  throw std::runtime_error("field " + (path.empty() ? std::string("<root>") : path) + ": expected " + want + ", got " + shown);
}

// Fills the record's bytes in one of two ways. When raw_hex is present it wins and kind is not
// looked at; otherwise the encoder registered for the kind builds the bytes from fields.
void RawRecordFromJson(const nlohmann::json& j, RawRecord& out, const std::string& path) {
  if (!j.is_object()) FailJson(path, "an object with raw_hex or kind", j);
  if (auto hex = j.find("raw_hex"); hex != j.end()) {
    if (!hex->is_string() || !raw_record::FromHex(hex->get<std::string>(), out.bytes))
      FailJson(path + ".raw_hex", "a text of hex digit pairs", *hex);
    return;
  }
  auto kind = j.find("kind");
  // FailJson does not return, so kind can be dereferenced below.
  if (kind == j.end()) FailJson(path, "an object with raw_hex or kind", j);
  std::string name;
  // A numeric kind becomes its decimal text, so 7 and "7" look up the same encoder.
  if (kind->is_number_integer()) name = std::to_string(kind->get<int64_t>());
  else if (kind->is_string()) name = kind->get<std::string>();
  else FailJson(path + ".kind", "a kind number or name", *kind);
  raw_record::Encoder encode = raw_record::FindEncoder(name);
  if (!encode) FailJson(path + ".kind", "a kind with a record type", *kind);
  // Without a fields member the encoder still runs, on this shared empty object.
  static const nlohmann::json kNoFields = nlohmann::json::object();
  auto fields = j.find("fields");
  std::string error;
  if (!encode(fields == j.end() ? kNoFields : *fields, out.bytes, error))
    throw std::runtime_error("field " + (path.empty() ? std::string("<root>") : path) + ".fields: " + error);
}

void ExpectObject(const nlohmann::json& j, const std::string& path) {
  if (!j.is_object()) FailJson(path, "an object", j);
}

void ExpectList(const nlohmann::json& j, const std::string& path) {
  if (!j.is_array()) FailJson(path, "a list", j);
}

// The pointer refers into j, so it must not outlive it.
const nlohmann::json* FindMember(const nlohmann::json& j, std::string_view name) {
  auto it = j.find(std::string(name));
  return it != j.end() ? &*it : nullptr;
}

std::string MemberPath(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Nested calls build up the path: "drops" with index 2 gives "drops[2]", and MemberPath then makes
// "drops[2].id".
std::string ElementPath(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

std::string KeyPath(const std::string& path, const std::string& key) { return path + "." + key; }

int64_t NumericKey(const std::string& key, const std::string& path, const nlohmann::json& j) {
  try {
    // stoll throws both for text without a leading number and for one too large; the catch turns
    // either into an error with the key's path.
    return std::stoll(key);
  } catch (...) {
    FailJson(path + "." + key, "a numeric key", j);
  }
}

bool ReadBool(const nlohmann::json& j, const std::string& path) {
  if (!j.is_boolean()) FailJson(path, "a boolean", j);
  return j.get<bool>();
}

int64_t ReadSigned(const nlohmann::json& j, int64_t lo, int64_t hi, const std::string& path) {
  if (!j.is_number_integer()) FailJson(path, "a whole number", j);
  // Converting a value above INT64_MAX directly would wrap it to a negative number. Capped
  // instead, it still exceeds an int32 member's upper bound and is refused below.
  const int64_t v = j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : j.get<int64_t>();
  if (v < lo || v > hi) FailJson(path, "a number in range", j);
  return v;
}

uint64_t ReadUnsigned(const nlohmann::json& j, uint64_t hi, const std::string& path) {
  if (!j.is_number_integer()) FailJson(path, "a whole number", j);
  // This must come before the unsigned conversion, which would turn -1 into the largest uint64_t
  // and let it pass that type's limit.
  if (!j.is_number_unsigned() && j.get<int64_t>() < 0) FailJson(path, "a number in range", j);
  const uint64_t v = j.get<uint64_t>();
  if (v > hi) FailJson(path, "a number in range", j);
  return v;
}

float ReadFloat(const nlohmann::json& j, const std::string& path) {
  if (!j.is_number()) FailJson(path, "a number", j);
  return j.get<float>();
}

double ReadDouble(const nlohmann::json& j, const std::string& path) {
  if (!j.is_number()) FailJson(path, "a number", j);
  return j.get<double>();
}

void ReadText(const nlohmann::json& j, std::string& out, const std::string& path) {
  if (!j.is_string()) FailJson(path, "a text", j);
  out = j.get<std::string>();
}

void ReadLoose(const nlohmann::json& j, LooseValue& out, const std::string& path) {
  // The oversized test precedes the integer test because is_number_integer is also true for
  // unsigned values. Booleans, lists and objects reach the final error.
  if (j.is_null()) out = LooseValue();
  else if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX)) FailJson(path, "a number in range", j);
  else if (j.is_number_integer()) out = LooseValue(j.get<int64_t>());
  else if (j.is_number_float()) out = LooseValue(j.get<double>());
  else if (j.is_string()) out = LooseValue(j.get<std::string>());
  else FailJson(path, "nil, a number or a text", j);
}

void ReadNumberOrList(const nlohmann::json& j, NumberOrList& out, const std::string& path) {
  // A number too large for int64_t skips this branch, is not an array either, and so fails just
  // below.
  if (j.is_number_integer() && !(j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX))) {
    out.SetNumber(j.get<int64_t>());
    return;
  }
  if (!j.is_array()) FailJson(path, "a whole number or a list of whole numbers", j);
  std::vector<int64_t> list;
  // Elements gather in a local list, so a bad one throws before out is touched.
  for (size_t i = 0; i < j.size(); ++i) list.push_back(ReadSigned(j[i], INT64_MIN, INT64_MAX, ElementPath(path, i)));
  out.MutableList() = std::move(list);
}
}  // namespace refl::detail
