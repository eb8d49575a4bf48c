#include "base/fields_json.h"

#include <stdexcept>

namespace refl::detail {
void FailJson(const std::string& path, const char* want, const nlohmann::json& got) {
  std::string shown = got.dump();
  if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
  throw std::runtime_error("field " + (path.empty() ? std::string("<root>") : path) + ": expected " + want + ", got " + shown);
}

void RawRecordFromJson(const nlohmann::json& j, RawRecord& out, const std::string& path) {
  if (!j.is_object()) FailJson(path, "an object with raw_hex or kind", j);
  if (auto hex = j.find("raw_hex"); hex != j.end()) {
    if (!hex->is_string() || !raw_record::FromHex(hex->get<std::string>(), out.bytes))
      FailJson(path + ".raw_hex", "a text of hex digit pairs", *hex);
    return;
  }
  auto kind = j.find("kind");
  if (kind == j.end()) FailJson(path, "an object with raw_hex or kind", j);
  std::string name;
  if (kind->is_number_integer()) name = std::to_string(kind->get<int64_t>());
  else if (kind->is_string()) name = kind->get<std::string>();
  else FailJson(path + ".kind", "a kind number or name", *kind);
  raw_record::Encoder encode = raw_record::FindEncoder(name);
  if (!encode) FailJson(path + ".kind", "a kind with a record type", *kind);
  static const nlohmann::json kNoFields = nlohmann::json::object();
  auto fields = j.find("fields");
  std::string error;
  if (!encode(fields == j.end() ? kNoFields : *fields, out.bytes, error))
    throw std::runtime_error("field " + (path.empty() ? std::string("<root>") : path) + ".fields: " + error);
}
}  // namespace refl::detail
