#pragma once
// HolyClothesView: the soul gear window (view name HolyClothesView), one tab per kind:
// mind_arms (10, the attack piece, the default) and mind_clothes (20, the defence piece); the
// shown kind is the tab number / 10. While the kind's slot is empty the tab shows the activation
// page (the chain's first item's attributes and the activation item count); while a piece is
// worn the upgrade page (its model, stage and stars, current and next attributes, the soul
// points against the next cost, the look button and the link to the task NPC).
//
// level_list remembers per kind the star count last shown, or the activation mark after the
// activation page: a later upgrade page plays effect 901 after an activation, 902 on a star
// change. The release forgets it.
//
// A step without a cost (the last of a chain may have none) shows the soul points bar full with
// no glow and the points over "-".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

class Alert;
class ListView;
class ProgressBar;
class TabbarTwo;

class HolyClothesView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "mind_ui_cfg";
  static constexpr int kActivationMark = 1000;
  static constexpr int kEffectActivated = 901, kEffectStar = 902;
  static constexpr float kEffectX = 440, kEffectY = 300;
  static constexpr int kStars = 5;
  static constexpr float kFontSize = 18, kAttrSpace = 2;
  static constexpr float kGlowScale = 3.6f, kGlowOffset = 0;

  HolyClothesView();
  ~HolyClothesView() override;

  // The shown kind: the selected tab / 10, 1 with none.
  int ShownKind() const;
  Node* ActWidget(const std::string& name) const { return GetWidget(name); }
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  ProgressBar* GetProgress() const { return prog_.get(); }
  ListView* GetActAttrList() const { return act_list_.get(); }
  ListView* GetCurList() const { return cur_list_.get(); }
  ListView* GetNextList() const { return next_list_.get(); }
  Node* GetModel() const { return model_.get(); }
  Node* GetGlow() const { return glow_.get(); }
  Node* GetLink() const { return link_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  const std::map<int, int>& GetLevelList() const { return level_list; }

  void OnClickActivate();
  void OnClickUpgrade();
  void OnClickLook();
  void OnClickHelp();
  void OnClickLink();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void ShowPage();
  void ShowActivation(int kind);
  void ShowUpgrade(int kind);
  void FlushRemind();
  void SetGlowAt(float percent);
  std::vector<ViewValue> AttrRows(int item_id) const;

  std::map<int, int> level_list;  // kind -> star last shown, or kActivationMark
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<ProgressBar> prog_;
  std::unique_ptr<ListView> act_list_, cur_list_, next_list_;
  std::unique_ptr<Alert> alert_;
  NodeRef model_, glow_, link_;
  int model_kind_ = 0;
};
