#pragma once
// GodDomainTemporalData: the two god-domain windows, each open while the last info stored for it
// reported isOpen 1; closed before any info.
#include <optional>
#include <string>
#include <unordered_map>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class GodDomainTemporalData {
 public:
  bool IsOpen(const std::string& view_name) const {
    auto it = is_open.find(view_name);
    return it != is_open.end() && it->second == 1;
  }

  std::unordered_map<std::string, int> is_open;  // view name -> isOpen of its last info

 private:
  CanShowResult Answer(const std::string& view_name) const { return CanShowResult{IsOpen(view_name), ""}; }
  FunOpenCheck first_check_{ViewName::GodDomainTemporalView, {},
                            [this](const std::string& v, std::optional<int>) { return Answer(v); }};
  FunOpenCheck second_check_{ViewName::GodDomainTemporalView2, {},
                             [this](const std::string& v, std::optional<int>) { return Answer(v); }};
};
