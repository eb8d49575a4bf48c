#pragma once
// CampFlagView: the camp flag battle's top bar, one item per flag (CampTopItemRender) with the
// two capture shares, who holds it and a button that walks to it. Opening it opens the left
// panel and has the HUD re-decide its task tracker; closing it closes the left panel and has the
// HUD decide again. Touches on it pass through to the scene.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;
class LoadingBar;

class CampTopItemRender : public BaseRender {
 public:
  Node* GetWidget(const char* name) const;
  void OnClickGoto();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef my_bar_, enemy_bar_, belong_, goto_;
};

class CampFlagView : public XuiBaseView {
 public:
  static constexpr float kItemGap = 20;

  CampFlagView();
  ~CampFlagView() override;

  ListView* GetFlagList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Fill();

  std::unique_ptr<ListView> list_;
};
