/*
 * Sets up a modal window from one layout and writes the purchase state of the first gift tab into
 * its label whenever the index callback runs.
 */
#include "game/primordial_gift/primordial_gift_view.h"

#include "game/common/view_def.h"
#include "game/primordial_gift/primordial_gift_data.h"
#include "platform/scene/label.h"

PrimordialGiftView::PrimordialGiftView() : XuiBaseView(ViewName::PrimordialGiftView) {
  is_modal = true;
  config_tab = {{kLayout, 1, {0}}};
}

PrimordialGiftView::~PrimordialGiftView() { DeleteMe(); }

void PrimordialGiftView::ShowIndexCallBack(int) {
  // Only state 1 reads as bought; other states, or no PrimordialGiftData, show the not-bought
  // text.
  const bool bought = PrimordialGiftData::Instance &&
                      PrimordialGiftData::Instance->GetBuyDataByIndex(TabIndex::primordial_gift_mabi) == 1;
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_state"))) l->setString(bought ? "已购买" : "未购买");
}
