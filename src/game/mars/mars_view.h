#pragma once
// MarsView: the companion window (view name "Mars"), made once by MarsCtrl and kept for the run.
// The frame (mars_view.cpp) owns the eight-tab bar with its gate registration, the tab red dots
// (kept across releases), a title per tab, the flush dispatch by tab and the success effect; it
// hands each tab's build, flush and release to that tab's file:
//
//   mars_view_main.cpp        the main tab: refining grade and stars, pages of the grades'
//                             appearances, both attribute lists, the special slots and the cost
//   mars_view_zhan_ling.cpp   the war spirit: level, progress row, attributes, the six worn life
//                             stones, the skills and the upgrade
//   mars_view_life_stone.cpp  the six life-stone positions: selection, attributes, stars, cost
//                             and strengthening
//   mars_view_sheng_shou.cpp  the holy beast: level, attributes, furnace count, experience bar
//   mars_view_hun_lu.cpp      the soul furnaces: the furnace cells with their countdowns, the
//                             refining bag, buying times and the one-key essence use
//   mars_view_shen_li.cpp     divine power: the twelve positions, the selected one's attributes
//                             and cost, the upgrade
//   mars_view_lllusion.cpp    the illusions: the day's list, the selected illusion's model,
//                             attributes, buff text, battle power and unlock requirement, the
//                             activate and wear buttons
//   mars_view_heji.cpp        the joint-skill suits: the eight seal slots, the shown suit with
//                             its pieces, grade and tiers, the joint skill and its automatic use
//
// Each tab keeps its state and widget handles in its own record (main_, lllusion_, ...), so two
// tabs never share a field.
//
// Flushes: "remind" (any tab index) puts the kept counts on the bar; then the flush of the tab
// the delivery is for runs once, whatever its keys (index 0 runs none). The joint-skill tab gets
// the delivered keys.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/role_attr_format.h"
#include "game/common/xui_base_view.h"
#include "game/mars/mars_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;
class BaseCell;
class BaseGrid;
class BaseRender;
class ListView;
class MonsterDisplay;
class NumberBar;
class ProgressBar;
class RadioButton;
class RoleSkinSkillTips;
class RoleDisplay;
class Tabbar;
struct LayoutRecord;
namespace mars_heji {
class SpecialEquipRender;
}

// What a life-stone cell shows: a copy of the worn stone with its position's level.
struct LifeStoneCellItem : ItemRecord {
  int slot_strength = 0;
};

class MarsView : public XuiBaseView {
 public:
  // The tabs in the bar's order; each tab's number is the number of its image pair.
  static constexpr std::array<int, 8> kTabOrder = {TabIndex::mars_main,  TabIndex::mars_lllusion,     TabIndex::zhan_ling,
                                                   TabIndex::life_stone_strong, TabIndex::sheng_shou, TabIndex::hun_lu,
                                                   TabIndex::shen_li,    TabIndex::mars_heji};
  static constexpr float kTabbarX = 860;
  static constexpr float kTabbarY = 520;
  static constexpr int kStars = 10;
  static constexpr int kSpecialSlots = 3;

  MarsView();
  ~MarsView() override;

  // ---- frame
  // The bar's press: shows that tab.
  void SelectTabCallback(int index);
  // A reminder count: kept for its tab (also across releases) and drawn by a "remind" flush.
  // Names without a tab are ignored.
  void MarsRemindChange(const std::string& remind_name, int num);
  // Puts the kept counts on the bar; nothing before the bar exists.
  void FlushTabRemind();
  // Plays a UI effect once at (x, y) of the window; nothing before the window is built.
  void SetShowPlayEff(int eff_id, float x, float y);
  // Where a newly worn item of that kind lands: the joint-skill tab's slot for the joint-skill
  // equipment (WearType::HeJiEquip), nothing for any other kind.
  Node* GetWearWidget(int wear_kind, int slot) const;
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  // How many times the bar was built and the tab list was asked for (CSGetMarsList).
  int bar_builds() const { return bar_builds_; }

  // ---- main tab (mars_view_main.cpp)
  void InitMarsViewMain();
  void FlushMarsMainView();
  void ReleaseMarsViewMain();
  // The cost text and the refining button's glow; nothing while the tab is not built.
  void FlushMoneyColor();
  // The refining button: the item source popup of road 5 when the coins were short at the last
  // cost redraw, then the refining request in every case.
  void OnClickUpgradeBadge();
  void OnPrePage();
  void OnNextPage();
  // Wears the shown grade's appearance; a grade without a row sends nothing.
  void OnMarAppearance();
  // A special slot with nothing used and nothing active leads to the gift window.
  void OnClickPetSkillItem(int slot);

  struct MainTab {
    MainTab();
    ~MainTab();
    MainTab(const MainTab&) = delete;
    MainTab& operator=(const MainTab&) = delete;
    bool built = false;
    int cur_model_page = 1;  // the shown grade page
    int cache_now_jie = 1;   // the grade at the last redraw
    int now_jie = 1;
    int now_star = 0;
    bool materialIsEnough = false;  // the coins covered the cost at the last cost redraw
    double mabi_total = 0;          // the paralysis total last drawn
    std::unique_ptr<RoleDisplay> role_display;
    std::unique_ptr<ListView> cur_attr_list;
    std::unique_ptr<ListView> next_attr_list;
    std::unique_ptr<NumberBar> battle_power;
    std::array<std::unique_ptr<NumberBar>, kSpecialSlots> slot_numbers;
    std::unique_ptr<NumberBar> mabi_number;
    std::array<NodeRef, kStars> stars;
  };
  MainTab main_;

  // The illusion tab (mars_view_lllusion.cpp).
  struct LllusionTab {
    LllusionTab();
    ~LllusionTab();
    LllusionTab(const LllusionTab&) = delete;
    LllusionTab& operator=(const LllusionTab&) = delete;
    bool built = false;
    int cur_selected = 1;              // the selected illusion index
    bool is_current_model_id = false;  // the selected illusion is the worn appearance
    std::vector<int> listed;           // the illusion index of each list row, in row order
    AttrShowList pet_attr_rows;        // the selected illusion's companion rows last drawn
    std::set<int> logged_buff;         // illusions whose buff text was logged as refused
    std::unique_ptr<ListView> pet_list;
    std::unique_ptr<ListView> role_attr_list;
    std::unique_ptr<ListView> pet_attr_list;
    std::unique_ptr<MonsterDisplay> monster_display;
    std::unique_ptr<RoleDisplay> role_display;
    std::unique_ptr<NumberBar> battle_power;
    std::unique_ptr<BaseCell> cost_cell;
  };
  // The war-spirit tab (mars_view_zhan_ling.cpp).
  struct ZhanLingTab {
    ZhanLingTab();
    ~ZhanLingTab();
    ZhanLingTab(const ZhanLingTab&) = delete;
    ZhanLingTab& operator=(const ZhanLingTab&) = delete;
    bool built = false;
    std::unique_ptr<NumberBar> level_number;
    std::unique_ptr<ListView> fight_attr_list;
    std::unique_ptr<ListView> actor_attr_list;
    std::array<std::unique_ptr<BaseCell>, 6> cells;
    std::unique_ptr<RoleSkinSkillTips> skill_tips;  // made at the first skill tap
  };
  // The life-stone tab (mars_view_life_stone.cpp).
  struct LifeStoneTab {
    LifeStoneTab();
    ~LifeStoneTab();
    LifeStoneTab(const LifeStoneTab&) = delete;
    LifeStoneTab& operator=(const LifeStoneTab&) = delete;
    bool built = false;
    int select_index = 0;  // the selected cell, 0..5; position = index + 1
    std::unique_ptr<BaseGrid> equip_grid;
    std::unique_ptr<BaseCell> big_cell;
    std::unique_ptr<ListView> attr_list;
  };
  // Holy beast tab (mars_view_sheng_shou.cpp).
  struct ShengShouTab {
    ShengShouTab();
    ~ShengShouTab();
    ShengShouTab(const ShengShouTab&) = delete;
    ShengShouTab& operator=(const ShengShouTab&) = delete;
    bool built = false;
    int last_level = 0;        // the level last shown; a rise above it plays the level effect
    double bar_percent = 0;    // the value last given to the bar (above 100 when the experience is)
    std::unique_ptr<ProgressBar> bar;
  };
  // Soul furnace tab (mars_view_hun_lu.cpp).
  struct HunLuTab {
    HunLuTab();
    ~HunLuTab();
    HunLuTab(const HunLuTab&) = delete;
    HunLuTab& operator=(const HunLuTab&) = delete;
    bool built = false;
    std::unique_ptr<BaseGrid> lian_hua_grid;
    std::unique_ptr<BaseGrid> lian_hua_bag;
    std::unique_ptr<RadioButton> bag_radio;
    std::unique_ptr<Alert> quick_alert;  // quick-refine confirmation, kept and reused
    std::unique_ptr<Alert> buy_alert;    // buy-times confirmation, kept and reused
    // Per furnace position: the end time of the last state request sent for it and the frame
    // clock moment it went out. An overdue furnace the server still reports as refining is asked
    // for once per end time, and again only after kReqDataRetry seconds.
    struct Asked {
      int64_t end_time = 0;
      double at = 0;
    };
    std::map<int, Asked> req_asked;
  };
  // Divine power tab (mars_view_shen_li.cpp).
  struct ShenLiTab {
    ShenLiTab();
    ~ShenLiTab();
    ShenLiTab(const ShenLiTab&) = delete;
    ShenLiTab& operator=(const ShenLiTab&) = delete;
    bool built = false;
    int select_pos = 1;
    bool first_selected = false;
    std::vector<int32_t> level_list;  // the list last drawn
    std::unique_ptr<BaseGrid> grid;
    std::unique_ptr<BaseCell> icon_cell;
  };
  // Joint-skill tab (mars_view_heji.cpp): made at its load, deleted at release.
  struct HeJiTab {
    HeJiTab();
    ~HeJiTab();
    HeJiTab(const HeJiTab&) = delete;
    HeJiTab& operator=(const HeJiTab&) = delete;
    bool built = false;
    int suit_grade = 0;           // the grade last drawn
    bool first_complete = false;  // the first suit was complete at the last draw
    int cell_draws = 0;           // slot and suit redraws, and art redraws, since the load
    int art_draws = 0;
    std::vector<std::unique_ptr<mars_heji::SpecialEquipRender>> cells;  // by position - 1
    NodeRef effect;                       // the skill effect player
    std::unique_ptr<ListView> suit_list;  // the shown suit's row
    std::unique_ptr<NumberBar> suit_grade_number;
    ScopedQuest play_btn_timer;  // shows the play button again
  };
  LllusionTab lllusion_;
  ZhanLingTab zhan_ling_;
  LifeStoneTab life_stone_;
  ShengShouTab sheng_shou_;
  HunLuTab hun_lu_;
  ShenLiTab shen_li_;
  HeJiTab heji_;

  // ---- the other tabs (one file each)
  void InitMarsViewLllusion();
  void FlushMarsViewLllusion();
  void ReleaseMarsViewLllusion();
  // Draws illusion i as the selected one (its index, not its row).
  void OnLllusionPetListSelect(BaseRender* row, int i);
  void OnClickUpgradeLllusion();
  void OnClickLllusion();
  void OnClickTop();
  void OnClickDown();
  void OnClickOpenAllPro();
  ListView* GetLllusionList() const { return lllusion_.pet_list.get(); }
  void InitMarsZhanLingView();
  void FlushMarsZhanLingView();
  void ReleaseMarsZhanLingView();
  // The cost line of a level: the first item of its cost with its name, "36ff00" when the bag
  // covers the count and "ff0000" when not; the text `top_key` (of Mars) without a cost.
  static std::string CostLine(const ConsumeList* cost, const char* top_key);
  // Skill icon n (1..3): the skill tips of that war-spirit skill at its level.
  void OnClickZhanLingSkill(int n);
  void InitMarsViewLifeStoneStrong();
  void FlushMarsViewLifeStoneStrong();
  void ReleaseMarsViewLifeStoneStrong();
  // Selects life-stone cell `index` (0..5): the large cell, the cost line, the list and stars.
  void OnSelectLifeStone(int index);
  // The selected position's attribute list and star row.
  void FlushLifeStoneAttrAndStars();
  // The rule tips window (RoleRule) at that tip type.
  void OpenTips(int tip_type);
  void InitMarsShengShouView();
  void FlushMarsShengShouView();
  void ReleaseMarsShengShouView();
  void UpdateShengShouDispaly();
  void UpdateShengShouInfo();
  void InitMarsHunLuView();
  void InintLianHuaView(Node* page);  // the furnace grid
  void CreateLianHuaBag(Node* page);  // the refining bag and its page dots
  void FlushMarsHunLuView();
  void ReleaseMarsHunLuView();
  void FlushLianHuaList();
  // The quick-refine confirmation of furnace `index` (from 0) at that cost; sends at once while
  // the do-not-ask-again box is ticked.
  void OnClickLianHunIndex(int index, int64_t cost);
  void OnClickBuyTimes();
  void OnClickUseJingHua();
  // A furnace cell's countdown ran out: asks for the state unless this end time was asked for
  // less than kReqDataRetry seconds ago.
  void OnLianHuaTimeUp(int position, int64_t end_time);
  static constexpr double kReqDataRetry = 10;
  // A furnace position's cell: whether its countdown runs, and its abandon confirmation (null
  // until its abandon button was first pressed).
  bool IsLianHuaCounting(int position) const;
  Alert* GetLianHuaAbandonAlert(int position) const;
  void InitMarsShenLiView();
  void CreateShenLiCells(Node* page);
  void FlushMarsShenLiView();
  void ReleaseMarsShenLiView();
  void FlushLeftInfo();
  void FlushRightInfo();
  void SelectShenLiCellCallBack(BaseRender* cell);
  // The layout record of a small divine-power cell; null before the layouts load.
  const LayoutRecord* GetPhShenLiItem2() const;
  void InitHeJiView();
  // "cell", "add" {itemId}, "skill" and "rightUp"; other keys draw nothing.
  void OnFlushHeJiView(const XuiFlushParam& param_t);
  void ReleaseHeJiView();
  // The slot render's icon of that seal slot (itHeJiPos1..8); nothing while the tab is not built.
  Node* GetHeJiWearWidget(int slot) const;
  void UpdateHeJiCell();
  void UpdateHeJiSkill();
  void FlushRightUpArtImg();
  void ShowHeJiSkillEffect();
  void SetHeJiSkillToggle(bool on);
  void OnToggleHeJiSkill();
  void ShowHeJiTips();
  void OnClickSpecialEquipCell(int position, mars_heji::SpecialEquipRender* cell);
  mars_heji::SpecialEquipRender* GetHeJiCell(int position) const;

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitMarsTabbar();
  void InitTab(int index);
  void FlushTab(const XuiFlushParam& param_t, int index);
  // Main tab steps (mars_view_main.cpp).
  void FlushMainSpecialSlots(bool has_cur_rows, double level_mabi);
  void FlushMainPages();
  Node* MainWidget(const std::string& name) const;
  // Illusion tab steps (mars_view_lllusion.cpp).
  void FlushLllusionRequirement(int i);
  Node* LllusionWidget(const std::string& name) const;

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> last reminder count; survives releases
  ScopedEvent remind_event_;
  int bar_builds_ = 0;
};
