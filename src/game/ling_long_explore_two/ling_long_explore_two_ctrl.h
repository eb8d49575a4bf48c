#pragma once
// LingLongExploreTwoCtrl: the second library hunt (the design is LingLongExploreHunt). Its window
// uses the first hunt's warehouse window and chest view. It also holds the treasure hunt window's
// check against both hunts, since it is made after the first.
#include <memory>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_hunt.h"
#include "game/ling_long_explore_two/ling_long_explore_two_data.h"

struct SCLingLongExploreTwoState;
struct SCLingLongExploreTwoInfo;

class LingLongExploreTwoCtrl : public LingLongExploreHunt, public Singleton<LingLongExploreTwoCtrl> {
 public:
  static const LingLongHuntTraits kTraits;

  LingLongExploreTwoCtrl();
  ~LingLongExploreTwoCtrl() override;

  void OnSCLingLongExploreTwoState(const SCLingLongExploreTwoState& msg);
  void OnSCLingLongExploreTwoInfo(const SCLingLongExploreTwoInfo& msg);

  std::unique_ptr<LingLongExploreTwoData> data;

 private:
  FunOpenCheck fun_open_check_{ViewName::LingLongExploreTwo, [this] { return data->IsActivityOpen(); }};
  // The treasure hunt window opens while neither hunt reports open; the second is asked only when
  // the first answers false, so a jump flag set on the second is spent only where it counts.
  FunOpenCheck explore_check_{ViewName::Explore, [this] {
                                LingLongExploreData* first = LingLongExploreCtrl::Instance ? LingLongExploreCtrl::Instance->data.get() : nullptr;
                                if (first && first->GetIsOpen()) return false;
                                return !data->GetIsOpen();
                              }};
};
