#pragma once
// LingLongExploreHunt: the controller of a time-limited library hunt, written once for both hunts
// (LingLongExploreCtrl and LingLongExploreTwoCtrl are its two instances, which differ only by the
// traits record below and the message classes they register). It keeps the model, the hunt
// window and the fly-to-bag queue; it takes the state and information messages, sends the hunt's
// requests, counts its two reminders and answers the treasure hunt's warehouse changes.
//
// A draw and a recycle each go through a gate opened by the next information message (the server
// answers every request with one), so a double tap or a second Confirm spends once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/ling_long_explore/ling_long_explore_model.h"
#include "runtime/timer_quest.h"

struct ExploreRewardItem;
class BaseRender;
class LingLongExploreHunt;
class LingLongExploreHuntView;

namespace RemindName {
// A hunt's count: its claimable cumulative awards and the treasure hunt's wish and points shop.
inline constexpr const char* LingLongExplore = "LingLongExplore";
inline constexpr const char* LingLongExploreTwo = "LingLongExploreTwo";
// 1 until the hunt's window has opened in this run.
inline constexpr const char* LingLongExploreLoggin = "LingLongExploreLoggin";
inline constexpr const char* LingLongExploreTwoLoggin = "LingLongExploreTwoLoggin";
}  // namespace RemindName

namespace RemindGroupName {
inline constexpr const char* LingLongExploreGroup = "LingLongExploreGroup";
inline constexpr const char* LingLongExploreTwoGroup = "LingLongExploreTwoGroup";
}  // namespace RemindGroupName

// What one hunt is: its names, the table its model reads and how its window differs.
struct LingLongHuntTraits {
  const char* tag;  // "[LingLongExploreCtrl]", for developer lines
  const char* view_name;
  const char* remind;
  const char* login_remind;
  const char* remind_group;
  // The warehouse window and the chest view belong to this hunt; its FlushStoreView flushes the
  // warehouse window only while it is open. The other hunt flushes it whether open or not.
  bool owns_store;
  // Recounts the login reminder once when the controller is made.
  bool recount_login_at_start;
  // The recycle rows write the held count `txt_yynum`.
  bool recycle_shows_held;
  // The window fills `rich_link` with the treasure boss link.
  bool fills_link;
  void (*send)(int n_type, int n_index);
  LingLongExploreHunt* (*instance)();
  std::unique_ptr<BaseRender> (*make_award_render)();
  std::unique_ptr<BaseRender> (*make_recycle_render)();
};

class LingLongExploreHunt : public BaseController {
 public:
  // Most items a fly queue holds: the warehouse's size.
  static constexpr size_t kMaxPending = 520;
  static constexpr double kFlyInterval = 0.05;

  explicit LingLongExploreHunt(const LingLongHuntTraits& traits);
  ~LingLongExploreHunt() override;
  LingLongExploreHunt(const LingLongExploreHunt&) = delete;
  LingLongExploreHunt& operator=(const LingLongExploreHunt&) = delete;

  const LingLongHuntTraits& Traits() const { return traits_; }
  LingLongExploreModel& Model() const { return *model_; }
  LingLongExploreHuntView* GetHuntView() const { return view_.get(); }

  // Sends a request of kind `act_type` (LingLongExploreReqType); a draw and a recycle through
  // their gates. False when a gate held it back.
  bool SendCSLingLongExploreReq(int act_type, int index = 0);
  // Draw button `button`: the draw and the treasure hunt's warehouse request, once per answer.
  bool SendDraw(int button);
  int GetRemindNum(const std::string& remind_name) const;
  // The treasure hunt's warehouse changed.
  virtual void FlushStoreView();
  void OnItemChangeCallback(int change_type, std::optional<int> item_id, std::optional<int> grid_index);
  // Drawn items fly one by one to the open window's warehouse button.
  virtual void HandleExploreShow(const std::vector<ExploreRewardItem>& items);
  void StopBagTimer();
  size_t PendingFlights() const { return pending_.size(); }
  bool IsBagTimerRunning() const { return bag_timer_ != 0; }

  PaidRequestGate& DrawGate() { return draw_gate_; }
  PaidRequestGate& RecycleGate() { return recycle_gate_; }

 protected:
  // Called by the instance's constructor once its model exists: creates the window, registers
  // the reminders and the item watch.
  void Start(LingLongExploreModel& model, std::unique_ptr<LingLongExploreHuntView> view);
  // Called by the instance's destructor while its model still exists.
  void Stop();
  void HandleState(int32_t state, int64_t end_time);
  void HandleInfo(const MsgLingLongExploreRecord& record);

 private:
  void playEffectExplore();

  const LingLongHuntTraits& traits_;
  LingLongExploreModel* model_ = nullptr;
  std::unique_ptr<LingLongExploreHuntView> view_;
  PaidRequestGate draw_gate_;
  PaidRequestGate recycle_gate_;
  std::shared_ptr<ItemData::ChangeFn> item_change_;
  std::vector<int32_t> pending_;
  QuestHandle bag_timer_ = 0;
  bool reminds_registered_ = false;
};
