#pragma once
// MilitaryCtrl: the military rank track. It owns the track's model, the military window and the
// rank shop; handles the track's three messages (shop purchase counts, amplify levels, command-
// token levels), sends its two requests, counts the command-token reminder (MilitaryJunLing)
// and refreshes the windows when the server's state, the role's attributes, the bag's command-
// token materials or the worn military equipment change. A worn military piece that changes (an
// advance) rebuilds the slot list at once, so the advance and amplify tabs show the new piece.
#include <memory>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/military/military_data.h"
#include "runtime/models/callback_list.h"

class MilitaryView;
class MilitaryRankShopView;

namespace RemindName {
inline constexpr const char* MilitaryJunLing = "MilitaryJunLing";
}  // namespace RemindName

class MilitaryCtrl : public BaseController, public Singleton<MilitaryCtrl> {
 public:
  MilitaryCtrl();
  ~MilitaryCtrl() override;
  MilitaryData* GetData() const { return data.get(); }
  MilitaryView* GetView() const { return view_.get(); }
  MilitaryRankShopView* GetRankShopView() const { return rank_shop_view_.get(); }

  static void SendCSMilitaryAllReq(int n_type, int n_index = 0, int is_protect = 0, int n_count = 0);
  static void SendCSJunLingReq(int n_type, int n_index = 0);
  // The count of MilitaryJunLing; 0 for other names.
  int GetRemindNum(const std::string& remind_name) const;

  void OnSCMilitaryShopInfo(const SCMilitaryShopInfo& msg);
  void OnSCMilitaryZzLevelInfo(const SCMilitaryZzLevelInfo& msg);
  void OnSCJunLingEqInfo(const SCJunLingEqInfo& msg);

  std::unique_ptr<MilitaryData> data;

 private:
  void OnEquipChange(int slot);
  std::unique_ptr<MilitaryView> view_;
  std::unique_ptr<MilitaryRankShopView> rank_shop_view_;
  CallbackHandle other_attr_handle_ = 0;
  CallbackHandle attr_handle_ = 0;
  // The bag keeps its listener while this holds it.
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  CallbackHandle bag_handle_ = 0;
  CallbackHandle equip_handle_ = 0;
};
