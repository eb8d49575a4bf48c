#pragma once
// ThreeCountriesData: whether the three-kingdoms system (the artifact tab and the duke window) is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks IsOpenSys for its window.
#include <optional>
#include <string>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ThreeCountriesData {
 public:
  bool IsOpenSys() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_artifact_view_{ViewName::ArtifactView, {"artifact_san_guo_view"}, [this](const std::string&, std::optional<int>) {
    return CanShowResult{IsOpenSys(), ""};
  }};
  FunOpenCheck fun_open_check_duke_view_{ViewName::DukeView, [this] { return IsOpenSys(); }};
};
