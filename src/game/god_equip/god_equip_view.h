#pragma once
// GodEquipView: the god equipment window (view name GodEquip), made once by GodEquipCtrl and kept
// for the run. The frame (god_equip_view.cpp) owns the two-tab bar (god cast, decompose) with
// its gate registration, a title per tab, the emptying of the shared decompose selection on every
// tab show and a one-shot effect player; it routes "all" to the shown tab's redraw (any other key
// changes nothing). The god-cast tab (god_equip_view.cpp) shows the ten slots' strengthen levels
// from the model, the selected slot's stars, attributes and next-level materials, and sends the
// strengthen request; the server alone judges it, so the button checks no material. The
// decompose tab (god_equip_view_decompose.cpp) is the workshop's refresh target.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class BaseCell;
class DecomposeScreen;
class GodCastRender;
class ListView;
class Tabbar;

class GodEquipView : public XuiBaseView {
 public:
  static constexpr std::array<int, 2> kTabOrder = {TabIndex::godequip_shenzhu, TabIndex::godequip_decompose};
  static constexpr float kTabbarX = 870;
  static constexpr float kTabbarY = 471;
  static constexpr float kTabbarSpace = 13;
  static constexpr int kLevelEffect = 907;
  static constexpr float kLevelEffectX = 450;
  static constexpr float kLevelEffectY = 420;

  GodEquipView();
  ~GodEquipView() override;

  // Plays a one-shot UI effect on the window; nothing before the window is built.
  void SetShowPlayEff(int eff_id, float x, float y);

  // ---- god-cast tab state (dropped at the release: a reopened window starts at slot 1)
  struct GodCastTab {
    GodCastTab();
    ~GodCastTab();
    GodCastTab(const GodCastTab&) = delete;
    GodCastTab& operator=(const GodCastTab&) = delete;
    int god_cast_slot = 1;                   // the selected slot
    std::optional<int> old_god_cast_level;   // the selected slot's level at the last redraw
    std::map<int, std::unique_ptr<GodCastRender>> god_cast_cells;  // slot -> its cell
    std::unique_ptr<GodCastRender> cur_god_cast_cell;
    std::array<std::unique_ptr<BaseCell>, 2> material_cells;
    std::unique_ptr<ListView> next_attr_list;
    std::vector<NodeRef> stars;
    std::optional<Vec2> text1_home;  // the first material text's place in the layout
  };
  const GodCastTab& GetGodCastTab() const { return god_cast_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  // The god-cast tab's widget of that name (inside its layout); null before the layout loads.
  Node* GodCastWidget(const std::string& name) const;

  // Drop-down entry -> the workshop's decompose filter.
  static const std::map<int, int> DECOMPOSE_TYPE_INDEX;
  // The decompose tab's widgets over the workshop's shared selection; null before its first load.
  DecomposeScreen* GetDecomposeScreen() const { return decompose_.get(); }
  void OnSelectDownBoxList(int entry);
  void OnClickOpenDecomposeTip();

  // ---- the player's actions on the god-cast tab
  void OnClickGodCastCell(GodCastRender* cell);
  void OnClickStrengthen();
  void OnClickTotalAttr();
  void OnClickRules();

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

  // ---- god-cast tab
  void InitGodCast();
  void CreateGodCastCells();
  void CreateMaterialCells();
  void CreateStars();
  void CreateNextAttrList();
  void FlushCodCast();
  void UpdateGodCastInfo();
  void UpdateMaterials(int slot, int level);
  void ReleaseGodCast();

  // ---- decompose tab (god_equip_view_decompose.cpp)
  void InitDecompose();
  void FlushDecompose();
  void ReleaseDecompose();

  GodCastTab god_cast_;
  std::unique_ptr<DecomposeScreen> decompose_;
  std::unique_ptr<Tabbar> tabbar_;
};
