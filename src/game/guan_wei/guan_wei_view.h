#pragma once
// GuanWeiView: the official post window (view name GuanWeiView), made once by GuanWeiCtrl and kept
// for the run. One class over several files:
//
//   guan_wei_view.cpp           the frame: settings and layout rows, the two-tab bar with its gate
//                               registration and red dots, flush routing, release
//   guan_wei_view_upgrade.cpp   the upgrade tab (guan_wei_view): power, drop bonus, the current
//                               and next level's titles and attributes, the next level's price
//                               against the official post value and the level-up button (or the
//                               quick-buy popup), the quick-buy rows and the jump rows; and the
//                               tab's list rows (guan_wei_rows.h)
//   guan_wei_view_seal.cpp      the seal tab (guan_yin_view): the seal groups, the chosen group's
//                               five slots with its fitting seals, power, summed attributes and
//                               suit, the fight state and count, the fight, take-off-all, scroll
//                               and rules buttons, the suit detail layer; and the tab's rows
//                               (guan_wei_seal_rows.h)
//
// The red dots follow GuanWei (upgrade tab) and GuanYinSys (seal tab) for the window's whole
// life, shown or not; they are drawn once the tab bar exists. The level-up request goes out
// whenever the owned value covers the shown price (always at level 0, where the price is 0); the
// server alone judges it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
class QuickBuyListView;
class Tabbar;

class GuanWeiView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "guan_wei_ui_cfg";
  static constexpr float kTabbarX = 871, kTabbarY = 471, kTabbarSpace = 13;
  static constexpr float kRemindX = 90, kRemindY = 35;
  static constexpr int kLevelUpEffect = 855;
  static constexpr double kLevelUpEffectFrame = 0.17;
  static constexpr float kAttrInterval = 1, kJumpInterval = 1, kQuickBuyInterval = -5;
  static constexpr float kPowerSpace = -1, kFallSpace = -7;
  static constexpr float kPercentDx = 35, kPercentDy = 14;
  static constexpr float kTitleFontSize = 16;
  static constexpr int kListZ = 100, kEffectZ = 99;
  // The seal tab.
  static constexpr float kGroupInterval = 25, kSealAttrInterval = 4, kSuitInterval = 15, kSuitDetailInterval = 3;
  static constexpr float kSealPowerSpace = -3;
  static constexpr float kSealDotX = 55, kSealDotY = 55;
  static constexpr int kSealDotZ = 20;
  // How far the suit layer's click-away layer reaches on every side: past any screen.
  static constexpr float kMaskReach = 2000;

  GuanWeiView();
  ~GuanWeiView() override;

  // ---- state, for tests and the gallery
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  QuickBuyListView* GetQuickBuy() const { return upgrade_.quickbuy.get(); }
  // A widget of the upgrade tab's layout ("layout_guanwei"); null before the tab loads.
  Node* GwWidget(const std::string& name) const;

  struct UpgradeTab {
    std::unique_ptr<NumberBar> power, fall;
    std::unique_ptr<ListView> cur_list, next_list, quick_buy_list, jump_list;
    std::unique_ptr<QuickBuyListView> quickbuy;
    NodeRef effect;
    bool enough = false;
  };
  const UpgradeTab& GetUpgradeTab() const { return upgrade_; }
  // The official post level the upgrade tab last drew (0 before a drawing).
  int GetCurLevel() const { return curLevel; }

  struct SealTab {
    std::unique_ptr<ListView> group_list, attr_list, suit_list, suit_detail_list;
    std::unique_ptr<NumberBar> power;
    std::vector<std::unique_ptr<BaseCell>> cells;  // position 1..5
    std::vector<NodeRef> dots;                     // the better-seal dot of each cell
    NodeRef mask;
    bool built = false;
  };
  const SealTab& GetSealTab() const { return seal_; }
  // A widget of the seal tab's layout ("layout_guanyin"); null before the tab loads.
  Node* GyWidget(const std::string& name) const;
  BaseCell* GetSealCell(int i) const;
  // The seal group the tab shows (1 after every build).
  int GetCurGroup() const { return curIndex; }
  bool IsSuitLayoutVisible() const { return suitLayoutVisible; }

  // ---- the player's actions
  void OnClickLevelUp();
  // The seal tab: a group chosen (nothing without an index), a slot clicked, the buttons.
  void OnClickGYItem(std::optional<int> index);
  void SelectGuanYinEquipCellHandler(int i);
  void reqFight();
  void OnClickTakeOffAll();
  void OnClickScrollBtn(int direction);
  void OpenTips();
  void OnClickSuitVisible();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (guan_wei_view.cpp)
  void CreateTabbar();
  void SelectTab(int index);
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();

  // ---- upgrade tab (guan_wei_view_upgrade.cpp)
  void InitGuanWeiList();
  void flushPanel();
  void releaseGuanWei();

  // ---- seal tab (guan_wei_view_seal.cpp)
  void InitGuanYinAll();
  void flushGuanYin();
  void releaseGunYin();

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> the last count of its reminder
  ScopedEvent remind_event_;
  int curLevel = 0;
  UpgradeTab upgrade_;
  int curIndex = 1;
  bool suitLayoutVisible = false;
  SealTab seal_;
};
