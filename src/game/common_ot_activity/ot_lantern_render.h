#pragma once
// OtLanternRender: the lantern draw of the operation activities' flower-lantern tab (page kind 53,
// on views 29 and 35). Joy value pays for draws at a fixed price; the page shows the joy value
// against the price of one draw (or ten, with the ten switch on), the three ways of earning joy,
// nine showcase awards and the draw button. One press asks the draw and its collect at once, with
// no turn and no result window of its own; too little joy value floats a hint and sends nothing.
// A record whose lantern list is empty draws nothing.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"

class BaseGrid;
struct OtLanternRecord;

class OtLanternRender : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~OtLanternRender() override;
  static constexpr float kFontSize = 18, kRulesFontSize = 16;
  static constexpr int kShowCells = 9, kShowColumns = 3, kShowZ = 100;

  bool m_bTen = false;
  void OnClickLantern();
  void OnClickFishTenTimes();
  BaseGrid* GetShowGrid() const { return show_.get(); }

 protected:
  void InitData() override { m_bTen = false; }
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  const OtLanternRecord* Lantern() const;
  // The price label: the joy value owned and the price of the chosen count.
  void ShowPrice();
  std::unique_ptr<BaseGrid> show_;
};
