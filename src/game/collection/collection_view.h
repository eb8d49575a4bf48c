#pragma once
// CollectionView: the collection window (view name CollectionView), made once by CollectionCtrl
// and kept for the run. One class over one file per concern:
//
//   collection_view.cpp       the frame: settings and layout rows, the three-tab bar with its gate
//                             registration and red dots, flush routing, release
//   collection_view_suit.cpp  the suit tab: the eight collection slots, the two suit-skill rows,
//                             the centre effect, the compose link, the rules and total-attribute
//                             buttons, and its renders
//
//   collection_view_soul.cpp  the dragon-soul tab: the six soul cells, the chosen soul's cost, the
//                             appearance boxes, the soul suit's effect, the buttons and the links
//                             to the decompose and exchange windows; and its rows
//                             (collection_tab_rows.h)
//
//   collection_view_treasure.cpp  the identify-treasure tab: the treasure list, the chosen
//                             treasure's model and six positions, the chosen position's
//                             attributes and next cost, the upgrade, carry, rules and
//                             total-attribute buttons; and its rows
//
// The red-dot counts arrive for the window's whole life and survive its
// releases, so the dots are right as soon as the bar is rebuilt.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/collection/collection_data.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class GragonSoulItemRender;
class TreasureEquipRender;
class ListView;
class ModelAnimate;
class Tabbar;

// A suit cell's record: the worn piece (item id 0 for an empty slot) and the name it shows.
struct CollectCellData {
  int item_id = 0;
  std::optional<ItemRecord> record;
  std::string name;
};

// One collection slot: its placeholder image, grey and still while empty, jumping while worn.
class CollectItemRender : public BaseRender {
 public:
  static constexpr float kIconRise = 6;
  static constexpr float kJumpHeight = 10;
  Node* Widget(const std::string& name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// One suit-skill row (current or next level of the suit skill).
class AttrItemReander : public BaseRender {
 public:
  static constexpr float kFontSize = 18;
  Node* Widget(const std::string& name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CollectionView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "collection_ui_cfg";
  static constexpr int CELL_NUM = 8;
  static constexpr std::array<int, 3> kTabOrder = {TabIndex::collect_base_view, TabIndex::collect_gragon_soul_view,
                                                   TabIndex::collect_treasure_view};
  static constexpr float kTabbarX = 870, kTabbarY = 471, kTabbarSpace = 13;
  static constexpr float kRemindX = 90, kRemindY = 35;
  // The suit tab.
  static constexpr int kCellZ = 1;
  static constexpr int kListZ = 101;
  static constexpr float kListInterval = 2;
  static constexpr float kLinkX = 800, kLinkY = 150, kLinkFontSize = 20;
  static constexpr int kLinkZ = 10;
  static constexpr float kCenterRise = 35;
  static constexpr int kWaitEffect = 4007, kActedEffect = 4006;
  static constexpr float kWaitScale = 0.9f, kActedScale = 0.7f;
  // The finished-suit effect follows after this many effect frames.
  static constexpr int kActedDelayFrames = 4;
  static constexpr int kEmptyTipContent = 700;
  // The dragon-soul tab.
  static constexpr int SOUL_NUM = 6;
  static constexpr int WEAPON_INDEX = 1;
  static constexpr int ARMOR_INDEX = 2;
  static constexpr float kSoulFontSize = 18;
  static constexpr float kDecomposeLinkX = 800, kDecomposeLinkY = 90, kExchangeLinkX = 800, kExchangeLinkY = 40;
  static constexpr float kSoulSuitX = 466, kSoulSuitY = 309, kSoulSuitScale = 1.2f;
  static constexpr int kSoulSuitEffect = 4009;
  static constexpr int kSoulCellZ = 100;
  // The empty-slot tips of inactive souls: the weapon and armour souls, the other four.
  static constexpr int kSoulTip12 = 701, kSoulTip36 = 702;
  // The identify-treasure tab.
  static constexpr int EQUIP_MAX_NUM = 6;
  static inline const Vec2 POS{435, 270};
  static constexpr float kSecondEffectX = 425, kSecondEffectY = 200, kSecondMainY = 250;
  static constexpr int kSecondEffect = 246;
  static constexpr int kTreasureCellZ = 100;
  static constexpr float kTreasureFontSize = 16;
  static constexpr int kTreasureEmptyTip = 901;

  CollectionView();
  ~CollectionView() override;

  // ---- state, for tests and the gallery
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  // A widget of the suit tab's layout (inside "layout_collection"); null before the tab loads.
  Node* SuitWidget(const std::string& name) const;
  const std::vector<std::unique_ptr<CollectItemRender>>& GetCells() const { return cells_; }
  ListView* GetAttrList() const { return attr_list_.get(); }
  ModelAnimate* GetCenterEffect() const { return center_eff_.get(); }
  Node* GetComposeLink() const { return compose_link_.get(); }

  struct SoulTab {
    std::optional<int> gragon_soul_select_index;
    bool canUpgrage = false;
    std::vector<std::unique_ptr<GragonSoulItemRender>> cells;  // soul 1..6
    std::unique_ptr<ModelAnimate> suit_effect;
    NodeRef decompose_link, exchange_link;
  };
  const SoulTab& GetSoulTab() const { return soul_; }
  // A widget of the dragon-soul tab's layout ("layout_gragon_soul"); null before the tab loads.
  Node* SoulWidget(const std::string& name) const;
  // Appearance box i (1 weapon, 2 armour) and a node inside it.
  Node* SoulBox(int i) const;
  Node* SoulBoxChild(int i, const char* name) const;
  GragonSoulItemRender* GetSoulCell(int i) const;

  struct TreasureTab {
    int select_treasure_index = 0;
    std::optional<int> select_pos_index;
    std::vector<TreasurePosRow> treasure_data;
    std::optional<TreasurePosRow> sword_pos_data;
    std::unique_ptr<ListView> treasure_list, cur_list, next_list;
    std::unique_ptr<ModelAnimate> main_effect, second_effect;
    std::vector<std::unique_ptr<TreasureEquipRender>> cells;  // position 1..6
  };
  const TreasureTab& GetTreasureTab() const { return treasure_; }
  // A widget of the identify-treasure tab's layout ("layout_identify_treasure").
  Node* TreasureWidget(const std::string& name) const;
  TreasureEquipRender* GetTreasureCell(int i) const;
  Node* CarryTick() const;
  bool IsCarry() const { return is_carry; }

  // ---- the player's actions
  void OnClickCell(CollectItemRender* cell);
  void OnClickTips();
  void OnClickTotalAttr();
  void OnClickCompose();
  // The dragon-soul tab: a soul cell chosen (automatic: by the tab itself, without a tip), an
  // appearance box clicked, the buttons and the links.
  void OnSelectGragonSoulCellCallBack(GragonSoulItemRender* cell, bool automatic);
  void OnClickGragonSoulShow(int i);
  void OnClickGragonSoulTips();
  void OnClickGragonSoulUpgrade();
  void OnClickGragonSoulTotalAttr();
  void OnClickGragonSoulDecompose();
  void OnClickGragonSoulExchange();
  // The identify-treasure tab: a treasure row or a position chosen, the buttons.
  void OnSelectTreasure(int index);
  void OnSelectEquipCellCallBack(TreasureEquipRender* cell, bool automatic);
  void OnClickTreasureTips();
  void OnClickTreasureUpgrade();
  void OnClickTreasureCarry();
  void OnClickTreasureTotalAttr();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (collection_view.cpp)
  void CreateTabbar();
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  LayoutRecord RowTemplate(const std::string& name) const;
  std::optional<Rect> PhRect(const std::string& name) const;

  // ---- suit tab (collection_view_suit.cpp)
  void InitWindow();
  void FlushCollection();
  void FlushCollectEquip();
  void ShowCenterEffect(int effect_id, float scale);
  void ReleaseSuitTab();

  // ---- dragon-soul tab (collection_view_soul.cpp)
  void InitGragonSoulWindow();
  void FlushGragonSoulView();
  void FlushGragonSoulBtn();
  void FlushGragonSoulCells();
  void FlushGragonSoulConsume();
  void FlushGragonSoulAppearance();
  void FlushGragonSoulCommon();
  void ReleaseGragonSoulView();

  // ---- identify-treasure tab (collection_view_treasure.cpp)
  void InitTreasureView();
  void FlushTreasureView();
  void FlushTreasureEquip();
  void ReleaseTreasureView();

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> the last count of its reminder
  ScopedEvent remind_event_;
  // suit tab
  std::vector<std::unique_ptr<CollectItemRender>> cells_;
  std::unique_ptr<ListView> attr_list_;
  std::unique_ptr<ModelAnimate> center_eff_;
  NodeRef compose_link_;
  QuestHandle center_delay_ = 0;
  SoulTab soul_;
  TreasureTab treasure_;
  // The carry tick between a carry click and the next treasure info; kept for the window's life.
  bool is_carry = false;
};
