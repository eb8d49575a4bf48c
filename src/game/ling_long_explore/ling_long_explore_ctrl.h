#pragma once
#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/ling_long_explore/ling_long_explore_data.h"

struct SCLingLongExploreState;
struct ExploreRewardItem;

namespace RemindName {
// The library hunt's reminder (its keys, points and wish; counted with its window).
inline constexpr const char* LingLongExplore = "LingLongExplore";
}  // namespace RemindName

class LingLongExploreCtrl : public BaseController, public Singleton<LingLongExploreCtrl> {
 public:
  LingLongExploreCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnLingLongExploreState(const SCLingLongExploreState& msg);
  // The treasure hunt hands this hunt its drawn items (their icons fly to this hunt's warehouse
  // button) and tells it when the shared warehouse changed; both wait for this hunt's window,
  // which does not exist yet.
  virtual void HandleExploreShow(const std::vector<ExploreRewardItem>& /*list*/) {}
  virtual void FlushStoreView() {}
  std::unique_ptr<LingLongExploreData> data = std::make_unique<LingLongExploreData>();

 private:
  FunOpenCheck fun_open_check_{ViewName::LingLongExplore, [this] { return data->GetIsOpen(); }};
};
