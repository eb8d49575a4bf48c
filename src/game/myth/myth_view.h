#pragma once
// MythView: the myth window (view name MythView). One class over one file per part:
// myth_view.cpp (the frame: settings and layout rows, the tab strip with its gate registration,
// the tab red dots of the four myth reminders, the flush dispatch, the one-second tick and the
// blocked-season floating text), myth_attach_soul.cpp (the attach-soul tab), myth_battle.cpp
// (the tower tab), myth_boss.cpp (the season boss tab) and myth_equip.cpp (the season equipment
// tab).
//
// The strip carries the tabs that have a screen: season equipment, the bosses, attach soul and
// the tower. The awakening, shop and immortal-sword tabs have none; their flushes are taken and
// dropped, and they are not on the strip, so the gate can never show them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"
#include "game/myth/myth_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
struct BossNameCfg;
struct LayoutRecord;
class BaseGrid;
class BossDisplay;
class ListView;
class NumberBar;
class RoleDisplay;
class Tabbar;

// One tower floor of the tower tab: {n_floor, towerStyle (set by the render)}.
struct MythTowerItem {
  int n_floor = 0;
  int towerStyle = 0;
};

class MythTowerRender : public BaseRender {
 public:
  enum Style { TowerBack = 1, TowerChoose = 2, TowerCommon = 3, TowerTop = 4 };
  MythTowerRender();
  ~MythTowerRender() override;
  int GetStyle() const { return style_; }
  NumberBar* curr_floor() const { return curr_floor_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  std::unique_ptr<NumberBar> curr_floor_;
  int style_ = 0;
};

// One worn position of the attach-soul list: the record {slot, item_id} of the model's list.
class ShenHuaFuMoCellRender : public BaseRender {
 public:
  ShenHuaFuMoCellRender();
  ~ShenHuaFuMoCellRender() override;
  bool hasRed = false;
  std::array<int64_t, 3> nItemCount{};  // bag counts of the first three cost rows at the last draw
  BaseCell* cell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  std::unique_ptr<BaseCell> cell_;
};

// A season boss of the boss tab; its data is the boss's place in the season's list.
class MythBossListRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // The chosen look is drawn by OnFlush.
  void OnSelectChange(bool) override { Flush(); }
};

// The boss tab's top entry; its data is the entry's number.
class MythBossTopListRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool) override { Flush(); }
};

// One suit block of the season equipment tab: its title, the suit positions coloured by whether
// they reach the block's grade, and its attribute rows in a nested list made on the first draw.
class MythEquipAttrCell : public BaseRender {
 public:
  MythEquipAttrCell();
  ~MythEquipAttrCell() override;
  ListView* attr_list() const { return attr_list_.get(); }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> attr_list_;
};

// One attribute row of a suit block: {type_str, value_str}.
class MythEquipAttrShowCell : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class MythView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "myth_ui_cfg";
  // Layout rows of kLayout.
  enum LayoutRow {
    kAttachSoulRow = 1, kSoulRow = 2, kAttrRow = 3, kBattleRow = 4, kTowerRow = 5, kSelectRow = 6,
    kBossRow = 7, kBossListRow = 8, kBossTopRow = 9, kEquipRow = 10, kSuitBlockRow = 11, kSuitAttrRow = 12
  };
  // The tabs on the strip, in strip order.
  static constexpr std::array<int, 4> kStripTabs = {TabIndex::myth_equip, /* myth_boss */ 2, TabIndex::myth_fuhun,
                                                    TabIndex::myth_battle};
  // Every tab of the window; the frame stands under each (a tab without a screen shows the frame
  // alone when a caller opens it by number).
  static constexpr std::array<int, 7> kTabOrder = {TabIndex::myth_equip, /* myth_boss */ 2, TabIndex::myth_juexing, TabIndex::myth_fuhun,
                                                   TabIndex::myth_battle, TabIndex::myth_shop, TabIndex::myth_xianjian};
  static constexpr int kTowerCount = 4;
  static constexpr int kBattleSeasonTabs = 3;

  MythView();
  ~MythView() override;

  // The attach-soul page: one value for the tab and its rows, 1 at start, kept while the client
  // runs (across closing and releases).
  static int& CurSoulPage();
  // The frame's answer to a click on a blocked season tab.
  void NotCanClickDay();
  // A row of the myth layouts as a list item, sized by a placeholder of the loaded layouts.
  static LayoutRecord RowLayout(int record, const XuiPhList& phs, const char* size_ph);

  // ---- season bosses (myth_boss.cpp) ----
  void InitMythBossView();
  void OnFlushMythBoss();
  void ReleaseMythBossView();
  void OnTopBossListSelect(BaseRender* row, int place);
  void OnMythBossListSelect(BaseRender* row, int place);
  // The place of the last boss before the first whose level is above the role's or whose break
  // points are above the wing equipment score; 1 when the first row already stops.
  static int GetWingBossJumpIndex(const std::vector<BossNameCfg>& rows);
  void SetWingBossIndex(std::optional<int> place = std::nullopt);
  void SetWingBossDisplay(int model_id);
  // The refresh line, run each second while the boss list exists.
  void UpdateWingBossTime();
  void UpdateWingBossRefreshTime();
  void EnterToWingScene();
  void JumpToShop();
  void MoveToWingScene() {}
  int GetWingBossShowIndex() const { return wingBossShowIndex; }
  ListView* GetMythBossList() const { return mythBossList.get(); }
  ListView* GetTopBossList() const { return topListView.get(); }
  BaseGrid* GetWingRewardList() const { return wingRewardList.get(); }
  BossDisplay* GetBossDisplay() const { return bossDisplay.get(); }
  NumberBar* GetMythBossGrade() const { return myth_boss_grade.get(); }
  Alert* GetAlertReward() const { return alertReward.get(); }

  // ---- season equipment (myth_equip.cpp) ----
  void InitMythEquipView();
  void FlushMythEquipView();
  void ReleaseMythEquipView();
  void SelectEquipTabCallBack(int family);
  void SelectCellCallBack(BaseCell* cell);
  BaseCell* GetEquipCell(int i) const;
  RoleDisplay* GetRoleDisplay() const { return role_display.get(); }
  NumberBar* GetMythEquipGrade() const { return myth_equip_grade.get(); }
  Tabbar* GetEquipTabbar() const { return equipTabbar.get(); }
  ListView* GetSuitList() const { return suitListView.get(); }
  int GetEquipSelectIndex() const { return EquipSelectIndex; }

  // ---- attach soul (myth_attach_soul.cpp) ----
  void InitAttachSoul();
  void ReleaseAttachSoulCallBack();
  void FlushSoulView();
  void ShowAttachSoulView();
  void UpdateAttachSoulEquipList(std::optional<int> page = std::nullopt, bool is_first = false);
  void UpdateAttachSoulRemind();
  void ShowSoulItem(BaseRender* row, int place);
  void setSoulBtnEffect(const ConsumeList* cost_rows, bool top_level);
  void OnClickSoulBtn();
  void OnClickMoHuaTips();
  void initAttachSoulEquipTypeList();

  // ---- tower (myth_battle.cpp) ----
  void InitMythBattleView();
  void InitRewardList();
  void FlushMythBattleView();
  void ReleaseMythBattleView();
  void OnClickEnterTower();
  void OnHoriTabBattle() {}

  // ---- what the window shows (read by tests and the gallery) ----
  Tabbar* GetStrip() const { return tabbar_.get(); }
  Tabbar* GetSoulSeasonStrip() const { return tabbarAttachSoulEquipType.get(); }
  ListView* GetSoulList() const { return attachSoulEquipList.get(); }
  ListView* GetSoulAttrList() const { return soul_attr_list.get(); }
  ListView* GetSoulConsumeList() const { return soul_consume_list.get(); }
  BaseCell* GetMoHuaCell() const { return mohua_cell.get(); }
  NumberBar* GetCurSoulNum() const { return curSoulNum.get(); }
  NumberBar* GetNextSoulNum() const { return nextSoulNum.get(); }
  // The kept request: page and position index of the chosen position.
  int GetSoulPage() const { return curZhuang; }
  int GetSoulIndex() const { return filtCaowei; }
  int GetSoulItem() const { return soul_item; }
  ListView* GetRewardList() const { return reward_list.get(); }
  MythTowerRender* GetTower(int i) const;
  NumberBar* GetNextFloorNum() const { return num_curr_floor.get(); }
  Tabbar* GetBattleStrip() const { return tower_battle_tabbar_hori.get(); }
  int GetBlockedClicks() const { return blocked_clicks_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitTabbar();
  void SelectTabCallback(int index);
  void FlushTabRemind();
  void OnRemindChange(const std::string& remind_name, int num);
  void Tick();
  Node* SoulWidget(const std::string& name) const;
  Node* BattleWidget(const std::string& name) const;
  Node* BossWidget(const std::string& name) const;
  Node* EquipWidget(const std::string& name) const;

  std::unique_ptr<Tabbar> tabbar_;
  ScopedEvent remind_event_;
  ScopedQuest tick_;
  int blocked_clicks_ = 0;

  // attach soul
  std::unique_ptr<NumberBar> curSoulNum, nextSoulNum;
  std::unique_ptr<ListView> attachSoulEquipList;
  std::unique_ptr<BaseCell> mohua_cell;
  std::unique_ptr<Tabbar> tabbarAttachSoulEquipType;
  std::unique_ptr<ListView> soul_attr_list;
  std::unique_ptr<ListView> soul_consume_list;
  std::vector<MythEquipSlot> soul_rows_;
  int soul_item = 0;
  int caowei = 0, curZhuang = 0, curLv = 0, filtCaowei = 0;
  bool soul_buttons_bound_ = false;

  // tower
  std::unique_ptr<ListView> reward_list;
  std::vector<std::unique_ptr<MythTowerRender>> tower_list;
  std::unique_ptr<NumberBar> num_curr_floor;
  std::unique_ptr<Tabbar> tower_battle_tabbar_hori;
  bool start_bound_ = false;

  // season bosses
  std::unique_ptr<ListView> topListView;
  std::unique_ptr<ListView> mythBossList;
  std::unique_ptr<BaseGrid> wingRewardList;
  std::unique_ptr<BossDisplay> bossDisplay;
  std::unique_ptr<NumberBar> myth_boss_grade;
  std::unique_ptr<Alert> alertReward;
  int top_index = 1;
  int wingBossShowIndex = 1;
  bool boss_buttons_bound_ = false;

  // season equipment
  std::vector<std::unique_ptr<BaseCell>> myth_equip_list;
  std::unique_ptr<RoleDisplay> role_display;
  std::unique_ptr<NumberBar> myth_equip_grade;
  std::unique_ptr<Tabbar> equipTabbar;
  std::unique_ptr<ListView> suitListView;
  std::vector<MythEquipSlot> equip_rows_;
  int EquipSelectIndex = 1;
  bool equip_buttons_bound_ = false;
};
