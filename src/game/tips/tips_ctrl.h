#pragma once
// The item tip and the rules window, through the widget kit's tip services that this
// controller owns (`TipsCtrl.Instance:OpenItem`, `DescTip.Instance:SetContent`); the screen
// countdowns of the scene panels (drawn as UiInstanceMgr's named countdowns); and the small tip
// windows it owns: the item tip, the reward preview, the boss tips, the wing-god card tip and
// the award-cell tip (DescCells).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/equip_tip.h"
#include "config/server/server_rows.h"
#include "game/common/base_controller.h"
#include "runtime/models/scene.h"
#include "runtime/ui/ui_services.h"

struct ItemRecord;
struct MsgWingGodInfo;
class BossTips2View;
class DescCells;
class DisplayItemView;
class FailView;
class DescAttr;
class FropCardTipsView;
class ItemTipView;


// A feature's say over the use of its items from the tip. IsCanUse false refuses the use (the
// check shows why); CheckIsUse true means the check took the use over (a confirmation that uses
// the item itself when the player agrees). Either may be empty.
struct ItemUseCheck {
  std::function<bool(int item_id)> IsCanUse;
  std::function<bool(int handle_type, const ItemRecord& record, const ViewValue& handle_param,
                     const std::string& from_view)>
      CheckIsUse;
};
// Kept registered while the handle lives.
using ItemUseCheckHandle = std::shared_ptr<const ItemUseCheck>;

class TipsCtrl : public BaseController, public Singleton<TipsCtrl> {
 public:
  TipsCtrl();
  ~TipsCtrl() override;
  void OpenItem(const ViewValue& item, int from = 0, const ViewValue& param = ViewValue(),
                bool is_double_click = false) {
    item_tip_.OpenItem(item, from, param, is_double_click);
  }
  // Closes the item tip and every dialog that closes with a tip (one its button opened beside
  // it), also when the tip itself closed already.
  void CloseTips();
  // Performs a tip button's action on the bag record; HANDLE_USE uses one of it, after asking
  // every registered use check: a refusal or a check that takes the use over skips the use.
  static void UseItem(int handle_type, const ItemRecord& record, const ViewValue& handle_param = ViewValue(),
                      const std::string& from_view = "");
  // The action without asking the checks: what a check's own confirmation calls (asking again
  // would open the same confirmation for ever).
  static void UseItemUnchecked(int handle_type, const ItemRecord& record, const ViewValue& handle_param = ViewValue(),
                               const std::string& from_view = "");
  // Registers a use check, in the order of registration; the class keeps the list, so a
  // feature may register before the controller exists.
  [[nodiscard]] static ItemUseCheckHandle AddUseCheck(ItemUseCheck check);
  // Whether the equipment of a circle set (1 to 3) may be looked at: yes once the role's circle
  // has reached it; otherwise a floating notice says so, restore runs (the caller's tab bar goes
  // back to its previous entry) and the answer is no.
  static bool ShowCircleEquipLimitTips(int circle, const std::function<void()>& restore);

  // The buff tip: the buffs of one group (the HUD's buff panel opens and closes it).
  void OpenBuffTip(std::vector<BuffVo> group) {
    buff_tip_group = std::move(group);
    buff_tip_open = true;
  }
  void CloseBuffTip() {
    buff_tip_open = false;
    buff_tip_group.clear();
  }
  bool buff_tip_open = false;
  std::vector<BuffVo> buff_tip_group;
  // The first-recharge tip over the HUD.
  void OpenFirstChargeTips() {
    first_charge_tip_open = true;
    ++first_charge_tip_opens;
  }
  void CloseFirstChargeTips() { first_charge_tip_open = false; }
  bool first_charge_tip_open = false;
  int first_charge_tip_opens = 0;

  // ---- screen countdowns ----
  // The simple countdown of a kind (the panels use 1 and 3): whole seconds counting down in the
  // middle of the screen, at height `y` when given (else kSimpleCountDownY); it goes at 0. A
  // new call for the same kind replaces it; 0 seconds or fewer clears that kind.
  struct CountDownPos {
    float y = 0;
  };
  static constexpr float kSimpleCountDownY = 420;
  void SetSimpleCountDown(int kind, int seconds, std::optional<CountDownPos> pos = std::nullopt);
  // Clears every kind of the simple countdown.
  void CloseCountDown();
  // The countdown of a kind (1 or 2) above the middle of the screen; `end_action` runs once when
  // it reaches 0. 0 seconds or fewer stops that kind without running its action, and so does a
  // new call for the kind (the replaced action never runs).
  static constexpr float kCountDownY = 480;
  void SetCountDown(int kind, int seconds, std::function<void()> end_action = nullptr);
  // The overlays' names in UiInstanceMgr (tests read them there).
  static std::string SimpleCountDownName(int kind);
  static std::string CountDownName(int kind);

  // ---- tip windows ----
  // The reward preview: the rewards as item cells under the title. Called on the class; nothing
  // happens before the controller exists.
  static void DisplayItem(const std::vector<AwardEntry>& rewards, const std::string& title);
  // The boss tips window; it opens with nothing in it (what it lists comes with its feature).
  void OpenBossTips2();
  // The wing-god trial's card tip: the card values of the record and the free draws left. It
  // only shows them: which card goes back to the server (CSWingGodFubenCardReq) is not settled,
  // so the tip sends nothing.
  void OpenFropCardTips(const MsgWingGodInfo& tInfo);

  // The common failure panel after a lost fight; `from` (a view name or a text) says whose.
  void OpenFailView(const std::string& from);
  FailView* GetFailView() const { return fail_view_.get(); }
  // The attribute-row window (view name DescAttr).
  DescAttr* GetDescAttr() const { return desc_attr_.get(); }

  DisplayItemView* GetDisplayItemView() const { return display_item_view_.get(); }
  BossTips2View* GetBossTips2View() const { return boss_tips2_view_.get(); }
  FropCardTipsView* GetFropCardTipsView() const { return frop_card_tips_view_.get(); }
  // The item tip: the window the tip service opens for an origin's tap.
  ItemTipView* GetItemTipView() const { return item_tip_view_.get(); }

 private:
  ItemTipService item_tip_;
  DescTipService desc_tip_;
  std::unique_ptr<DisplayItemView> display_item_view_;
  std::unique_ptr<BossTips2View> boss_tips2_view_;
  std::unique_ptr<FropCardTipsView> frop_card_tips_view_;
  std::unique_ptr<DescCells> desc_cells_;
  std::unique_ptr<ItemTipView> item_tip_view_;
  std::unique_ptr<FailView> fail_view_;
  std::unique_ptr<DescAttr> desc_attr_;
  static inline std::vector<std::weak_ptr<const ItemUseCheck>> use_checks_;
  // The kinds this controller has put on the screen, cleared when it goes.
  std::vector<int> simple_kinds_, count_kinds_;
};
