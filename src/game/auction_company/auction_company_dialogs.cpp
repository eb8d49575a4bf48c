/*
 * Sets up the three dialogs' textures, layouts and closing behaviour, and takes in the record each
 * flush carries. The record travels under "all"; each OnFlush copies it into the dialog's own
 * data, and a flush without one leaves the earlier copy in place.
 */
#include "game/auction_company/auction_company_dialogs.h"

#include "game/common/common_struct.h"
#include "game/common/view_def.h"

namespace {

// The record a flush carried under "all", if any.
template <class T>
const T* FlushedRecord(const XuiFlushParam& param_t) {
  auto it = param_t.find("all");
  return it == param_t.end() ? nullptr : it->second["record"].AsObject<T>();
}

}  // namespace

AuctionCompanyBuyView::AuctionCompanyBuyView() : XuiBaseView(ViewName::AuctionCompanyBuyView) {
  texture_path_list = {"res/xui/auction_company.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"auction_company_ui_cfg", 8, {0}}};
}
// Runs here, not in the base destructor, so that a virtual hook reached from it still resolves to
// this class.
AuctionCompanyBuyView::~AuctionCompanyBuyView() { DeleteMe(); }

void AuctionCompanyBuyView::OnFlush(const XuiFlushParam& param_t, int) {
  if (const ConsignItem* rec = FlushedRecord<ConsignItem>(param_t)) data = *rec;
}

FocusTipsView::FocusTipsView() : XuiBaseView(ViewName::FocusTipsView) {
  texture_path_list = {"res/xui/auction_company.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"auction_company_ui_cfg", 6, {0}}};
}
FocusTipsView::~FocusTipsView() { DeleteMe(); }

void FocusTipsView::OnFlush(const XuiFlushParam& param_t, int) {
  if (const ConsignItem* rec = FlushedRecord<ConsignItem>(param_t)) data = *rec;
}

PutawayView::PutawayView() : XuiBaseView(ViewName::PutawayView) {
  texture_path_list = {"res/xui/auction_company.png"};
  config_tab = {{"auction_company_ui_cfg", 7, {0}}};
  // Unlike the other two, this window is given an explicit depth and is not made modal here.
  SetZOrder(COMMON_CONSTS::PANEL_MAX_ZORDER);
}
PutawayView::~PutawayView() { DeleteMe(); }

void PutawayView::OnFlush(const XuiFlushParam& param_t, int) {
  if (const PutawayParam* rec = FlushedRecord<PutawayParam>(param_t)) data = *rec;
}
