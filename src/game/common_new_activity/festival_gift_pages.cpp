/*
 * Draws gift pack sale pages: a scrolling list of staged packs with a countdown, a flower variant
 * of it with a quest line, and a page selling one pack a day. A page's OnFlush reads its record;
 * the list pages hand each pack to a row as data, and the row picks the stage to show with
 * StageShow, as the daily page does with its levels. The buy buttons change nothing on screen
 * themselves: they only send a request through GiftSend. The helpers at the top tolerate missing
 * widgets, so one drawing path can serve layouts that lack some of them.
 */
#include "game/common_new_activity/festival_gift_pages.h"

#include "base/text.h"
#include "config/tables/daily_discount_table.h"
#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;
constexpr float kGiftFontSize = 18;
constexpr float kGiftCellGap = 4;

// Without a Language instance the result is an empty string, so callers write a blank text instead
// of failing.
template <class... A>
std::string GiftLangF(std::string_view group, std::string_view key, const A&... a) {
  return Language::Instance ? Language::Instance->Format(group, key, a...) : "";
}

void GiftRich(const XuiNodeList& nodes, const char* name, const std::string& text, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kGiftFontSize);
  if (centred) XUI::RichTextSetCenter(rich);
}

void GiftShow(const XuiNodeList& nodes, const char* name, bool shown) {
  if (Node* n = KitNode(nodes, name)) n->setVisible(shown);
}

void GiftImage(const XuiNodeList& nodes, const char* name, const std::string& path) {
  if (auto* img = KitWidget<ImageView>(nodes, name)) img->loadTexture(path);
}

// A strip of reward cells over placeholder `place`, sized by the cell placeholder when there is
// one.
template <class Cell>
std::unique_ptr<ListView> GiftMakeAwards(Node* root, const XuiPhList& ph, const char* place, bool centred) {
  // Yields null when the root or the placeholder is missing, which is why callers test the strip
  // before filling it.
  auto area = ph.find(place);
  if (!root || area == ph.end()) return nullptr;
  return MakeRewardStrip(root, area->second, [] { return std::make_unique<Cell>(); },
                         {.gap = kGiftCellGap, .centred = centred, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
}

// The request is dropped silently when there is no controller instance.
void GiftSend(std::string_view view, int type, int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, p1, p2);
}

}  // namespace

// Falls back to picture set 1 when the table is not available, the item has no row, or its res is
// zero or negative, so callers can always build a path from the result.
int DailyDiscountImageSet(int item_id) {
  const std::shared_ptr<const DailyDiscountRewardResourceConfig> table = GetDailyDiscountRewardResource();
  if (!table) return 1;
  auto it = table->DailyDiscountRewardResource.find(item_id);
  return it != table->DailyDiscountRewardResource.end() && it->second.res > 0 ? it->second.res : 1;
}

// ------------------------------------------------------------------ the discount page

std::unique_ptr<BaseRender> DailyDiscountRender::MakeRow() const { return std::make_unique<CommonViewShopRender>(); }

void DailyDiscountRender::MakeList() {
  // Safe to call repeatedly: an existing list is kept, and a missing view or placeholder leaves
  // list_ null so that a later flush tries again. The row factory captures this, so the list must
  // not outlive the page.
  if (list_ || !GetView()) return;
  auto area = ph_list.find("ph_discounts_list");
  if (area == ph_list.end()) return;
  const Rect& r = area->second;
  list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                           [this] { return MakeRow(); }, KitLayout(festival_shop_ui::kTable, RowLayout()));
  list_->SetItemsInterval(6);
  list_->SetJumpDirection(ListView::Top);
  list_->AddTo(GetView(), 100);
}

void DailyDiscountRender::InitView() { MakeList(); }

void DailyDiscountRender::OnFlush() {
  MakeList();
  const GiftDiscountPageRecord* r = GetRecord();
  if (!list_) return;
  std::vector<ViewValue> packs;
  if (r)
    for (const GiftPackItem& p : r->tListDiscount) packs.push_back(ViewValue::Object(p));
  // Runs without a record too; the empty vector then clears the list.
  list_->SetDataList(std::move(packs));
}

void DailyDiscountRender::Update() {
  if (!CommonNewActivityData::Instance) return;
  const int64_t left = CommonNewActivityData::Instance->GetRemainTime(GetName());
  countdown_.Tick(GetView(), left, [this](const TimeUtil::DHMS& t) {
    GiftRich(node_t_list, "rich_discounts_time", GiftLangF("GiftSend2", "DiscountsTime", t.day, t.hour, t.min, t.s));
  });
}

void DailyDiscountRender::ReleaseCallBack() { list_.reset(); }

void GiveFlowerRender::OnFlush() {
  DailyDiscountRender::OnFlush();
  const GiftDiscountPageRecord* r = GetRecord();
  // Before the first record there is no quest to show.
  std::string line;
  // With 3 of 5 done the progress text shows; from 5 of 5 on, the completed text. Without a quest
  // the line stays empty and is still written below, replacing an earlier one.
  if (r && r->has_quest)
    line = r->nQuestVal < r->nQuestCfg ? GiftLangF("CommonActivityTab", "GiveFlowerTips", r->nQuestVal, r->nQuestCfg)
                                       : GiftLangF("CommonActivityTab", "GiveFlowerTipsCom");
  GiftRich(node_t_list, "rich_give_flower", line);
}

std::unique_ptr<BaseRender> GiveFlowerRender::MakeRow() const { return std::make_unique<CommonViewGiveFlowerRender>(); }

// ------------------------------------------------------------------ a pack

CommonViewShopRender::CommonViewShopRender() = default;
CommonViewShopRender::~CommonViewShopRender() = default;

void CommonViewShopRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = GiftMakeAwards<OperateActTwoCell>(GetView(), ph_list, "ph_shop_list", true);
  // Registered once per row: OnClickBuy reads data_ at the press, so the button follows whichever
  // pack the row holds by then.
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_buy"), [this] { OnClickBuy(); }, true);
}

void CommonViewShopRender::OnFlush() {
  const auto* pack = data_.AsObject<GiftPackItem>();
  if (!pack) return;
  const StageShown at = StageShow(static_cast<int>(pack->stages.size()), pack->nStatus);
  // at.shown counts from 1, so 2 means stages[1]. Below 1 there is no stage, and the awards and
  // the price are blanked.
  const GiftStage* stage = at.shown >= 1 ? &pack->stages[static_cast<size_t>(at.shown - 1)] : nullptr;
  if (awards_) awards_->SetDataList(stage ? RewardValues(stage->awards) : std::vector<ViewValue>{});
  // A price of 60 becomes "{wordcolor;FFBE5C;60}", the markup that colours the number.
  GiftRich(node_t_list, "rich_price", stage ? Str("{wordcolor;FFBE5C;", stage->yb, "}") : std::string(), true);
  GiftShow(node_t_list, "img_no", at.sold_out);
  GiftShow(node_t_list, "btn_buy", !at.sold_out);
  FlushImages(*pack, stage);
}

void CommonViewShopRender::FlushImages(const GiftPackItem& pack, const GiftStage* stage) {
  // The first award of the shown stage chooses the pictures. Without a stage or awards, id 0 goes
  // through the same lookup. Set 2 gives the names "012", "002" and, outside view 25, "002_title".
  const int set = DailyDiscountImageSet(stage && !stage->awards.empty() ? stage->awards.front().id : 0);
  GiftImage(node_t_list, "img_ba", ResPath::GetFGiftSend(Str("01", set)));
  GiftImage(node_t_list, "img_material", ResPath::GetFGiftSend(Str("00", set)));
  // The baby festival's titles follow the packs' places.
  GiftImage(node_t_list, "img_title",
            ResPath::GetFGiftSend(pack.view_name == ViewName::CommonNewActivityView25 ? Str("ltjs_", pack.index)
                                                                                      : Str("00", set, "_title")));
}

// The flower row overrides this, so the shared OnClickBuy sends the type of its own activity.
int CommonViewShopRender::BuyType() const { return CTT::GiftDiscount; }

void CommonViewShopRender::OnClickBuy() {
  // The view name comes from the pack rather than from the row, and the pack's index tells the
  // server which one is bought.
  if (const auto* pack = data_.AsObject<GiftPackItem>()) GiftSend(pack->view_name, BuyType(), pack->index, 0);
}

// Pictures follow the pack's place alone, whatever stage is shown: index 3 gives "item_003" and
// "item_ma_003".
void CommonViewGiveFlowerRender::FlushImages(const GiftPackItem& pack, const GiftStage*) {
  GiftImage(node_t_list, "img_ba", ResPath::GetFMotherDay(Str("item_00", pack.index)));
  GiftImage(node_t_list, "img_material", ResPath::GetFMotherDay(Str("item_ma_00", pack.index)));
}

int CommonViewGiveFlowerRender::BuyType() const { return CTT::GiveFlower; }

// ------------------------------------------------------------------ the daily pack

void CommonGiftBuy::InitView() {
  awards_ = GiftMakeAwards<CommonCell>(GetView(), ph_list, "ph_awards", true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_buy"), [this] { OnClickBuy(); }, true);
}

void CommonGiftBuy::OnFlush() {
  const GiftBuyPageRecord* r = GetRecord();
  if (!r) return;
  // Days count from 1, so day 1 reads config[0]. The lower bound is tested before the cast, since
  // a negative day would turn into a huge unsigned number; day 0 or a day past the config gives
  // null.
  const std::vector<GiftBuyLevel>* levels =
      r->day >= 1 && static_cast<size_t>(r->day) <= r->config.size() ? &r->config[static_cast<size_t>(r->day - 1)] : nullptr;
  // No config yet, or no levels for the day: nothing on sale is shown.
  if (!levels || levels->empty()) {
    if (awards_) awards_->SetDataList({});
    GiftShow(node_t_list, "btn_buy", false);
    GiftShow(node_t_list, "img_sold_out", false);
    GiftRich(node_t_list, "rich_old_price", "");
    GiftRich(node_t_list, "rich_new_price", "");
    return;
  }
  // Must stay after the empty check above, because the level is indexed with at.shown - 1 without
  // a further test.
  const StageShown at = StageShow(static_cast<int>(levels->size()), r->level);
  const GiftBuyLevel& level = (*levels)[static_cast<size_t>(at.shown - 1)];
  if (awards_) awards_->SetDataList(RewardValues(level.awards));
  // More levels bought than the day has reads as sold out too.
  GiftShow(node_t_list, "btn_buy", !at.sold_out);
  GiftShow(node_t_list, "img_sold_out", at.sold_out);
  GiftRich(node_t_list, "rich_old_price", GiftLangF("CommonActivityTab", "GiftOldPrice", level.clientYb), true);
  GiftRich(node_t_list, "rich_new_price", GiftLangF("CommonActivityTab", "GiftNewPrice", level.yb), true);
}

// Neither the day nor the level goes with the request; both parameters are 0.
void CommonGiftBuy::OnClickBuy() { GiftSend(GetName(), GetType(), 0, 0); }

void CommonGiftBuy::ReleaseCallBack() { awards_.reset(); }
