/*
 * Builds the gift reminder popup in code and fills it from MainuiData's shown list. Loading
 * creates the background and the list once; opening and flushing go through Redraw, which reads
 * the rows afresh and fits the background to their number. Each row is a GiftitemRender holding a
 * copy of its table row, and its click swaps the popup for the feature's window.
 */
#include "game/mainui/mainui_get_gift_tip.h"

#include <algorithm>

#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"

// ---- row ----

GiftitemRender::GiftitemRender() { SetContentSize(kSize); }

void GiftitemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto btn = XUI::CreateButton(0, 0, kSize.width, kSize.height, "", ResPath::GetMainui("get_gift_tip_btn"));
  // The row takes the touch: the button only shows.
  btn->setTouchEnabled(false);
  btn->setTitleFontSize(20);
  const C3b c = kShippedColor3B.COLOR_FFE4AD;
  btn->setTitleColor(Color3B{c.r, c.g, c.b});
  if (Label* t = btn->getTitleLabel()) t->enableOutline(Color4B{0, 0, 0, 255}, 1);
  btn_ = v->addChild(std::move(btn));
}

void GiftitemRender::OnFlush() {
  const GiftTipRemindCfg* row = data_.AsObject<GiftTipRemindCfg>();
  // A row without data clears the title, so a reused row does not keep its old name.
  if (auto* b = btn_.as<Button>()) b->setTitleText(row ? row->name : "");
}

void GiftitemRender::OnClick() {
  const GiftTipRemindCfg* found = data_.AsObject<GiftTipRemindCfg>();
  if (!found || !ViewManager::Instance) return;
  // The close may release this row; keep what the rest needs.
  const GiftTipRemindCfg row = *found;
  ViewManager::Instance->Close(ViewName::MainuiGetGiftTip);
  // The tab may be unknown; Open then gets no tab, while the flush below falls back to 0.
  const std::optional<int> tab = TabIndex::Find(row.TabIndex);
  ViewManager::Instance->Open(row.ViewName, tab);
  if (row.need_flush)
    ViewManager::Instance->FlushView(row.ViewName, tab.value_or(0), "select_index",
                                     ViewValue::Map({{"selectIndex", row.selectIndex}}));
}

// ---- popup ----

MainuiGetGiftTip::MainuiGetGiftTip() : XuiBaseView(ViewName::MainuiGetGiftTip) {
  is_any_click_close = true;
  is_async_load = false;
}

MainuiGetGiftTip::~MainuiGetGiftTip() { DeleteMe(); }

void MainuiGetGiftTip::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  Node* root = root_node.get();
  if (!root) return;
  auto bg = XUI::CreateImageViewScale9(0, 0, kWidth, kRowHeight + kBgPad, ResPath::GetMainui("get_gift_tip_bg"));
  bg->setAnchorPoint({0.5f, 0.5f});
  // Touches on the popup itself do not close it.
  bg->setTouchEnabled(true);
  bg_ = root->addChild(std::move(bg));
  // The list is centred on the root's x origin like the background. Its y starts at -112.5 - 139 =
  // -251.5, which puts its top at 26.5, the top of a one-row background 53 high.
  list_ = ListView::Create(-kWidth / 2, kListBaseY - kListHeight / 2, kWidth, kListHeight, ScrollDirection::Vertical,
                           [] { return std::make_unique<GiftitemRender>(); });
  list_->SetItemsInterval(kInterval);
  list_->SetMargin(kMargin);
  list_->AddTo(root, 1);
  Redraw();
}

void MainuiGetGiftTip::OpenCallBack() { Flush(); }

void MainuiGetGiftTip::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) { Redraw(); }

void MainuiGetGiftTip::ReleaseCallBack() {
  list_.reset();
  bg_.reset();
}

void MainuiGetGiftTip::Redraw() {
  // The list exists only between load and release, so a flush outside that time changes nothing.
  if (!list_) return;
  std::vector<ViewValue> rows;
  if (MainuiData::Instance)
    for (const GiftTipRemindCfg& r : MainuiData::Instance->GetGiftTip()) rows.push_back(ViewValue::Object(r));
  // The background covers up to six rows; a short list is shifted to stay inside it.
  const int n = std::min(static_cast<int>(rows.size()), kMaxShownRows);
  // With three rows the background is 3 * 48 + 5 = 149 high, and the list below moves up by 2 *
  // 44.8 / 2 = 44.8.
  if (Node* bg = bg_.get()) bg->setContentSize({kWidth, n * kRowHeight + kBgPad});
  if (ScrollView* v = list_->GetView()) v->setPositionY(kListBaseY - kListHeight / 2 + (n - 1) * kRowStep / 2);
  // All rows go in, also those beyond six: the cap limits only the background and the shift, and
  // the rest are reached by scrolling.
  list_->SetDataList(std::move(rows));
  list_->JumpToTop();
}
