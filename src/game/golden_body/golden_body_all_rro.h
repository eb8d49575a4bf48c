#pragma once
// GoldenBodyAllRro: the list of the attributes the worn golden-body pieces give at the current
// level (view name GoldenBodyAllRro), filled at the first load, at every later opening and at
// every flush.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class GoldenBodyAllRro : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "golden_body_ui_cfg";
  static constexpr float kRowSpace = 2;

  GoldenBodyAllRro();
  ~GoldenBodyAllRro() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillList();
  std::unique_ptr<ListView> list_;
};
