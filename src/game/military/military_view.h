#pragma once
// MilitaryView: the military window (view name Military), made once by MilitaryCtrl and kept for
// the run. One class over a frame file and one file per tab:
//
//   military_view.cpp          settings and layout rows, the four-tab strip with its gate
//                              registration and the command-token tab's red dot (counts kept for
//                              the window's life), the two state requests of every opening, the
//                              flush routing, the one-shot effect and the release
//   military_view_jin_jie.cpp  the advance tab: the ten slots with their levels, the selected
//                              slot's current and next attributes and the first material's cost,
//                              the advance and explain buttons and the rank shop link
//   military_view_zeng_fu.cpp  the amplify tab: the ten slots with their amplify levels, the
//                              selected slot in the current cell with ten stars, the success
//                              chance, the current and next attributes, the cost, the protection
//                              option and its alert, and the total-attributes button
//   military_view_decompose.cpp the decompose tab: the type drop-down, the paged bag grid of
//                              military pieces with its page dots, the ten selected pieces, the
//                              material ranges and the one-key, decompose and rules buttons, over
//                              the equipment workshop's shared decompose model
//
//   military_view_jun_ling.cpp the command-token tab: the four tokens with their levels and dots,
//                              the selected token's current and next attributes and cost, the
//                              activate or upgrade button, and the suit title with its level
//
// The selected advance and amplify slots stay while the window object lives, across closing and
// release. Only the first material of a level decides whether its cost is met (the server refuses
// a short second material and answers so).
//
// The protection option applies from LimitLevel on: a slot below it, or a table without it, never
// shows the option and never sends protection, whatever the tick says (the tick itself stays set,
// so it shows again on a slot at the limit).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class Alert;
class AnimateSprite;
class BaseGrid;
class BaseRender;
class DownBox;
class RadioButton;
class JinJieNextAttrItem;
class JunLingItemRender;
class Title;
class ListView;
class MilitaryJinJieRender;
class MilitaryZengFuRender;
class NumberBar;
class TabbarTwo;

namespace military_view {
// The window's own layout table (the four tab pages and the attribute row).
inline constexpr const char* kLayout2 = "cross_king_battle_2_ui_cfg";
inline constexpr int kAttrRowRecord = 1;
}  // namespace military_view

class MilitaryView : public XuiBaseView {
 public:
  static constexpr int kSlots = 10;
  static constexpr float kTabSpace = 13;
  static constexpr float kTabbarX = 330, kTabbarY = 536;
  static constexpr int kProtectItem = 7664;

  MilitaryView();
  ~MilitaryView() override;

  // Counts what is asked of each tab (every Flush, delivered or still waiting).
  void Flush(int index, const std::string& key, const ViewValue& value) override;
  using XuiBaseView::Flush;
  int GetFlushes(int tab) const {
    auto it = flushes_.find(tab);
    return it == flushes_.end() ? 0 : it->second;
  }

  // ---- frame (military_view.cpp)
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp_; }
  // Plays a UI effect once at (x, y) of the window, above every other node.
  void SetShowPlayEff(int effect_id, float x, float y);
  AnimateSprite* GetPlayEffSprite() const;

  // ---- advance tab (military_view_jin_jie.cpp)
  void JinJieInit();
  void JinJieOnFlush(const XuiFlushParam& param_t);
  void JinJieDelete();
  int GetCurJjIndex() const { return jin_jie_.select.value_or(1); }
  MilitaryJinJieRender* GetJinJieCell(int slot) const;
  ListView* GetJinJieAttrList() const { return jin_jie_.attr_list.get(); }
  // The rank shop link's touch area (its underlined words are its child).
  Node* GetShopLink() const { return jin_jie_.shop_link.get(); }
  void OnClickJinJieCell(MilitaryJinJieRender* cell);
  void OnClickJinJie();

  // ---- amplify tab (military_view_zeng_fu.cpp)
  void ZengFuInit();
  void ZengFuOnFlush(const XuiFlushParam& param_t);
  void ZengFuDelete();
  int GetCurZfIndex() const { return zeng_fu_.select.value_or(1); }
  bool GetProtectTick() const { return zeng_fu_.tick; }
  MilitaryZengFuRender* GetZengFuCell(int slot) const;
  MilitaryZengFuRender* GetZengFuCurCell() const { return zeng_fu_.cur_cell.get(); }
  ListView* GetZengFuAttrList() const { return zeng_fu_.attr_list.get(); }
  NumberBar* GetChance() const { return zeng_fu_.chance.get(); }
  const std::vector<NodeRef>& GetStars() const { return zeng_fu_.stars; }
  Alert* GetProtectAlert() const { return zeng_fu_.alert.get(); }
  // The protection item's link: a touch area whose child is the underlined name.
  Node* GetProtectItemLink() const { return zeng_fu_.item_link.get(); }
  void OnClickZengFuCell(MilitaryZengFuRender* cell);
  void OnClickZengFu();
  void OnClickProtectTick();
  // The star picture of a grade: grades above the last drawn one keep the last one's picture.
  static std::string StarImage(int grade, bool lit);

  // ---- decompose tab (military_view_decompose.cpp)
  // Drop-down entry (from 1) -> the workshop's decompose filter.
  static const std::map<int, int> DECOMPOSE_TYPE_INDEX;
  void InitDecompose();
  void FlushDecompose();
  void FlushMaterials();
  void ReleaseDecompose();
  void OnSelectDownBoxList(int entry);
  void EquipmentBagRadioHandler(int page);
  void OnPutSeclectEquip(BaseRender* cell, int click_kind);
  void OnPushSeclectEquip(BaseRender* cell, int click_kind);
  void OnClickOneKeyDecompose();
  void OnClickDecompose();
  void OnClickOpenDecomposeTip();
  BaseGrid* GetDecomposeBag() const { return decompose_.bag.get(); }
  BaseGrid* GetDecomposeSelected() const { return decompose_.selected.get(); }
  BaseGrid* GetDecomposeMaterials() const { return decompose_.materials.get(); }
  DownBox* GetDecomposeDownBox() const { return decompose_.down_box.get(); }
  RadioButton* GetDecomposeRadio() const { return decompose_.radio.get(); }

  // ---- command-token tab (military_view_jun_ling.cpp)
  static constexpr int kJunLingTokens = 4;
  static constexpr int kJunLingTipContent = 900;
  void JunLingInit();
  void JunLingOnFlush(const XuiFlushParam& param_t);
  void JunLingDelete();
  // A token chosen (by the player's tap, or automatically): the marks, the remembered previous
  // selection, and for a tap a level-0 token's slot description or an active token's item tip
  // when it was already the selection; then the details.
  void OnSelectCellCallBack(JunLingItemRender* cell, bool is_auto = false);
  void FlushJunLing();
  void OnClickJunLingHandler();
  std::optional<int> GetJunLingSelect() const { return jun_ling_.select; }
  JunLingItemRender* GetJunLingCell(int token) const;
  Title* GetJunLingTitle() const { return jun_ling_.title.get(); }
  NumberBar* GetJunLingNumber() const { return jun_ling_.num3.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void SelectTabCallback(int index);
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  void JinJieRefresh();
  void ZengFuRefresh();

  struct JinJieTab {
    JinJieTab();
    ~JinJieTab();
    JinJieTab(const JinJieTab&) = delete;
    JinJieTab& operator=(const JinJieTab&) = delete;
    std::optional<int> select;  // kept for the window object's life
    std::vector<std::unique_ptr<MilitaryJinJieRender>> cells;
    std::unique_ptr<ListView> attr_list;
    NodeRef shop_link;
  };
  struct ZengFuTab {
    ZengFuTab();
    ~ZengFuTab();
    ZengFuTab(const ZengFuTab&) = delete;
    ZengFuTab& operator=(const ZengFuTab&) = delete;
    std::optional<int> select;  // kept for the window object's life
    bool tick = false;
    std::vector<std::unique_ptr<MilitaryZengFuRender>> cells;
    std::unique_ptr<MilitaryZengFuRender> cur_cell;
    std::unique_ptr<ListView> attr_list;
    std::unique_ptr<NumberBar> chance;
    std::vector<NodeRef> stars;
    std::unique_ptr<Alert> alert;
    NodeRef item_link;
    NodeRef option;
  };
  struct DecomposeTab {
    DecomposeTab();
    ~DecomposeTab();
    DecomposeTab(const DecomposeTab&) = delete;
    DecomposeTab& operator=(const DecomposeTab&) = delete;
    std::unique_ptr<DownBox> down_box;
    std::unique_ptr<BaseGrid> bag;
    std::unique_ptr<RadioButton> radio;
    std::unique_ptr<BaseGrid> selected;
    std::unique_ptr<BaseGrid> materials;
  };
  struct JunLingTab {
    JunLingTab();
    ~JunLingTab();
    JunLingTab(const JunLingTab&) = delete;
    JunLingTab& operator=(const JunLingTab&) = delete;
    std::vector<std::unique_ptr<JunLingItemRender>> cells;  // by token, from 1
    std::unique_ptr<Title> title;
    std::unique_ptr<NumberBar> num3;
    std::optional<int> select;    // until the window's release
    std::optional<int> previous;  // the selection before the last one
  };
  JunLingTab jun_ling_;
  JinJieTab jin_jie_;
  ZengFuTab zeng_fu_;
  DecomposeTab decompose_;

  std::unique_ptr<TabbarTwo> tabbar_;
  std::map<int, int> remind_temp_;  // tab -> last count
  std::map<int, int> flushes_;
  NodeRef play_eff_;
  ScopedEvent remind_event_;
};
