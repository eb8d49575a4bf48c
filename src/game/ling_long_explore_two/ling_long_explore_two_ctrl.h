#pragma once
#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_data.h"

struct SCLingLongExploreTwoState;
struct ExploreRewardItem;

namespace RemindName {
// The library hunt's reminder (its keys, points and wish; counted with its window).
inline constexpr const char* LingLongExploreTwo = "LingLongExploreTwo";
}  // namespace RemindName

class LingLongExploreTwoCtrl : public BaseController, public Singleton<LingLongExploreTwoCtrl> {
 public:
  LingLongExploreTwoCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnLingLongExploreTwoState(const SCLingLongExploreTwoState& msg);
  // The treasure hunt hands this hunt its drawn items (their icons fly to this hunt's warehouse
  // button) and tells it when the shared warehouse changed; both wait for this hunt's window,
  // which does not exist yet.
  virtual void HandleExploreShow(const std::vector<ExploreRewardItem>& /*list*/) {}
  virtual void FlushStoreView() {}
  std::unique_ptr<LingLongExploreTwoData> data = std::make_unique<LingLongExploreTwoData>();

 private:
  FunOpenCheck fun_open_check_{ViewName::LingLongExploreTwo, [this] { return data->GetIsOpen(); }};
  // The treasure hunt's library tab opens while neither library hunt is: the second hunt is
  // asked only when the first answers false.
  FunOpenCheck explore_check_{ViewName::Explore, [this] {
                                LingLongExploreData* first = LingLongExploreCtrl::Instance ? LingLongExploreCtrl::Instance->data.get() : nullptr;
                                if (first && first->GetIsOpen()) return false;
                                return !data->GetIsOpen();
                              }};
};
