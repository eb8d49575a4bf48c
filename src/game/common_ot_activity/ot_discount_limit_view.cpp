/*
 * Runs a shop page and its goods rows from an OtDiscountRecord. OnFlush wraps each OtDiscountItem
 * as an object value for the grid, and the row render reads it back both when it draws and when
 * its buy button is clicked. Tick is called by the timer and at the end of OnFlush, and the two
 * share auto_refresh_ to limit the automatic requests. Clicks and the countdown only send requests
 * through CommonOTActivityCtrl; nothing here edits the record, so the goods, cost and counts
 * change when a record is next flushed.
 */
#include "game/common_ot_activity/ot_discount_limit_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/person_record_tip.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

Color3B DiscountRgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

std::string DiscountMergeText(const char* key) { return Language::Instance ? Language::Instance->Text("MergeServer", key) : ""; }

// An item record of a good's item for a cell: {type, id, count, bind}.
ViewValue DiscountGoodsValue(const AwardEntry& a) {
  // An award without a bind value is passed on as bind 0.
  return ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}});
}

// Falls back to 0 while there is no role data; the result picks which of a good's items is shown.
int32_t DiscountPlayerJob() { return RoleData::Instance ? static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0; }

// The good's cell: after each draw it names its item under it.
class DiscountGoodsCell : public BaseCell {
 public:
  // Set by the row render, which owns the cell; it may be empty, so it is tested before the call.
  std::function<void()> after_draw;

 protected:
  void FlushCallBack() override {
    if (after_draw) after_draw();
  }
};

}  // namespace

// ----------------------------------------------------------------------------- OtDiscountLimit

OtDiscountLimit::~OtDiscountLimit() = default;

RichText* OtDiscountLimit::GetPreviewLink() const { return link_.as<RichText>(); }

// The price quoted in the confirmation; 0 when the page has no record yet.
int64_t OtDiscountLimit::NeedYb() const {
  const auto* r = Record<OtDiscountRecord>();
  return r ? r->needYB : 0;
}

// Called from InitView and again from each OnFlush, so a page whose view or placeholder was not
// there at first gets its grid on a later redraw. Once the grid exists the call does nothing.
void OtDiscountLimit::MakeGrid() {
  if (grid_) return;
  auto ph = ph_list.find("ph_limit_shop_list");
  if (ph == ph_list.end() || !GetView()) {
    // The flag keeps the repeated attempts from logging the same line on every redraw.
    if (!warned_no_grid_) ErrorLog("operation page ", GetUiConfigName(), ": no ph_limit_shop_list");
    warned_no_grid_ = true;
    return;
  }
  const LayoutRecord* row = ot_page_parts::RowLayout(kRowLayout);
  // Only logged: the grid is still made, with a null row layout.
  if (!row) ErrorLog("operation page ", GetUiConfigName(), ": no row layout ", kRowLayout);
  const Rect r = ph->second;
  grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kColumns,
                             [] { return std::make_unique<OtDiscountLimitRender>(); }, row);
  grid_->AddTo(GetView(), kGridZ);
}

void OtDiscountLimit::InitView() {
  MakeGrid();
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_refresh_limitshop"), [this] { OnClickRefresh(); }, true);
  if (Layout* root = GetView()) {
    auto link = RichTextUtil::CreateLinkText(DiscountMergeText("teHuiShopHint"), kLinkFontSize, DiscountRgb(COLOR3B.COLOR_1CF21C),
                                             [this] { OnClickPreview(); });
    link->setAnchorPoint(Vec2(0, 1));
    link->setPosition(kLinkX, kLinkY);
    link_ = root->addChild(std::move(link), kLinkZ);
  }
  // The timer's callback holds a raw pointer to the page, so it also carries this weak token and
  // tests it before touching any member.
  std::weak_ptr<const char> life = Life();
  timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest(
      [this, life] {
        if (!life.expired()) Tick();
      },
      1));
  auto_refresh_ = true;
}

void OtDiscountLimit::OnFlush() {
  MakeGrid();
  const auto* r = Record<OtDiscountRecord>();
  if (!r) return;
  if (grid_) {
    std::vector<ViewValue> rows;
    // The row render asks for exactly this type with AsObject<OtDiscountItem>, so the two must
    // change together.
    for (const OtDiscountItem& item : r->showItem) rows.push_back(ViewValue::Object(item));
    grid_->SetDataList(std::move(rows));
  }
  if (RichText* cost = ot_page_parts::Rich(*this, "rich_limit_shop_cost")) {
    const std::string text = Language::Instance ? Language::Instance->Format("OperateActivity", "refresh_cost", r->needYB) : "";
    RichTextUtil::ParseRichText(cost, text, kCostFontSize, DiscountRgb(COLOR3B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(cost);
  }
  // Armed before the call to Tick, so a record whose refresh time has already come sends its
  // request in this same redraw instead of a second later.
  auto_refresh_ = true;
  Tick();  // the countdown shows at once, not only from the timer's next second
}

void OtDiscountLimit::Tick() {
  RichText* line = ot_page_parts::Rich(*this, "rich_refresh_limit_shop");
  // Without a record there is no time to count to, so a tick before the first record neither draws
  // nor sends a request.
  if (!record() || !line) return;
  const auto* e = Entry<OtIndexedBuyEntry>();
  // Whole seconds to the refresh (the message times turned into seconds).
  const double at = TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(e ? e->time.value_or(0) : 0));
  // Rounding up keeps the countdown from showing 0 early: 2.3 seconds left reads 3 and 0.2 reads
  // 1. At -0.4 the result is 0, which counts as due.
  int64_t left = static_cast<int64_t>(std::ceil(at - TimeCtrl::GetTimeStampByMiniTime(TimeCtrl::GetServerMiniTime())));
  if (left <= 0) {
    left = 0;
    if (auto_refresh_) {
      // Cleared before the request goes out, so the following ticks at 0 send nothing more until
      // OnFlush arms it again.
      auto_refresh_ = false;
      if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 3, 0);
    }
  }
  const std::string text =
      Language::Instance ? Language::Instance->Format("MergeServer", "nextFreshTime", TimeUtil::FormatSecond2HMS(left)) : "";
  RichTextUtil::ParseRichText(line, text, kTimeFontSize, DiscountRgb(COLOR3B.COLOR_FFF7D8));
}

void OtDiscountLimit::OnClickRefresh() {
  // The tick box's answer is read from the kept alert. Before the first click, and after
  // ReleaseCallBack has dropped the alert, there is none, so the next click asks first.
  if (alert_ && alert_->GetIsNolongerTips()) {
    // The player asked not to be asked again: the refresh goes at once.
    if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 1, 0);
    return;
  }
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetShowCheckBox(true, Language::Instance ? Language::Instance->Text("OTActivity", "NoLongerTips") : "");
  }
  // Set on every click, not just when the alert is made, because the cost comes from the current
  // record and may differ from the last time.
  alert_->SetLableString(Language::Instance ? Language::Instance->Format("OTActivity", "limitRefreshTip", NeedYb()) : "");
  // Copies of the view name and activity let the confirm callback work without a pointer to the
  // page.
  const std::string view = viewname;
  const int32_t act = act_type;
  alert_->SetOkFunc([view, act] {
    if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(view, act, 1, 0);
  });
  if (!alert_->IsOpen()) alert_->Open();
}

void OtDiscountLimit::OnClickPreview() {
  const auto* r = Record<OtDiscountRecord>();
  if (!r || !PersonRecordTip::Instance) return;
  const int32_t job = DiscountPlayerJob();
  std::vector<ViewValue> goods;
  // Rows with no config are left out. A good with no item for the player's profession stays in the
  // list with its prices and an empty item value.
  for (const DiscountGoodsRow* row : r->previewItem) {
    if (!row) continue;
    const AwardEntry* item = DiscountGoodsItem(*row, job);
    goods.push_back(ViewValue::Map({{"index", row->index},
                                    {"oldPrice", row->oldPrice},
                                    {"price", row->price},
                                    {"type", row->type},
                                    {"item", item ? DiscountGoodsValue(*item) : ViewValue()}}));
  }
  PersonRecordTip::Instance->SetContent("", std::move(goods), "", PersonRecordTip::kModeGoods);
}

void OtDiscountLimit::ReleaseCallBack() {
  grid_.reset();
  timer_.Reset();
  // Closed first, since the reset on the next line destroys the alert and an open one must not be
  // left behind.
  if (alert_) alert_->Close();
  alert_.reset();
}

// ----------------------------------------------------------------------- OtDiscountLimitRender

OtDiscountLimitRender::~OtDiscountLimitRender() = default;

void OtDiscountLimitRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* root = GetView();
  if (!root) return;
  // Without the placeholder the row has no cell, but its prices, count and buy button still work;
  // OnFlush tests cell_ for this.
  if (auto ph = ph_list.find("ph_limit_shop_item"); ph != ph_list.end()) {
    auto cell = std::make_unique<DiscountGoodsCell>();
    // Runs whenever the cell is flushed, so the name follows the item the cell holds at that time.
    // The cell is tested because this callback is set before cell_ takes ownership below.
    cell->after_draw = [this] {
      auto* name = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_item_name"));
      const int item_id = cell_ ? cell_->GetCellItem().item_id : 0;
      const ItemConfigRecord* cfg = item_id > 0 && ItemData::Instance ? ItemData::Instance->GetItemConfig(item_id) : nullptr;
      if (!name || !cfg) return;
      name->setString(cfg->name);
      const C3b c = Str2C3b(cfg->color);
      name->setTextColor(Color4B{c.r, c.g, c.b, 255});
    };
    // Centres the cell in the placeholder: a placeholder 20 wider than the cell leaves 10 on each
    // side.
    cell->SetPosition(ph->second.origin.x + (ph->second.size.width - BaseCell::kSize) / 2,
                      ph->second.origin.y + (ph->second.size.height - BaseCell::kSize) / 2);
    cell->AddTo(root, kCellZ);
    cell_ = std::move(cell);
  }
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_limit_buy"), [this] { OnClickBuy(); }, true);
  for (const char* name : {"img_new_price", "img_old_price"})
    if (Node* n = ot_page_parts::NodeOf(*this, name)) n->setScale(kPriceScale);
}

// Draws one good from the item given to the grid. With no item or no config for it, the row is
// left as it was.
void OtDiscountLimitRender::OnFlush() {
  const OtDiscountItem* item = data_.AsObject<OtDiscountItem>();
  if (!item || !item->cfg) return;
  const DiscountGoodsRow& row = *item->cfg;
  if (cell_) {
    // A good may have no item for this profession; clearing the cell then keeps it from showing an
    // item set by an earlier draw.
    const AwardEntry* goods = DiscountGoodsItem(row, DiscountPlayerJob());
    if (goods) cell_->SetData(DiscountGoodsValue(*goods));
    else cell_->ClearData();
  }
  if (RichText* old_price = ot_page_parts::Rich(*this, "rich_old_price")) {
    // An old price of -1 is a marker, not an amount: it shows the NotSell text in the price's
    // place, while 500 shows as "500".
    const std::string shown = row.oldPrice == -1
                                  ? (Language::Instance ? Language::Instance->Text("OperateActivity", "NotSell") : "")
                                  : std::to_string(row.oldPrice);
    RichTextUtil::ParseRichText(old_price, Language::Instance ? Language::Instance->Format("MergeServer", "OldPrice", shown) : "",
                                kFontSize);
  }
  if (RichText* new_price = ot_page_parts::Rich(*this, "rich_new_price"))
    RichTextUtil::ParseRichText(new_price, Language::Instance ? Language::Instance->Format("MergeServer", "NewPrice", row.price) : "",
                                kFontSize);
  // Every good on sale has a count left (the record's purchases of it).
  Node* btn = ot_page_parts::NodeOf(*this, "btn_limit_buy");
  if (RichText* left = ot_page_parts::Rich(*this, "rich_left_count")) {
    left->setVisible(true);
    // With 3 left the text is levelCount filled with 3; at 0 or below it is the fixed levelCount0
    // text, the same bound that greys the button.
    const std::string text = !Language::Instance ? ""
                             : item->hasNum > 0 ? Language::Instance->Format("MergeServer", "levelCount", item->hasNum)
                                                : Language::Instance->Text("MergeServer", "levelCount0");
    RichTextUtil::ParseRichText(left, text, kFontSize, DiscountRgb(COLOR3B.COLOR_FFF7D8));
    XUI::RichTextSetCenter(left);
  }
  if (btn) btn->setGray(item->hasNum <= 0);
}

// The view name and activity come from the item itself, as the row has no page to ask. The good is
// named by its config index, not by its position in the grid, which changes with the selection.
void OtDiscountLimitRender::OnClickBuy() {
  const OtDiscountItem* item = data_.AsObject<OtDiscountItem>();
  if (!item || !item->cfg) return;
  // Sold out too: the server refuses it.
  if (CommonOTActivityCtrl::Instance)
    CommonOTActivityCtrl::Instance->SendActivityProtocol(item->viewname, item->act_type, 2, item->cfg->index);
}
