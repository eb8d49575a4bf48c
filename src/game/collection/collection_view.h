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
// The dragon-soul and identify-treasure tabs hook in through their Init / Flush / Release methods,
// which draw nothing yet. The red-dot counts arrive for the window's whole life and survive its
// releases, so the dots are right as soon as the bar is rebuilt.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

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

  // ---- the player's actions
  void OnClickCell(CollectItemRender* cell);
  void OnClickTips();
  void OnClickTotalAttr();
  void OnClickCompose();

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

  // ---- the dragon-soul and identify-treasure tabs (drawn by their own files)
  void InitGragonSoulWindow() {}
  void FlushGragonSoulView() {}
  void ReleaseGragonSoulView() {}
  void InitTreasureView() {}
  void FlushTreasureView() {}
  void ReleaseTreasureView() {}

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> the last count of its reminder
  ScopedEvent remind_event_;
  // suit tab
  std::vector<std::unique_ptr<CollectItemRender>> cells_;
  std::unique_ptr<ListView> attr_list_;
  std::unique_ptr<ModelAnimate> center_eff_;
  NodeRef compose_link_;
  QuestHandle center_delay_ = 0;
};
