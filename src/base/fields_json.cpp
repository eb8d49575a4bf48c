#include "base/fields_json.h"

#include <stdexcept>

namespace refl::detail {
void FailJson(const std::string& path, const char* want, const nlohmann::json& got) {
  std::string shown = got.dump();
  if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
  throw std::runtime_error("field " + (path.empty() ? std::string("<root>") : path) + ": expected " + want + ", got " + shown);
}
}  // namespace refl::detail
