#pragma once
// FuncOpenPreviewListView: every feature of the preview with its unlock level and its reward,
// claimable ones first. A row's reward cell shows the item tip while the feature is not reached
// and claims the reward once it is; the row changes only when the server's next state arrives.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

// The reward cell of a row: the item tip for a feature not yet reached, the claim otherwise.
class OpenPreviewItem : public BaseCell {
 public:
  void SetRow(int index, int flag) {
    index_ = index;
    flag_ = flag;
    SetIsShowTips(index_ == 0 || flag_ == 0);
  }

 protected:
  void OnClick() override;

 private:
  int index_ = 0;
  int flag_ = 0;
};

// One row: reward cell, the feature's HUD icon, its name and the flag's description, the red
// dot (claimable) and the claimed stamp.
class PreViewRender : public BaseRender {
 public:
  static constexpr float kWidth = 520;
  static constexpr float kHeight = 100;
  PreViewRender();
  OpenPreviewItem* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<OpenPreviewItem> cell_;
};

class FuncOpenPreviewListView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "func_open_ui_cfg";
  FuncOpenPreviewListView();
  ~FuncOpenPreviewListView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void Fill();
  std::unique_ptr<ListView> list_;
};
