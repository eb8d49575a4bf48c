#pragma once
// ChopKillView: the chop-kill growth tracks' window (view name ChopKillView), made once by
// ChopKillCtrl and kept for the run. One class over several files:
//
//   chop_kill_view.cpp              the frame (settings and layout rows, the three-tab bar with its
//                                   gate registration and red dots, flush routing, the one-shot
//                                   effect, release) and the shared list rows (chop_kill_rows.h)
//   chop_kill_view_eliminate.cpp    the eliminate tab: stars, grade, power, the attribute lists,
//                                   the price and the level-up or the quick-buy popup, jump rows
//   chop_kill_view_star_palace.cpp  the star palace tab: the twelve constellations' star sets, the
//                                   grade title, power, lists, price, the four skills (each opens
//                                   the skill window), the inline quick-buy list and jump rows
//   chop_kill_view_inner_demon.cpp  the inner demon tab: grade title, level, power, lists, the one
//                                   or two prices, the four skills with their activation (each
//                                   opens the skill tips), the inline quick-buy list and jump rows
//
// The tabs' requests go to the controller; the server alone judges them, so a met price only
// decides between the request and the quick-buy popup.
//
// The star palace row is built hidden: ShowXGView shows it on opening and when its tab is
// chosen, and the base hides it again at every other tab change, so it never shows under another
// tab. The window owns the one quick-buy popup of its tabs and deletes it once, at its release.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class BaseRender;
class ListView;
class NumberBar;
class QuickBuyListView;
class Tabbar;

class ChopKillView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "chop_kill_ui_cfg";
  static constexpr std::array<int, 3> kTabOrder = {TabIndex::chop_kill_view, TabIndex::star_palace_view,
                                                   TabIndex::inner_demon_view};
  static constexpr float kTabbarX = 871, kTabbarY = 471, kTabbarSpace = 13;
  static constexpr float kRemindX = 90, kRemindY = 35;
  static constexpr int kPlayEffZ = 99;
  // The eliminate tab's ambient effect.
  static constexpr int kChopEffect = 856;
  static constexpr double kChopEffectFrame = 0.17;
  static constexpr float kChopEffectX = 300, kChopEffectY = 320;
  static constexpr int kListZ = 100, kJumpZ = 888, kAmbientZ = 99, kQuickBuyZ = 99;
  static constexpr float kAttrInterval = 2, kJumpInterval = 1, kQuickBuyInterval = 3;
  static constexpr float kGradeFontSize = 18;
  static constexpr int kStarCount = 10;
  static constexpr int kStarSets = 12;

  ChopKillView();
  ~ChopKillView() override;

  // Plays the UI effect once at (x, y) of the window's root, on one sprite made on first use;
  // nothing while the window has no root.
  void SetShowPlayEff(int effect_id, float x, float y);
  // Shows the star palace page's layout when the window has it.
  void ShowXGView();

  // ---- state, for tests and the gallery
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp_; }
  QuickBuyListView* GetQuickBuy() const { return quickbuy_.get(); }
  Node* GetPlayEff() const { return play_eff_.get(); }
  // A tab's widget inside its own layout (eliminate "layout_root", star palace
  // "layout_xing_gong"); null before the tab loads.
  Node* ChopWidget(const std::string& name) const;
  Node* XGWidget(const std::string& name) const;
  Node* XMWidget(const std::string& name) const;  // inside "layout_xin_mo"

  struct EliminateTab {
    bool isEnough = false;
    std::unique_ptr<ListView> cur_list, next_list, jump_list;
    std::unique_ptr<NumberBar> power;
    std::vector<NodeRef> stars;
    NodeRef ambient;
  };
  struct StarPalaceTab {
    bool isGreen = false;
    // The twelve star sets, each its node and its ten stars.
    struct StarSet {
      NodeRef node;
      std::vector<NodeRef> stars;
    };
    std::vector<StarSet> xgStarList;
    std::unique_ptr<ListView> cur_list, next_list, jump_list, quick_buy_list;
    std::unique_ptr<NumberBar> power;
  };
  struct InnerDemonTab {
    bool isXMGreen = false;
    std::unique_ptr<ListView> cur_list, next_list, jump_list, quick_buy_list;
    std::unique_ptr<NumberBar> power;
    NodeRef ambient;
    NodeRef model;  // the monster display, prepared and kept empty
  };
  const EliminateTab& GetEliminateTab() const { return chop_; }
  const StarPalaceTab& GetStarPalaceTab() const { return xg_; }
  const InnerDemonTab& GetInnerDemonTab() const { return xm_; }

  // ---- the player's actions
  void OnClickChopLevelUp();
  void OnClickChopTip();
  void OnClickXGLevelUp();
  void OnClickXGSkill(int skill);
  void OnClickXMLevelUp();
  void OnClickXMSkill(int skill);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (chop_kill_view.cpp)
  void CreateTabbar();
  void SelectTab(int index);
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  // Opens the window's quick-buy popup with the rows, making it on first need.
  void OpenQuickBuy(std::vector<std::pair<int, int>> materials);
  // The placeholder of a tab's layout row (its own record, not the window's shared map) and the
  // item layout of a row template inside it.
  std::optional<Rect> PhRect(const std::string& row_root, const std::string& name) const;
  LayoutRecord RowTemplate(const std::string& row_root, const std::string& name) const;
  // A vertical list on a tab's placeholder `ph` with the row template `row`, added to the tab's
  // root; null without the placeholder.
  std::unique_ptr<ListView> MakeTabList(Node* root, const std::string& row_root, const char* ph, const char* row,
                                        std::function<std::unique_ptr<BaseRender>()> factory, float interval,
                                        int z) const;
  // The battle-power digits of `digits` on a tab's placeholder `ph`, added to the tab's root.
  std::unique_ptr<NumberBar> MakePowerBar(Node* root, const std::string& row_root, const char* ph,
                                          const char* digits) const;

  // ---- eliminate tab (chop_kill_view_eliminate.cpp)
  void InitChopKillView();
  void FlushChopKillInfo();
  void FlushAttrList();
  void ReleaseChopKillUpgrade();

  // ---- star palace tab (chop_kill_view_star_palace.cpp)
  void InitXingGongView();
  void FlushStarInfo();
  void flushAttrList();
  void flushSkillList();
  void ReleaseXingGongUpgrade();

  // ---- inner demon tab (chop_kill_view_inner_demon.cpp)
  void InitXinMoView();
  void FlushXinMoInfo();
  void flushXMAttrList();
  void flushXMSkillList();
  void ReleaseXinMoUpgrade();

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp_;  // tab -> the last count of its track's reminder
  ScopedEvent remind_event_;
  std::unique_ptr<QuickBuyListView> quickbuy_;
  NodeRef play_eff_;
  EliminateTab chop_;
  StarPalaceTab xg_;
  InnerDemonTab xm_;
};
