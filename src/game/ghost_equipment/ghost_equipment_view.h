#pragma once
// GhostEquipmentView: the ghost equipment window (view name GhostEquipment), made once by
// GhostEquipmentCtrl and kept for the run. One class over a frame file and one file per tab:
//
//   ghost_equipment_view.cpp         settings and layout rows, the base's hooks, the four-tab bar
//                                    with its gate registration, the tab red dots (counted from
//                                    the construction on and kept across releases), the flush
//                                    routing, the worn-equipment subscription and the release
//   ghost_equipment_view_groups.cpp  the slot-group tab: the eight groups' list, the selected
//                                    group's worn pieces, ghost level, experience and attributes,
//                                    and its five buttons
//   ghost_equipment_view_beast_soul.cpp
//                                    the beast-soul tab: the seven souls, the selected soul's
//                                    attributes now and next, its cost and level button, the worn
//                                    beast-soul pieces, the link to the souls' NPC
//   ghost_equipment_view_blood.cpp   the blood-vessel tab: the seven vessels, the selected one's
//                                    level, picture or animation, attributes now and next, its
//                                    activation rule or cost and level button, the treasure cell
//   ghost_equipment_view_zhuling.cpp the infuse-and-wash tab: a group's eight worn pieces, the
//                                    selected piece's saved word and pending candidate with the
//                                    score change, the wash kinds and costs, and the infuse, wash,
//                                    save, bag and rules buttons
//
// The frame calls each tab's hooks (Init / Flush / Release).
//
// Every tab reaches its widgets through its own layout row ("<row root>.<name>"): the slot-group
// and blood tabs both have btn_upgrade, btn_tips and ph_grade, and a tab loaded later must never
// take over another tab's widgets.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/models/callback_list.h"
#include "runtime/event_system.h"

class Alert;
class BaseCell;
class BaseGrid;
class BaseRender;
class EquipData;
class ListView;
class NumberBar;
class ProgressBar;
class Tabbar;

class GhostEquipmentView : public XuiBaseView {
 public:
  // Slot groups, and slots in a group.
  static constexpr int EQUIP_MAX_NUM = 8;
  // The slot-group tab's buttons.
  struct BTN_STATE {
    static constexpr int ONE_PUT = 1;
    static constexpr int RECOVERY = 2;
    static constexpr int UPGRADE = 3;
    static constexpr int TOTAL_ATTR = 4;
    static constexpr int TIPS = 5;
  };
  // The bar's tabs; a tab's position on the bar is its tab index.
  static constexpr std::array<int, 4> kTabOrder = {TabIndex::ghost_equipment_one, TabIndex::ghost_equipment_beast_soul,
                                                   TabIndex::ghost_equipment_zhuling, TabIndex::ghost_equipment_blood};
  static constexpr float kTabbarX = 870;
  static constexpr float kTabbarY = 471;
  static constexpr float kTabbarSpace = 13;
  // The one-key wear button's highlight while the shown group has a better piece in the bag.
  static constexpr int kOneKeyEffect = 36;
  // The experience bar's width: its glow runs from -220 to 220 around the bar's centre.
  static constexpr float kBarWidth = 440;
  // The item-source road of group 1; group g's is kGetWayRoad + g - 1.
  static constexpr int kGetWayRoad = 16;
  // Each tab's own layout root in "ghost_equipmen_ui_cfg".
  static constexpr const char* kGroupsRoot = "layout_ghost_equip";
  static constexpr const char* kBeastSoulRoot = "layout_beast_soul";
  static constexpr const char* kZhuLingRoot = "layout_zhuling";
  static constexpr const char* kBloodRoot = "layout_blood";

  GhostEquipmentView();
  ~GhostEquipmentView() override;

  // ---- frame
  // A reminder's count: a group's goes to remind_num_list and the slot-group tab's sum, the
  // three others to their tabs; a "remind" flush draws them. Other names change nothing.
  void GhostRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  // A tab's widget of that name inside its own layout row; null before that row is built.
  Node* TabWidget(const char* root, const std::string& name) const;
  // A placeholder of a tab's own layout row, or none.
  std::optional<Rect> TabPlaceholder(const char* root, const std::string& name) const;

  int select_tab = 1;                // the slot group the slot-group tab shows
  std::map<int, int> remind_temp;    // tab index -> its reminder count (the tab red dots)
  std::map<int, int> remind_num_list;  // group -> its last reminder count
  bool isOpen = false;               // set at each opening; the infuse tab clears it

  // ---- slot-group tab (ghost_equipment_view_groups.cpp)
  struct GroupsTab {
    GroupsTab();
    ~GroupsTab();
    GroupsTab(const GroupsTab&) = delete;
    GroupsTab& operator=(const GroupsTab&) = delete;
    bool built = false;
    std::unique_ptr<ListView> group_list;
    std::unique_ptr<BaseGrid> slot_grid;
    std::unique_ptr<NumberBar> level_bar;
    std::unique_ptr<ProgressBar> prog;
    NodeRef prog_glow;  // the glow riding the bar's fill front
    NodeRef get_way;    // the get-way link
  };
  const GroupsTab& GetGroupsTab() const { return groups_; }
  Node* GroupsWidget(const std::string& name) const { return TabWidget(kGroupsRoot, name); }
  // Shows group g (1 .. 8): the info panel, then the slot grid.
  void SelectGroup(int group);
  void FlushGroupInfo();
  void FlushSlotGrid();
  void OnClickGroupBtn(int btn_state);
  void OnClickSlotCell(BaseRender* cell);
  void OnClickGetWay();
  // The bar's update callback: the glow sits on the fill front while the target is strictly
  // between 0 and 100.
  void UpdateProgGlow(float current, float target);

  // ---- beast-soul tab (ghost_equipment_view_beast_soul.cpp)
  // Where a raise of an active soul plays its effect.
  static constexpr int kBeastSoulEffect = 902;
  static constexpr float kBeastSoulEffectX = 335;
  static constexpr float kBeastSoulEffectY = 440;
  // The quick-transmission entry of the souls' NPC.
  static constexpr int kBeastSoulNpc = 18;
  struct BeastSoulTab {
    BeastSoulTab();
    ~BeastSoulTab();
    BeastSoulTab(const BeastSoulTab&) = delete;
    BeastSoulTab& operator=(const BeastSoulTab&) = delete;
    bool built = false;
    int beast_soul_select = 1;
    std::unique_ptr<ListView> beast_soul_display;
    std::unique_ptr<BaseGrid> equip_beast_soul_grid;
    NodeRef record_btn;  // the link to the NPC
    EquipData* worn_owner = nullptr;
    CallbackHandle equip_data_change_fun{};
  };
  const BeastSoulTab& GetBeastSoulTab() const { return beast_soul_; }
  Node* BeastSoulWidget(const std::string& name) const { return TabWidget(kBeastSoulRoot, name); }
  void InitBeastSoulView();
  void FlushBeastSoulView();
  void ReleaseBeastSoulView();
  void SelectBeastSoul(int soul);
  void OnClickBeastSoulUpgrade();
  void OnClickBeastSoulCell(BaseRender* cell);
  void OnClickGoToNpc();

  // ---- blood-vessel tab (ghost_equipment_view_blood.cpp)
  // The quick-transmission entry of the vessels' NPC.
  static constexpr int kBloodNpc = 23;
  // Where an active vessel's animation plays on the tab.
  static constexpr float kBloodAnimX = 545;
  static constexpr float kBloodAnimY = 338;
  // A treasure above level 0 stands this far from its place.
  static constexpr float kTrumpMoveX = -30;
  static constexpr float kTrumpMoveY = -24;
  struct BloodTab {
    BloodTab();
    ~BloodTab();
    BloodTab(const BloodTab&) = delete;
    BloodTab& operator=(const BloodTab&) = delete;
    bool built = false;
    std::optional<int> select_blood_index;  // none until the first flush
    std::unique_ptr<ListView> blood_list;
    std::unique_ptr<ListView> blood_attr_list;
    std::unique_ptr<ListView> blood_next_attr_list;
    std::unique_ptr<NumberBar> blood_level_num;
    std::unique_ptr<BaseCell> blood_cell;
    NodeRef blood_effect;  // the active vessel's animation
    NodeRef npc_link;
    bool can_upgrade = false;
    bool can_activate = false;
  };
  const BloodTab& GetBloodTab() const { return blood_; }
  Node* BloodWidget(const std::string& name) const { return TabWidget(kBloodRoot, name); }
  void InitBloodView();
  void FlushBloodView();
  void ReleaseBloodView();
  void SelectBlood(int vessel);
  void OnClickBloodUpgrade();
  void OnClickGoToBlood();

  // ---- infuse-and-wash tab (ghost_equipment_view_zhuling.cpp)
  // The wash request's operations.
  static constexpr int XILING = 1;
  static constexpr int SAVE = 2;
  static constexpr int DISCARD = 3;
  struct ZhuLingTab {
    ZhuLingTab();
    ~ZhuLingTab();
    ZhuLingTab(const ZhuLingTab&) = delete;
    ZhuLingTab& operator=(const ZhuLingTab&) = delete;
    bool built = false;
    int select_type = 1;  // the group shown
    int select_pos = 1;   // the slot selected in it
    int washType = 1;     // the wash kind chosen
    std::vector<std::optional<ItemRecord>> equip_list;  // the group's eight worn records
    bool is_show_tips = false;
    // Ticked in the wash question: later washes past a better candidate ask no more (until the
    // window's release).
    bool skip_better_question = false;
    std::unique_ptr<ListView> group_list;
    std::unique_ptr<BaseGrid> slot_grid;
    std::unique_ptr<ListView> kind_list;
    std::unique_ptr<BaseRender> big_cell;
    std::unique_ptr<Alert> alert;
  };
  const ZhuLingTab& GetZhuLingTab() const { return zhuling_; }
  Node* ZhuLingWidget(const std::string& name) const { return TabWidget(kZhuLingRoot, name); }
  // The record of the selected slot, or none.
  const ItemRecord* ZhuLingSelectData() const;
  Alert* GetZhuLingAlert() const { return zhuling_.alert.get(); }
  void InitZhuLingView();
  void ZhuLingListSelectIndex();
  void FlushZhuLingView();
  void DeleteZhuLingView();
  void OnSelectZhuLingGroup(int group);
  void OnSelectWashKind(int kind);
  void OnClickZhuLingCell(int pos);
  void OnClickZhuLing();
  void OnClickXiLian();
  void OnClickSave();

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
  void ApplyBeastSoulTab();
  void ApplyBloodTab();
  void OnWornChange(int slot);

  // ---- slot-group tab
  void InitGroupsView();
  void CreateGroupList();
  void CreateSlotGrid();
  void CreateLevelBar();
  void CreateProgBar();
  void ReleaseGroupsView();

  // ---- beast-soul tab
  void CreateBeastSoulGrid();
  void CreateBeastSoulList();
  void FlushBeastSoulGrid();
  void FlushBeastSoulAttr();
  void OnBeastSoulWornChange(int slot);

  // ---- infuse-and-wash tab
  void FlushZhuLingContentView();
  void AskZhuLing(const std::string& text, bool check_box, std::function<void()> ok);

  // ---- blood-vessel tab
  void FlushBloodAttr();
  void FlushBloodConsume();

  GroupsTab groups_;
  BeastSoulTab beast_soul_;
  BloodTab blood_;
  ZhuLingTab zhuling_;
  std::unique_ptr<Tabbar> tabbar_;
  ScopedEvent remind_event_;
  EquipData* worn_owner_ = nullptr;
  CallbackHandle worn_handle_{};
};
