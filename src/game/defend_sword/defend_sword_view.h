#pragma once
// DefendSwordView: the flying-sword suit window (modal, closes on any click, one tab). It shows
// one tier at a time: the suit's name and filled count, the eight piece names, the suit's
// attributes, the tier number with its description, the eight slots with the worn pieces (a
// "+" and a dot where the bag holds a better piece) and, once all eight are filled, the switch
// that shows the tier's ride appearance or takes it off. The mark of the switch follows the
// role's default ride; a click only asks for the change.
#include <array>
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
class Tabbar;

namespace ViewName {
inline constexpr const char* DefendSwordView = "DefendSwordView";
}  // namespace ViewName

namespace TabIndex {
inline constexpr int defend_sword_view = 1;
}  // namespace TabIndex

// One suit attribute row: "{name:} {value}" in the suit colours, no arrow, no selection.
class DefendSwordAttrItemRender : public BaseRender {
 public:
  static constexpr const char* kRowFormat = "{wordcolor;FFBE5C;%s:} {wordcolor;FFF7D8;%s}";
  Node* rich() const { return rich_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef rich_;
};

class DefendSwordView : public XuiBaseView {
 public:
  DefendSwordView();
  ~DefendSwordView() override;

  void FlushDefendSwordView();
  void prePage();
  void nextPage();
  void setBtnsState();
  void clickToggleEvent();
  void SelectDefendSwordEquipCellHandler(int slot);

  int GetCurJie() const { return cur_Jie; }
  int GetRideId() const { return rideID; }
  bool IsTicked() const { return img_gou; }
  BaseCell* GetCell(int slot) const { return slot >= 1 && slot <= 8 ? cells_[slot - 1].get() : nullptr; }
  Node* GetAddImage(int slot) const { return slot >= 1 && slot <= 8 ? adds_[slot - 1].get() : nullptr; }
  Node* GetDot(int slot) const { return slot >= 1 && slot <= 8 ? dots_[slot - 1].get() : nullptr; }
  ListView* GetAttrList() const { return attr_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildTab();
  int cur_Jie = 1;
  int rideID = 0;
  bool img_gou = false;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<NumberBar> num_;
  std::unique_ptr<ListView> attr_list_;
  std::array<std::unique_ptr<BaseCell>, 8> cells_;
  std::array<NodeRef, 8> adds_, dots_;
};
