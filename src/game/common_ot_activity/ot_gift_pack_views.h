#pragma once
// The gift pack pages of the operation tabs, all bought for gold:
// - OTLiBaoView, the staged gift: one gift at a time, the next of the day's set; once the whole
//   set is bought a bought-out mark, the last gift still shown. A buy sends (0, 0).
// - OtTehuiGiftView, the special offers: a horizontal row of packs (OtGiftPackListRender), each
//   at the tier the player buys next with its awards, old and new price and purchases left. A
//   buy with purchases left sends (pack, 0); without, the empty-gift notice and nothing.
// - TeHuiGiftView, the merged-server packs: the same row (TeHuiGiftItemtRender), fed by the
//   merged-server model and bought through its request; it ignores its record. The merged-server
//   messages flush nothing here, so the page redraws on the model's purchase-list event too.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/server/server_rows.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/event_system.h"


class OTLiBaoView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~OTLiBaoView() override;

  static constexpr int kGridZ = 9999;
  static constexpr float kTimeFontSize = 18;
  void OnClickBuy();
  void Update() override;
  BaseGrid* GetGrid() const { return grid_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<BaseGrid> grid_;
};

// What a pack row draws, from either page: the pack's number (its images), the awards, the two
// prices, the purchases left; and where its buy goes.
struct OtPackRow {
  int32_t pack = 0;
  ::AwardList awards;
  int64_t originalYb = 0;
  int64_t yb = 0;
  int32_t left = 0;
  std::string viewname;  // the special offers' request
  int32_t act_type = 0;
  bool merged = false;  // bought through the merged-server request
};

class OtTehuiGiftView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~OtTehuiGiftView() override;

  static constexpr float kRowGap = 2;
  static constexpr int kListZ = 99;
  // The pack row's layout in ot_activity_ui_cfg (both pack pages).
  static constexpr int kRowLayout = 67;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;
  // The list over ph_gift_pack_list_1 with rows from `factory`; null (logged) without it.
  void MakeList(bool merged);

  std::unique_ptr<ListView> list_;
};

class TeHuiGiftView : public OtTehuiGiftView {
 public:
  using OtTehuiGiftView::OtTehuiGiftView;
  ~TeHuiGiftView() override;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  EventHandle change_handle_ = 0;
};

class OtGiftPackListRender : public BaseRender {
 public:
  static constexpr int kGridZ = 100;
  static constexpr float kFontSize = 18;
  ~OtGiftPackListRender() override;
  BaseGrid* GetGrid() const { return grid_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  virtual void OnClickBuy();
  // The row as it draws; null for nothing to draw.
  virtual const OtPackRow* Row() const;

 private:
  std::unique_ptr<BaseGrid> grid_;
};

// A merged-server pack: pack p at the stage after its purchases (the last once all are bought);
// nothing for a stage the pack table lacks. A buy counts the stages left again from the model.
class TeHuiGiftItemtRender : public OtGiftPackListRender {
 protected:
  void OnFlush() override;
  void OnClickBuy() override;
  const OtPackRow* Row() const override { return row_ ? &*row_ : nullptr; }

 private:
  std::optional<OtPackRow> row_;
};

// The merged-server pack p as its row shows it after `bought` purchases; none without the model,
// its library or that stage.
std::optional<OtPackRow> MergedPackRow(int32_t pack, int32_t bought);
