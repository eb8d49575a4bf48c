/*
 * Draws a grid of goods and sends a purchase request when a row's buy button is clicked. InitView
 * builds the grid and OnFlush feeds it the record's goods; each row then reads its good back from
 * data_, both to draw itself and to answer a click. The record must outlive the drawing, since a
 * good only points at its config row. DailyShopCondText turns a good's condition into a line of
 * text, which the row right-aligns after parsing. Nothing here changes the stock or the gold: a
 * purchase shows only once a new record is flushed.
 */
#include "game/common_ot_activity/ot_shop_everyday_view.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "config/server/backstage_act_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/mounts/mounts_data.h"
#include "game/open_service_dis_count/open_service_dis_count_data.h"
#include "game/wing_new/wing_new_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// The discount value that means full price. A good without a discount gets it too, so both cases
// hide the badge.
constexpr int32_t kShopNoDiscount = 10;

// Lays the rich text out and moves each line to the right edge of its width.
void ShopRightAlign(RichText* rich) {
  // The pieces have no final positions until the text is formatted, so this must come before they
  // are measured.
  rich->formatText();
  const float width = rich->getContentSize().width;
  // Pieces are grouped by their y position; each group keeps its furthest right edge and its
  // nodes. With a width of 200 and a furthest edge at 150, the whole line moves by 50, which keeps
  // the gaps between its pieces.
  std::map<float, std::pair<float, std::vector<Node*>>> lines;
  for (const auto& c : rich->getChildren()) {
    auto& line = lines[c->getPositionY()];
    line.first = std::max(line.first, c->getPositionX() + c->getContentSize().width * c->getScaleX());
    line.second.push_back(c.get());
  }
  for (auto& [y, line] : lines) {
    const float shift = width - line.first;
    // A line that already fills or overruns the width stays put; a negative shift would push it
    // out on the left.
    if (shift <= 0) continue;
    for (Node* n : line.second) n->setPositionX(n->getPositionX() + shift);
  }
}

// Tips are numbered from 1 while the list starts at 0, so k = 1 reads element 0. A number outside
// the list gives an empty string instead of reading past its end.
std::string ShopNeedTip(int k) {
  if (!Language::Instance) return "";
  const std::vector<std::string> tips = Language::Instance->List("Discount", "needtip");
  return k >= 1 && static_cast<size_t>(k) <= tips.size() ? tips[static_cast<size_t>(k) - 1] : "";
}

}  // namespace

std::string DailyShopCondText(const DailyShopCond& cond) {
  const OpenServerAloneDiscountTable* t = OpenServerAloneDiscountCfg.get();
  if (!t) return "";
  const DiscountCondTypes& c = t->condType;
  // The codes to compare with come from a table loaded at run time, so they cannot be case labels.
  // The tests run in order and the first match wins.
  const int32_t code = cond.codeIdx;
  const int64_t v = cond.needVal;
  auto fill = [](const std::string& tmpl, auto... args) { return FormatText(tmpl, args...); };
  // needVal packs two numbers in base 10000: 30080 fills the tip with 3 and 80.
  if (code == c.actorLevel) return fill(ShopNeedTip(1), v / 10000, v % 10000);
  if (code == c.wingLevel) {
    const WingNewData::JieAndStar js = WingNewData::GetJieAndStar(static_cast<int>(v));
    return fill(ShopNeedTip(2), js.jie, js.star);
  }
  if (code == c.strengLevel) return fill(ShopNeedTip(3), v);
  if (code == c.rideLevel) {
    // The stage first: it leaves the stage's star count behind for the star.
    const int stage = MountsData::Instance ? MountsData::Instance->GetRideLevel(v) : 0;
    const int star = MountsData::Instance ? MountsData::Instance->GetRideStar(v) : 0;
    return fill(ShopNeedTip(4), stage, star);
  }
  // Both codes split the value the same way and differ only in the tip, 5 or 6.
  if (code == c.tianshuLevel || code == c.huanyinLevel) {
    const OpenServiceDisCountData::StageAndStar ss = OpenServiceDisCountData::GetComposeStarAndAdvance(v);
    return fill(ShopNeedTip(code == c.tianshuLevel ? 5 : 6), ss.stage, ss.star);
  }
  if (code == c.diamondLevel) return fill(ShopNeedTip(7), v);
  return "";
}

// ---------------------------------------------------------------------------- ShopEverydayView

ShopEverydayView::~ShopEverydayView() = default;

void ShopEverydayView::OnClickCharge() { CommonFunc::OpenQuickCharge(); }

void ShopEverydayView::InitView() {
  // Attached before the placeholder check, so a page without the gift list still gets its charge
  // button.
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_charge"), [] { OnClickCharge(); }, true);
  auto ph = ph_list.find("ph_gift_list");
  // Leaves grid_ null, which OnFlush tests before it draws.
  if (ph == ph_list.end() || !GetView()) {
    ErrorLog("operation page ", GetUiConfigName(), ": no ph_gift_list");
    return;
  }
  const LayoutRecord* row = ot_page_parts::RowLayout(kRowLayout);
  // A missing row layout is only logged; the grid is still created, with a null layout.
  if (!row) ErrorLog("operation page ", GetUiConfigName(), ": no row layout ", kRowLayout);
  const Rect r = ph->second;
  grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kColumns,
                             [] { return std::make_unique<OTShopGiftItem>(); }, row);
  // Rows stand the row layout's height plus the gap apart.
  grid_->SetItemsInterval(kRowGap);
  // Replacing the data leaves the scroll position alone, so the one jump to the top has to be made
  // by hand in OnFlush.
  grid_->SetJumpDirection(ListView::Keep);
  grid_->AddTo(GetView(), kGridZ);
}

void ShopEverydayView::OnFlush() {
  const auto* r = Record<OtDailyShopRecord>();
  // Returning here leaves scrolled_to_top_ unset, so a redraw that comes before the record does
  // not use up the jump.
  if (!r || !grid_) return;
  std::vector<ViewValue> rows;
  for (const OtShopItem& item : r->shopItemAry) rows.push_back(ViewValue::Object(item));
  grid_->SetDataList(std::move(rows));
  // The jump follows SetDataList so that it acts on the new rows.
  if (!scrolled_to_top_) {
    scrolled_to_top_ = true;
    grid_->JumpToTop();
  }
}

void ShopEverydayView::ReleaseCallBack() {
  grid_.reset();
  // A page that is built again starts from the top once more.
  scrolled_to_top_ = false;
}

// ------------------------------------------------------------------------------ OTShopGiftItem

OTShopGiftItem::~OTShopGiftItem() = default;

void OTShopGiftItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* root = GetView();
  if (!root) return;
  if (auto ph = ph_list.find("ph_cell"); ph != ph_list.end()) {
    cell_ = std::make_unique<BaseCell>();
    cell_->SetCellBg(ResPath::GetCommon("img9_114"));
    // Centres the cell in its placeholder: one 20 wider than the cell moves it 10 to the right.
    cell_->SetPosition(ph->second.origin.x + (ph->second.size.width - BaseCell::kSize) / 2,
                       ph->second.origin.y + (ph->second.size.height - BaseCell::kSize) / 2);
    cell_->AddTo(root, kCellZ);
  }
  // The discount badge sits on the cell's corner, over it.
  if (Node* badge = ot_page_parts::NodeOf(*this, "img_jiaobiao")) badge->setLocalZOrder(kCellZ + 1);
  if (Node* buy = ot_page_parts::NodeOf(*this, "btn_buy")) {
    buy->setScale(kBuyScale);
    XUI::AddClickEventListener(buy, [this] { OnClickBuy(); }, false);
  }
}

void OTShopGiftItem::OnFlush() {
  const OtShopItem* item = data_.AsObject<OtShopItem>();
  if (!item || !item->cfg) return;
  const DailyShopRow& row = *item->cfg;
  const std::vector<ViewValue> items = ot_page_parts::AwardValues(row.item);
  if (cell_) {
    // Only the first award is drawn. Clearing on an empty list keeps a reused row from showing the
    // previous good's item.
    if (items.empty()) cell_->ClearData();
    else cell_->SetData(items.front());
  }
  // The name and its colour follow the item in the cell, so this has to run after the cell is
  // filled. Without a cell or an item the id is not positive and the name is blank and white.
  const int item_id = cell_ ? cell_->GetCellItem().item_id : 0;
  if (auto* name = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "label_name"))) {
    ItemData* data = ItemData::Instance;
    name->setString(item_id > 0 && data ? data->GetItemName(item_id) : "");
    const C3b c = item_id > 0 && data ? data->GetItemColor(item_id) : C3b{255, 255, 255};
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  if (auto* old_price = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "label_yj")))
    old_price->setString(std::to_string(row.oldPrice));
  if (auto* new_price = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "label_xj")))
    new_price->setString(std::to_string(item->needYb));

  const int32_t discount = row.discount.value_or(kShopNoDiscount);
  if (auto* badge = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_jiaobiao"))) {
    // At 10 the badge is hidden and no texture is loaded; at 7 it is shown with the image
    // "jiaobiao_7".
    badge->setVisible(discount != kShopNoDiscount);
    if (discount < kShopNoDiscount) badge->loadTexture(ResPath::GetCommon("jiaobiao_" + std::to_string(discount)));
  }

  // One test drives the count's colour, the buy button and img_blank, so the button and img_blank
  // are never shown together.
  const bool left = item->syNum > 0;
  if (RichText* count = ot_page_parts::Rich(*this, "rich_xg")) {
    const std::string text =
        Language::Instance ? Language::Instance->Format("Discount", "sysl", left ? "00ff06" : "ff0000", item->syNum) : "";
    RichTextUtil::ParseRichText(count, text, kFontSize);
  }
  auto* buy = dynamic_cast<Button*>(ot_page_parts::NodeOf(*this, "btn_buy"));
  if (buy) {
    buy->setVisible(left);
    const bool free = item->needYb <= 0;
    buy->loadTextures(free ? ResPath::GetCommon("btn_mf") : ResPath::GetOTActivity("qg"));
    const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
    // The effect marks a good the player can pay for now, and nothing more. At a price of 50 with
    // 30 gold the button loses its effect but can still be clicked.
    XUI::SetButtonEffect(buy, free || item->needYb <= gold);
  }
  if (Node* blank = ot_page_parts::NodeOf(*this, "img_blank")) blank->setVisible(!left);

  if (RichText* cond = ot_page_parts::Rich(*this, "rich_cond_desc")) {
    const std::string text = row.condCfg ? DailyShopCondText(*row.condCfg) : "";
    const C3b c = COLOR3B.COLOR_FFF5E1;
    RichTextUtil::ParseRichText(cond, text, kFontSize, Color3B{c.r, c.g, c.b});
    // Must follow each parse, because it moves the pieces that the parse has just produced.
    ShopRightAlign(cond);
  }
}

void OTShopGiftItem::OnClickBuy() {
  // The good is read at the click, not captured when the listener is attached, so a row given new
  // data buys what it shows now.
  const OtShopItem* item = data_.AsObject<OtShopItem>();
  if (!item || !item->cfg) return;
  if (CommonOTActivityCtrl::Instance)
    CommonOTActivityCtrl::Instance->SendActivityProtocol(item->viewname, item->act_type, item->cfg->index, 0);
}
