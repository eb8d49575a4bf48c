#pragma once
// LingLongExploreCtrl: the first library hunt (the design is LingLongExploreHunt). Beside its
// hunt window it owns the draw warehouse window (LingLongExploreStore) and the chest view of the
// cumulative awards, which the second hunt's window uses too.
#include <functional>
#include <memory>
#include <string>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/ling_long_explore/ling_long_explore_data.h"
#include "game/ling_long_explore/ling_long_explore_hunt.h"

struct SCLingLongExploreState;
struct SCLingLongExploreInfo;
class LingLongExploreStoreView;
class LingLongExploreBaoXiangView;

class LingLongExploreCtrl : public LingLongExploreHunt, public Singleton<LingLongExploreCtrl> {
 public:
  static const LingLongHuntTraits kTraits;

  LingLongExploreCtrl();
  ~LingLongExploreCtrl() override;

  void OnSCLingLongExploreState(const SCLingLongExploreState& msg);
  void OnSCLingLongExploreInfo(const SCLingLongExploreInfo& msg);
  // Shows the chest view with a cumulative award's rewards; `claim` runs on its claim button
  // (a false answer keeps the view open).
  void OpenXunBaoView(const AwardList& awards, const std::string& title, bool can_claim,
                      std::function<bool()> claim);

  std::unique_ptr<LingLongExploreData> data;
  std::unique_ptr<LingLongExploreStoreView> store_view;
  std::unique_ptr<LingLongExploreBaoXiangView> bao_xiang_view;

 private:
  FunOpenCheck fun_open_check_{ViewName::LingLongExplore, [this] { return data->IsActivityOpen(); }};
};
