#pragma once
// MainuiGetGiftTip: the small popup beside the skill wheel listing the features with something
// to collect or improve, one button per gift reminder row of the HUD model. A click closes the
// popup and opens that feature's window (with a selection flush when the row asks for one). It
// has no layout file: the first load builds its background and list, and a touch anywhere
// outside closes it.
#include <memory>

#include "config/tables/mainui_icon_table.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

// One row: the button titled with the row's name.
class GiftitemRender : public BaseRender {
 public:
  static constexpr Size kSize{147, 44};
  GiftitemRender();
  Node* GetButton() const { return btn_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnClick() override;

 private:
  NodeRef btn_;
};

class MainuiGetGiftTip : public XuiBaseView {
 public:
  static constexpr float kWidth = 147;
  static constexpr float kListHeight = 278;
  static constexpr int kMaxShownRows = 6;
  static constexpr float kRowHeight = 48;
  static constexpr float kBgPad = 5;
  static constexpr float kRowStep = 44.8f;
  static constexpr float kInterval = 5;
  static constexpr float kMargin = 2;
  // The list's base line inside the popup (the shift of a short list is added to it): the list's
  // top stands at the top of a one-row background, and each further row, which grows the
  // background by half a row upwards, lifts the list by about as much.
  static constexpr float kListBaseY = (kRowHeight + kBgPad) / 2 - kListHeight / 2;

  MainuiGetGiftTip();
  ~MainuiGetGiftTip() override;

  Node* GetBg() const { return bg_.get(); }
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  NodeRef bg_;
  std::unique_ptr<ListView> list_;
};
