/*
 * Draws the carnival gift pages and the boss first-kill list from the shared CommonOTActivityData
 * model. The gift page's InitView makes the parts that keep their shape, and OnFlush fills in
 * price, awards and button state; subclasses steer both through HasPriceDigits, HasSecondNumber
 * and RowOfCells. The first-kill page turns the model's rows into list items, which draw
 * themselves from data_. Clicks change nothing locally: they send a request through
 * CommonOTActivityCtrl or open a view, and a later flush shows the outcome.
 */
#include "game/common_ot_activity/ot_cel_gift_pages.h"

#include <map>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// A number of the carnival's digits ("ot_act_num_" of the ui numbers) on a placeholder, moved by
// (dx, dy) from its place.
std::unique_ptr<NumberBar> CelDigitsOn(CommonOTActivityBaseRender& page, const char* ph, float dx, float dy, float spacing) {
  auto it = page.ph_list.find(ph);
  Layout* root = page.GetView();
  if (it == page.ph_list.end() || !root) return nullptr;
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(ResPath::GetFUINumberRoot() + "ot_act_num_");
  bar->SetSpace(spacing);
  // The node moves into the page's layout, while the returned bar stays the handle for setting the
  // number.
  if (auto v = bar->TakeView()) {
    v->setPosition(it->second.origin.x + dx, it->second.origin.y + dy);
    root->addChild(std::move(v), OtCelGiftPage::kNumberZ);
  }
  return bar;
}

}  // namespace

// ------------------------------------------------------------------------------- OtCelGiftPage

OtCelGiftPage::~OtCelGiftPage() = default;

void OtCelGiftPage::InitView() {
  if (auto* caption = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_lm")))
    caption->loadTexture(ResPath::GetOTActivity("txt_buy_imm"));
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_buy"), [this] { OnClickReceive(); }, true);
  if (HasPriceDigits()) price_ = CelDigitsOn(*this, "ph_zsNumber", 0, -20, kPriceSpacing);
  if (HasSecondNumber()) {
    second_ = CelDigitsOn(*this, "ph_btNumber", -10, -20, kSecondSpacing);
    // Set once here, as OnFlush leaves this number alone.
    if (second_) second_->SetNumber(OTTeJieGift::kSecondValue);
  }
  // A row page waits for OnFlush, which knows the award count; the fixed grid ignores the
  // argument.
  if (!RowOfCells()) MakeGrid(6);
}

void OtCelGiftPage::MakeGrid(size_t cells) {
  auto it = ph_list.find("ph_list");
  Layout* root = GetView();
  if (it == ph_list.end() || !root) return;
  const Rect r = it->second;
  BaseGrid::CellsParam p;
  // Cells count from 1 to match the keys OnFlush builds.
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<ActCell>(); };
  float width = r.size.width, x = r.origin.x;
  if (RowOfCells()) {
    // One row of cells, 62 px each, centred on the placeholder.
    p.cell_count = static_cast<int>(cells);
    p.col = static_cast<int>(cells);
    p.row = 1;
    width = kCellWidth * static_cast<float>(cells);
    p.w = kCellWidth;
    p.h = r.size.height;
    // Half of the spare width goes to the left: a placeholder at x 100, 400 wide, with 4 cells
    // gives width 248 and x 176. Eight cells need 496, so the row starts at 52 and overhangs both
    // sides equally.
    x = r.origin.x + (r.size.width - width) / 2;
  } else {
    // Two rows of three split the placeholder evenly, so 300 by 200 gives cells of 100 by 100.
    p.cell_count = 6;
    p.col = 3;
    p.row = 2;
    p.w = r.size.width / 3;
    p.h = r.size.height / 2;
  }
  grid_ = std::make_unique<BaseGrid>();
  grid_->CreateCells(p);
  grid_->AddTo(root, x, r.origin.y, kGridZ);
}

// Reads the model by gift number and never the record, so the draw made by Create already has real
// content if the model has data.
void OtCelGiftPage::OnFlush() {
  const CommonOTActivityData* model = CommonOTActivityData::Instance;
  if (!model) return;
  const int32_t gift = Gift();
  const int64_t price = model->GetZSNum(gift);
  const bool all = model->IsSpActAllBuy(gift);
  const AwardList awards = model->GetSpActAwards(gift);
  if (Node* caption = ot_page_parts::NodeOf(*this, "img_lm")) caption->setGray(all);
  XUI::SetButtonEnabled(ot_page_parts::NodeOf(*this, "btn_buy"), !all);
  if (RichText* num = ot_page_parts::Rich(*this, "rich_num")) {
    const C3b c = COLOR3B.COLOR_27EE18;
    RichTextUtil::ParseRichText(num, Language::Instance ? Language::Instance->Format("StrenfthFb", "PayMoney", price) : "",
                                kPriceFontSize, Color3B{c.r, c.g, c.b});
  }
  std::vector<ViewValue> cells = ot_page_parts::AwardValues(awards);
  if (RowOfCells()) {
    // Made anew, as many cells as the gear has awards.
    grid_.reset();
    MakeGrid(cells.size());
  }
  // Still null when the layout lacks ph_list or the page has no view, since MakeGrid then returns
  // early.
  if (grid_) {
    std::map<int, ViewValue> data;
    // Keys start at 1 like the grid's cells: two awards become entries 1 and 2.
    int k = 1;
    for (ViewValue& v : cells) data.emplace(k++, std::move(v));
    grid_->SetDataList(data);
  }
  if (price_) price_->SetNumber(price);
}

// The request names the gift only, not the gear or price on show.
void OtCelGiftPage::OnClickReceive() {
  if (CommonOTActivityCtrl::Instance)
    CommonOTActivityCtrl::Instance->OSCelGiftHandleReq(CommonOTActivityData::CelGiftType::BuyCelGift, Gift());
}

void OtCelGiftPage::ReleaseCallBack() {
  price_.reset();
  second_.reset();
  grid_.reset();
}

// ---------------------------------------------------------------------------- BOSSFirstKillAct

BOSSFirstKillAct::~BOSSFirstKillAct() = default;

void BOSSFirstKillAct::InitView() {
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Vertical, 0, kListZ,
                                 [] { return std::make_unique<BOSSFirstKillActItem>(); });
  if (list_) list_->SetJumpDirection(ListView::Top);
}

// Without a model or first-kill data the list is emptied rather than left with old rows.
void BOSSFirstKillAct::OnFlush() {
  if (!list_) return;
  const CommonOTActivityData* model = CommonOTActivityData::Instance;
  const auto* kills = model ? model->GetCelGiftData(CommonOTActivityData::CelGiftType::BossFirstKillInfo) : nullptr;
  std::vector<ViewValue> rows;
  if (kills)
    for (const CommonOTActivityData::CelFirstKillRow& row : kills->kills) rows.push_back(ViewValue::Object(row));
  list_->SetDataList(std::move(rows));
}

void BOSSFirstKillAct::ReleaseCallBack() { list_.reset(); }

// ------------------------------------------------------------------------ BOSSFirstKillActItem

BOSSFirstKillActItem::~BOSSFirstKillActItem() = default;

// The handlers look up data_ when clicked, so they act on the boss the row holds at that moment.
void BOSSFirstKillActItem::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_goto"), [this] { OnClickGo(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_get"), [this] { OnClickGet(); }, true);
}

void BOSSFirstKillActItem::OnFlush() {
  const auto* row = data_.AsObject<CommonOTActivityData::CelFirstKillRow>();
  if (!row) return;
  if (auto* name = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "text_des"))) name->setString(row->bossName);
  // Made on the first draw that has a row and kept for later ones, which only replace its data.
  if (!awards_)
    awards_ = ot_page_parts::AwardCells(*this, "ph_rewardList", [] { return std::make_unique<ActCell>(); }, 0, kAwardZ);
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(row->awards));
  // Each control tests the status itself, so 2 shows only the take button and a value outside 1 to
  // 3 hides all three.
  if (Node* go = ot_page_parts::NodeOf(*this, "btn_goto")) go->setVisible(row->awardStatus == 1);
  if (Node* get = ot_page_parts::NodeOf(*this, "btn_get")) {
    get->setVisible(row->awardStatus == 2);
    XUI::SetButtonEffect(get, row->awardStatus == 2);
  }
  if (Node* taken = ot_page_parts::NodeOf(*this, "btn_haveget")) taken->setVisible(row->awardStatus == 3);
}

void BOSSFirstKillActItem::OnClickGo() {
  const auto* row = data_.AsObject<CommonOTActivityData::CelFirstKillRow>();
  if (!row || !ViewManager::Instance) return;
  // The row's tabIndex goes along as the open parameter, whereas a claim identifies the boss by
  // bossIndex.
  ViewManager::Instance->Open(ViewName::Boss, TabIndex::Of("boss_wild"), ViewValue(row->tabIndex));
}

void BOSSFirstKillActItem::OnClickGet() {
  const auto* row = data_.AsObject<CommonOTActivityData::CelFirstKillRow>();
  if (!row || !CommonOTActivityCtrl::Instance) return;
  CommonOTActivityCtrl::Instance->OSCelGiftHandleReq(CommonOTActivityData::CelGiftType::BossFirstKillInfo, row->bossIndex);
}
