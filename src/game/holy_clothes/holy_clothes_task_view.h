#pragma once
// HolyClothesTaskView: the soul gear's exchange tasks (view name HolyClothesTask), a list of the
// tasks in HolyClothesTaskData's order, recounted and re-sorted at every load and flush. Not
// modal; a tap beside it closes it; opening and closing play the common sound.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class HolyClothesTaskView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "mind_task_ui_cfg";
  static constexpr float kTaskSpace = 5;

  HolyClothesTaskView();
  ~HolyClothesTaskView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  std::unique_ptr<ListView> list_;
};
