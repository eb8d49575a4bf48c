#pragma once
// ForeShowView: the level-band banner for roles up to level 80. It shows the band the role's
// level is in; when the role leaves a band, that band's sign flies to the band's place on the
// screen while the next band's banner slides in. Past level 80 it closes itself. Its opener
// hands it the bands; it listens to the role's level only while open.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "platform/scene/geometry.h"

struct ForeShowBand {
  int min_level = 0;
  int max_level = 0;
  Vec2 pos;  // where the band's sign flies when the role leaves the band
};

class ForeShowView : public XuiBaseView {
 public:
  static constexpr int kMaxLevel = 80;
  ForeShowView();
  ~ForeShowView() override;

  void SetBands(std::vector<ForeShowBand> bands) { bands_ = std::move(bands); }
  Node* GetBanner() const { return banner_.get(); }
  Node* GetFlySign() const { return fly_sign_.get(); }
  // The band images shown now (the sign's path); "" before any.
  const std::string& GetShownSign() const { return shown_sign_; }
  int GetSignState() const { return sign_state_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ShowBand(int64_t level);
  void FlyBand(int64_t level);
  void LoadBandImages(int band);
  int64_t Level() const;

  std::vector<ForeShowBand> bands_;
  NodeRef banner_, fly_sign_, band_sign_, band_name_, band_desc_;
  std::string shown_sign_;
  int sign_state_ = 0;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
};
