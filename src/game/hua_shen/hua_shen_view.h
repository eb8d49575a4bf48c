#pragma once
// HuaShenView: the element avatar window (view name HuanShenView), made by HuaShenCtrl. One class
// over three files:
//
//   hua_shen_view.cpp        the frame (settings, the four-tab bar, flush routing, release),
//                            the common tab (model, level, the two attribute lists, inheritance,
//                            cost, upgrade and action buttons, links, companion skills) and the
//                            info tab (the server's computed attributes and three skill icons)
//   hua_shen_view_equip.cpp  the equipment tab: the worn slots, the paged bag grid, the suit
//   hua_shen_view_magic.cpp  the magic skin tab: the wardrobe's arms, clothes and footprints
//
// Each tab builds its widgets when its layout loads, redraws on the flush "all" while shown (a
// flush of a tab not shown waits for it) and lets them go with the window. No button checks a
// cost, the top level or the state: each press asks and the server decides.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cloth/role_cloth_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/hua_shen/hua_shen_data.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class ListView;
class MarsSkillTips;
class ModelAnimate;
class RoleDisplay;
class AnimateSprite;
class Tabbar;

// A row of the common tab's attribute lists: the attribute's name and current value, and the
// next level's value beside it when there is one.
class CollectAttrReander : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A row of the info tab: "name：value", or an empty name and the not-active text without data.
class HuaShenInfoAttrRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class HuaShenView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "hua_shen_ui_cfg";
  static constexpr float kTabbarX = 880, kTabbarY = 470, kTabbarSpace = 5;
  static constexpr int kBagCells = 96, kBagCols = 4, kBagRows = 4;
  static constexpr int kSkinCells = 60, kSkinCols = 4, kSkinRows = 5;
  static constexpr float kSubTabW = 85, kSubTabH = 40, kSubTabInset = 12, kSubTabSpace = 2;
  static constexpr float kFootprintScale = 1.5f;
  static constexpr int kListZ = 100;
  // The element link's teleport: the NPC and its scene.
  static constexpr int kElementNpc = 110, kElementScene = 2;

  HuaShenView();
  ~HuaShenView() override;

  // The skin of a worn slot's cell (this window's and the pop-up's): the common frame and the
  // slot's empty-slot picture.
  static CellSkinStyle SlotSkin(int slot);

  // ---- state, for tests and the gallery
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Node* ComWidget(const std::string& name) const { return GetWidget("layout_hua_shen_com." + name); }
  Node* EquipWidget(const std::string& name) const { return GetWidget("layout_hua_shen_equip." + name); }
  Node* MagicWidget(const std::string& name) const { return GetWidget("layout_hua_shen_magic." + name); }
  Node* InfoWidget(const std::string& name) const { return GetWidget("layout_hua_shen_info." + name); }
  struct ComTab {
    std::unique_ptr<ModelAnimate> model;
    std::unique_ptr<ListView> role_list, pet_list;
    NodeRef upgrade_link, element_link;
    bool highlight = false;
    int act_type = 0;  // what the upgrade button sends
  };
  struct InfoTab {
    std::unique_ptr<ListView> list;
  };
  struct EquipTab {
    std::map<int, std::unique_ptr<BaseCell>> slots;  // slot -> cell
    std::unique_ptr<BaseGrid> bag;
    std::optional<std::map<int, ItemPtr>> bag_list;
  };
  struct MagicTab {
    std::unique_ptr<Tabbar> sub_tabs;
    std::unique_ptr<BaseGrid> grid;
    std::unique_ptr<RoleDisplay> role;
    NodeRef footprint;
    int cur_type = WordrobeType::Arms;
    std::optional<int> select_cell;  // the picked cell's index
    std::optional<WardrobeEntry> select_entry;  // its wardrobe entry, `index` set when owned
    bool bWear = false;
  };
  const ComTab& GetComTab() const { return com_; }
  const InfoTab& GetInfoTab() const { return info_; }
  const EquipTab& GetEquipTab() const { return equip_; }
  const MagicTab& GetMagicTab() const { return magic_; }
  MarsSkillTips* GetSkillTips() const { return skill_tips_.get(); }
  BaseCell* GetSlotCell(int slot) const;

  // ---- the player's actions
  void OnClickUpgrade();
  void OnClickAction();
  void OnClickComTips();
  void OnClickUpgradeLink();
  void OnClickElementLink();
  void OnClickSkill(int skill_type);
  void OnClickSlot(int slot);
  void OnClickBagCell(int cell_index, bool is_double_click);
  void OnClickSuit();
  void OnSelectSubTab(int type);
  void OnSelectSkinCell(int cell_index);
  void OnClickWearMagic();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame, common and info tabs (hua_shen_view.cpp)
  void CreateTabbar();
  void InitComTab();
  void FlushComTab();
  void FlushComSkills();
  void InitInfoTab();
  void FlushInfoTab();
  void ReleaseComTab();

  // ---- equipment tab (hua_shen_view_equip.cpp)
  void InitEquipTab();
  void FlushEquipTab();
  void ReleaseEquipTab();

  // ---- magic tab (hua_shen_view_magic.cpp)
  void InitMagicTab();
  void FlushMagicTab();
  void ReleaseMagicTab();

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<MarsSkillTips> skill_tips_;
  bool info_loaded_ = false;
  ComTab com_;
  InfoTab info_;
  EquipTab equip_;
  MagicTab magic_;
};
