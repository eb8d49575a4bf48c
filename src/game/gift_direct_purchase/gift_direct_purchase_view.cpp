/*
 * Draws the purchase window from the model and turns taps into requests. LoadCallBack builds the
 * free cell, the row list and the tab strip, then ShowPage fills them for the chosen buy type.
 * ShowPage is the common path for tab changes, loading and flushes, so it sets the visibility of
 * the free gift's parts anew on each full run. Each row widget builds its children once and
 * refills them in its own OnFlush. Taps leave the model untouched; the picture changes when a
 * later flush reads new state.
 */
#include "game/gift_direct_purchase/gift_direct_purchase_view.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/d_small_cell.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui_child.h"

namespace {

constexpr float kBigCellScale = 0.8f;
// A small cell keeps its place at its full size in the list (its picture is scaled).
constexpr float kSmallCellSize = 80;
constexpr float kSmallCellSpace = 4;
constexpr float kRowSpace = 6;
constexpr float kTabSpace = 5;
constexpr int kRowZ = 10;

// Null once the controller is gone, so callers check the result before they use it.
GiftDirectPurchaseData* DirectModel() {
  return GiftDirectPurchaseCtrl::Instance ? GiftDirectPurchaseCtrl::Instance->data.get() : nullptr;
}

// Looks up a placeholder rectangle by name; the fallback keeps a widget placed when the layout has
// no such entry.
Rect RowPh(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it != ph.end() ? it->second : fallback;
}

std::string DirectText(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

// Rows without a price are reported once each.
void LogNoPrice(const GiftDirectPurchaseData::GiftRow& r) {
  // Rows are flushed again and again, so the set remembers each type and index pair already
  // reported. It is static and therefore outlives the window.
  static std::set<std::pair<int, int>> logged;
  if (logged.insert({r.nType, r.row.index}).second)
    ErrorLog("[GiftDirectPurchase] ", r.nType == GiftDirectPurchaseData::Daily ? "daily" : "weekly", " row ", r.row.index,
             " has no rmbCount: it cannot be bought");
}

}  // namespace

// ---- GiftDirectPurchaseRender ----

GiftDirectPurchaseRender::GiftDirectPurchaseRender() = default;
GiftDirectPurchaseRender::~GiftDirectPurchaseRender() = default;

void GiftDirectPurchaseRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  const Rect big = RowPh(ph_list, "ph_big_cell", Rect(65, 230, 80, 80));
  big_cell_ = std::make_unique<BaseCell>();
  big_cell_->SetIsShowTips(true);
  big_cell_->SetPosition(big.origin.x, big.origin.y);
  big_cell_->AddTo(view, kRowZ);
  // The scale goes on the cell's view, so the picture and what hangs under it shrink together.
  if (Layout* cell_view = big_cell_->GetView()) cell_view->setScale(kBigCellScale);

  const Rect small = RowPh(ph_list, "ph_small_list", Rect(10, 140, 190, 70));
  small_list_ = ListView::Create(small.origin.x, small.origin.y, small.size.width, small.size.height,
                                 ScrollDirection::Horizontal, [] { return std::make_unique<DSmallCell>(); });
  small_list_->SetItemsInterval(kSmallCellSpace);
  small_list_->AddTo(view, kRowZ);

  const Rect at = RowPh(ph_list, "ph_worth", Rect(105, 110, 0, 0));
  worth_ = std::make_unique<NumberBar>();
  worth_->SetRootPath(ResPath::GetUINumber("direct_gift_"));
  worth_->SetGravity(1);
  worth_->SetSpace(-2);
  worth_->SetFontSize(22);
  // The bar's node moves into the row's view, while worth_ keeps the bar itself because OnFlush
  // still sets its number.
  if (std::unique_ptr<Node> n = worth_->TakeView()) {
    n->setPosition(at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2);
    n->setLocalZOrder(kRowZ);
    view->addChild(std::move(n));
  }
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_buy"), [this] { OnClickBuy(); }, true);
}

void GiftDirectPurchaseRender::OnFlush() {
  const auto* r = data_.AsObject<GiftDirectPurchaseData::GiftRow>();
  GiftDirectPurchaseData* m = DirectModel();
  // CreateChild makes the three child widgets in one run, so a set big_cell_ also vouches for
  // small_list_ and worth_ below.
  if (!r || !m || !big_cell_) return;
  const AwardList awards = m->GetRowAwards(*r);
  const std::vector<CommonFunc::AwardData> cells = CommonFunc::ChangeDataListByParam(awards, true, true, true);
  // The first award goes to the big cell and the others to the small list. Clearing on an empty
  // list keeps an earlier award from staying in the cell.
  if (cells.empty()) big_cell_->ClearData();
  else big_cell_->SetData(cells.front());
  big_cell_->SetVisible(!cells.empty());

  std::vector<ViewValue> rest;
  for (size_t i = 1; i < cells.size(); ++i) rest.push_back(ViewValue::Object(cells[i]));
  // The small cells stand centred in their place.
  const Rect small = RowPh(ph_list, "ph_small_list", Rect(10, 140, 190, 70));
  // With the fallback place of 190, one cell uses 80 and starts at 10 + (190 - 80) / 2 = 65; three
  // use 3 * 80 + 2 * 4 = 248, are cut to 190 and start at 10. The empty case is split off because
  // size() - 1 is unsigned and would wrap around at zero. The width is taken before rest is moved
  // into the list.
  const float used = rest.empty() ? 0 : rest.size() * kSmallCellSize + (rest.size() - 1) * kSmallCellSpace;
  const float width = std::min(used, small.size.width);
  if (ScrollView* sv = small_list_->GetView()) {
    sv->setPosition(small.origin.x + (small.size.width - width) / 2, small.origin.y);
    sv->setContentSize(Size(width, small.size.height));
  }
  small_list_->SetDataList(std::move(rest));
  worth_->SetNumber(DirectGiftWorth(awards));

  auto* buy = XUI::Child<Button>(node_t_list, "btn_buy");
  if (r->row.rmbCount) {
    // The division by 100 serves the picture's name alone, so 600 loads rmb_6; OnClickBuy passes
    // the amount undivided.
    const std::string pic = ResPath::GetGiftDirect("rmb_" + std::to_string(*r->row.rmbCount / 100));
    if (buy) buy->loadTextures(pic, pic, pic);
  } else {
    LogNoPrice(*r);
  }
  if (auto* bg = XUI::Child<ImageView>(node_t_list, "img_row_bg"))
    bg->loadTexture(ResPath::GetGiftDirect("gift_" + std::to_string(r->nType) + "_" + std::to_string(r->row.index)));
  const bool bought = m->GetBuyInfo(r->nType, r->row.index) > 0;
  if (buy) {
    // A bought row and a row without a price both lose the button, but only the bought one gets
    // the img_get image below. Setting both states on every flush lets the widget switch back when
    // its data changes.
    buy->setVisible(!bought && r->row.rmbCount.has_value());
    XUI::SetButtonEnabled(buy, !bought && r->row.rmbCount.has_value());
  }
  if (Node* got = XUI::Child<Node>(node_t_list, "img_get")) got->setVisible(bought);
}

void GiftDirectPurchaseRender::OnClickBuy() {
  const auto* r = data_.AsObject<GiftDirectPurchaseData::GiftRow>();
  // A row without a price stops here, so the dereference below has a value.
  if (!r || !r->row.rmbCount) return;
  RequestRealMoneyPurchase(r->nType == GiftDirectPurchaseData::Daily ? RealMoneyCaller::DirectBuyGiftDay
                                                                     : RealMoneyCaller::DirectBuyGiftWeek,
                           *r->row.rmbCount);
}

// ---- FreeItem ----

void FreeItem::OnClick() {
  const GiftDirectPurchaseData* m = DirectModel();
  // Before the first message the free state reads 0, so a tap counts as a claim. Nothing is marked
  // as claimed here; that waits for the state message.
  if (m && m->GetBuyInfo(GiftDirectPurchaseData::Free, 0) > 0) {
    BaseCell::OnClick();
    return;
  }
  GiftDirectPurchaseCtrl::SendDirectBuyGiftStateReq();
}

// ---- GiftDirectPurchaseView ----

GiftDirectPurchaseView::GiftDirectPurchaseView() : XuiBaseView(ViewName::GiftDirectPurchase) {
  texture_path_list = {"res/xui/gift_direct_purchase.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

GiftDirectPurchaseView::~GiftDirectPurchaseView() { DeleteMe(); }

void GiftDirectPurchaseView::LoadCallBack(int, int) {
  Node* root = GetWidget("layout_gift_direct_purchase");
  if (!root) return;
  // Each part is built only while its pointer is null, so a repeated load does not add it twice.
  // ReleaseCallBack empties the pointers, and the next load builds afresh.
  if (!free_cell_) {
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    const Rect at = RowPh(ph_list, "ph_free_item", Rect(60, 330, 80, 80));
    free_cell_ = std::make_unique<FreeItem>();
    free_cell_->SetIsShowTips(true);
    free_cell_->SetPosition(at.origin.x, at.origin.y);
    free_cell_->AddTo(root, kRowZ);
    const std::vector<CommonFunc::AwardData> free = CommonFunc::ChangeDataListByParam(
        DirectModel() ? DirectModel()->GetFreeGift() : AwardList{}, true, true, true);
    // Just the first entry is shown. Without one the cell holds no data, and ShowPage then hides
    // it together with its background and effect.
    if (!free.empty()) free_cell_->SetData(free.front());
    // One layer above the cell, which would otherwise compete with the claimed mark for the same
    // depth.
    if (Node* mark = GetWidget("img_free_item")) mark->setLocalZOrder(kRowZ + 1);
  }
  if (!page_list_) {
    const Rect at = RowPh(ph_list, "ph_list", Rect(200, 80, 660, 380));
    const LayoutRecord* row_record = nullptr;
    for (const XuiLayoutRow& r : config_tab)
      if (r.config && (row_record = FindLayoutRecord(*r.config, "ph_gift_item"))) break;
    LayoutRecord item = row_record ? *row_record : LayoutRecord{};
    item.kind = "layout";
    // The record's position belongs to the window's layout, while the list places its rows itself.
    item.x = item.y = 0;
    page_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                  [item] {
                                    auto r = std::make_unique<GiftDirectPurchaseRender>();
                                    r->SetUiConfig(item);
                                    return r;
                                  });
    page_list_->SetItemsInterval(kRowSpace);
    page_list_->SetJumpDirection(ListView::Top);
    page_list_->AddTo(root, kRowZ);
  }
  if (!tabbar_) {
    const Rect at = RowPh(ph_list, "ph_tabbar", Rect(40, 490, 300, 50));
    const std::vector<std::string> names =
        Language::Instance ? Language::Instance->List("GiftDirectPurchase", "TabGoup") : std::vector<std::string>{};
    std::vector<std::string> bgs;
    std::vector<std::pair<std::string, std::string>> images;
    // Counting starts at 1 to match the picture names: two names give btn_m1 and btn_m2 pictures.
    // The background is btn_m1 for each tab.
    for (size_t i = 1; i <= names.size(); ++i) {
      bgs.push_back(ResPath::GetGiftDirect("btn_m1"));
      images.emplace_back(ResPath::GetGiftDirect("btn_m" + std::to_string(i) + "_normal"),
                          ResPath::GetGiftDirect("btn_m" + std::to_string(i) + "_select"));
    }
    tabbar_ = std::make_unique<Tabbar>();
    tabbar_->SetSpaceInterval(kTabSpace);
    // The tab number is passed on as the buy type, so tab 1 is Daily and tab 2 is Week; reordering
    // the tab names would break that match. The list and the free cell are built above, so
    // ShowPage finds them as soon as a tab reports.
    tabbar_->CreateWithPathList(root, at.origin.x, at.origin.y, [this](int tab) { ShowPage(tab); }, bgs, false, images, names);
    tabbar_->ChangeToIndex(1);
    // A second, non-owning pointer to the strip; ReleaseCallBack has to clear it along with the
    // owner.
    tabbar = tabbar_.get();
  }
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_desc"))) {
    RichTextUtil::ParseRichText(desc, DirectText({"GiftDirectPurchase", "Desc"}), kTextFont);
    XUI::RichTextSetCenter(desc);
  }
  // The arrows check page_list_ on each click, since the list exists only between load and
  // release.
  XUI::AddClickEventListener(GetWidget("img_left"), [this] { if (page_list_) page_list_->JumpToTop(); });
  XUI::AddClickEventListener(GetWidget("img_right"), [this] { if (page_list_) page_list_->JumpToBottom(); });
  ShowPage(cur_type_);
}

void GiftDirectPurchaseView::OnFlush(const XuiFlushParam&, int) { ShowPage(cur_type_); }

void GiftDirectPurchaseView::ShowPage(int type) {
  if (type != GiftDirectPurchaseData::Daily && type != GiftDirectPurchaseData::Week) return;
  // Stored before the model and list are checked, so a page chosen too early is still the one
  // drawn by the next flush.
  cur_type_ = type;
  GiftDirectPurchaseData* m = DirectModel();
  if (!m || !page_list_) return;
  std::vector<ViewValue> rows;
  for (const GiftDirectPurchaseData::GiftRow& r : m->GetDataByType(type)) rows.push_back(ViewValue::Object(r));
  page_list_->SetDataList(std::move(rows));

  const bool daily = type == GiftDirectPurchaseData::Daily;
  const bool claimed = m->GetBuyInfo(GiftDirectPurchaseData::Free, 0) > 0;
  // This asks the cell and not the table, so it reflects what LoadCallBack put in.
  const bool has_free = free_cell_ && free_cell_->HasData();
  if (free_cell_) {
    free_cell_->SetVisible(daily && has_free);
    // On the daily page an unclaimed gift has the glow and no mark, and a claimed one has the mark
    // and no glow. The weekly page hides the cell, its background, the effect and the mark.
    XUI::SetButtonEffect(free_cell_->GetView(), daily && has_free && !claimed);
  }
  if (Node* bg = GetWidget("img_bg")) bg->setVisible(daily && has_free);
  if (Node* eff = GetWidget("img_effect")) eff->setVisible(daily && has_free);
  if (Node* mark = GetWidget("img_free_item")) mark->setVisible(daily && has_free && claimed);
  if (auto* time = dynamic_cast<RichText*>(GetWidget("rich_time")))
    RichTextUtil::ParseRichText(time, DirectText({"GiftDirectPurchase", "Time", static_cast<int64_t>(type)}), kTextFont);
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
    title->loadTexture(ResPath::GetGiftDirect("title_" + std::to_string(type)));
  if (auto* desc = dynamic_cast<ImageView*>(GetWidget("img_desc")))
    desc->loadTexture(ResPath::GetGiftDirect("desc_" + std::to_string(type)));
}

void GiftDirectPurchaseView::ReleaseCallBack() {
  // Cleared before tabbar_ is reset, so the plain pointer does not outlive the strip it points to.
  tabbar = nullptr;
  free_cell_.reset();
  tabbar_.reset();
  page_list_.reset();
  // Back to Daily, in step with the first tab that LoadCallBack selects when it builds a new
  // strip.
  cur_type_ = GiftDirectPurchaseData::Daily;
}
