// The cloud purchase pages.
#include "game/common_new_activity/festival_cloud_purchase_pages.h"

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/person_record_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/za_dan_gift_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Shows the two cloud purchase pages and the cells that carry the player's bought numbers. Each
// page builds its lists, slots and buttons in InitView and fills them from its record in a flush;
// the first page also runs a countdown to the draw in Update. Both buy through CloudBuy and change
// nothing on screen themselves, so a purchase shows when a new record is flushed.
// RegisterCloudPurchasePages enters both classes under their tab types.
constexpr const char* kCloudTab = "CommonActivityTab";

std::string CloudText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : "";
}
// Gives an empty string while the text tables are absent, so a caller then writes an empty text
// instead of failing.
template <class... A>
std::string CloudFormat(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : "";
}
Color3B CloudColor() { return Color3B{COLOR4B.COLOR_FFE9B9.r, COLOR4B.COLOR_FFE9B9.g, COLOR4B.COLOR_FFE9B9.b}; }

// The text is parsed as rich text, so a string that comes from the server has to be escaped by the
// caller first, as Fill does with the winning numbers. A widget that is missing or of another type
// is skipped.
void CloudRich(const XuiNodeList& nodes, const char* name, const std::string& text, bool centred) {
  auto* rich = dynamic_cast<RichText*>(KitNode(nodes, name));
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, CloudPurchaseRender::kFontSize, CloudColor());
  if (centred) XUI::RichTextSetCenter(rich);
}

// The pointer leads into the page's own placeholder map, so it is for use while building and is
// not to be kept. Null means the layout has no such placeholder, and callers test for it.
const Rect* CloudPlaceholder(const XuiPhList& ph, const std::string& name) {
  auto it = ph.find(name);
  return it == ph.end() ? nullptr : &it->second;
}

// Shared by both pages: the name and type of the page passed in tell the server which purchase is
// meant, and both parameters stay 0.
void CloudBuy(const CommonActivityRender& page) {
  // The server charges the gold and keeps the daily limit; its next record shows the outcome.
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(page.GetName(), page.GetType(), 0, 0);
}

// The item's name in its colour in `label`; false when the item has no config (nothing drawn).
bool CloudItemName(Node* node, int item_id) {
  // Ids of 0 or below are treated as having no config, without a lookup.
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  if (!cfg) return false;
  if (auto* label = dynamic_cast<Label*>(node)) {
    label->setString(cfg->name);
    const C3b c = Str2C3b(cfg->color);
    label->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  // The result speaks for the item's config, not for the drawing: it is true even when the node is
  // missing or is no label.
  return true;
}

// Wraps the one award in a list to reuse the list conversion, then takes the single value out
// again. An empty result becomes an empty value.
ViewValue CloudSlotValue(const AwardEntry& item) {
  std::vector<ViewValue> one = RewardValuesAsIs({item});
  return one.empty() ? ViewValue() : std::move(one.front());
}

}  // namespace

// ---------------------------------------------------------------------------- a number cell

MyprizeListItem::MyprizeListItem() = default;
MyprizeListItem::~MyprizeListItem() = default;

void MyprizeListItem::CreateChild() {
  BaseRender::CreateChild();
  number_ = std::make_unique<NumberBar>();
  number_->SetRootPath(ResPath::GetFUINumberRoot() + "act_total_consume_");
  number_->SetSpace(-3);
  number_->SetGravity(1);
  // The scene owns the view from here on; number_ stays with the cell so that OnFlush can still
  // set its text and visibility.
  if (std::unique_ptr<Node> view = number_->TakeView()) {
    view->setPosition(30, 15);
    if (Layout* root = GetView()) root->addChild(std::move(view), 5);
  }
}

// A non-empty string shows as digits; anything else, an empty string included, hides them and
// shows the question mark. Both are set on every flush, so a cell can go from one to the other and
// back.
void MyprizeListItem::OnFlush() {
  const bool has = data_.IsString() && !data_.AsString().empty();
  if (number_) {
    number_->SetText(has ? data_.AsString() : "");
    if (Node* v = number_->GetView()) v->setVisible(has);
  }
  if (Node* mark = KitNode(node_t_list, "img_question_mark")) mark->setVisible(!has);
}

// ---------------------------------------------------------------------------- the first page

CloudPurchaseRender::~CloudPurchaseRender() { DeleteMe(); }

// Tiers count from 1 to 3 and the array from 0, so tier 3 reads slot 2. Null also comes back for a
// valid tier whose placeholder was missing, and after a release.
ListView* CloudPurchaseRender::GetPrizeList(int tier) const {
  return tier >= 1 && tier <= 3 ? prize_lists_[static_cast<size_t>(tier - 1)].get() : nullptr;
}

// Every part depends on its own placeholder: one that is missing leaves its pointer null, and Fill
// tests each list and grid before use.
void CloudPurchaseRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  for (int k = 1; k <= 3; ++k)
    if (const Rect* area = CloudPlaceholder(ph_list, Str("ph_prize_list_", k))) {
      // Each tier's list stands a little further right than the one above.
      Rect shifted = *area;
      // The three tiers move right by 10, 40 and 70.
      shifted.origin.x += 10.f + 30.f * static_cast<float>(k - 1);
      prize_lists_[static_cast<size_t>(k - 1)] =
          MakeRewardStrip(root, shifted, [] { return std::make_unique<OperateActTwoCell>(); }, {.gap = 4});
    }
  if (const Rect* area = CloudPlaceholder(ph_list, "ph_prize_gift_list")) {
    gift_grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = 6;
    p.col = 3;
    p.row = 2;
    // The area is split evenly over 3 columns and 2 rows: 300 x 200 gives cells of 100 x 100.
    p.w = area->size.width / 3;
    p.h = area->size.height / 2;
    p.start_index = 1;
    p.show_has_data_cell = false;
    p.itemRender = [] { return std::make_unique<BaseCell>(); };
    gift_grid_->CreateCells(p);
    gift_grid_->AddTo(root, area->origin.x, area->origin.y, 100);
  }
  const Rect* item = CloudPlaceholder(ph_list, "ph_my_prize_item");
  if (const Rect* area = CloudPlaceholder(ph_list, "ph_my_prize_list")) {
    number_grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = festival_cloud_ui::kNumberCells;
    p.col = 8;
    p.row = 2;
    // The item placeholder sets the cell size when there is one; otherwise the list area is split
    // over 8 columns and 2 rows, so a width of 400 gives cells 50 wide.
    p.w = item ? item->size.width : area->size.width / 8;
    p.h = item ? item->size.height : area->size.height / 2;
    p.start_index = 1;
    p.is_show_tips = false;
    const LayoutRecord* cell_layout = KitLayout(festival_cloud_ui::kTable, festival_cloud_ui::kNumberCell);
    p.itemRender = [cell_layout]() -> std::unique_ptr<BaseRender> {
      auto cell = std::make_unique<MyprizeListItem>();
      if (cell_layout) cell->SetUiConfig(*cell_layout);
      return cell;
    };
    number_grid_->CreateCells(p);
    number_grid_->AddTo(root, area->origin.x, area->origin.y, 100);
  }
  // Writes a countdown of zeros at build, so the label has its text before a record lets Update
  // work out the real time.
  countdown_.Write(0, [this](const TimeUtil::DHMS&) {
    CloudRich(node_t_list, "rich_cloud_purchase_time", CloudFormat(kCloudTab, "CloudPurchaseTime", 0, 0, 0, 0), true);
  });
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_prize_buy"), [this] { OnClickBuy(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_cloud_purchase_tips"), [this] { OnClickTips(); }, true);
}

void CloudPurchaseRender::OnFlush() { Fill(); }

// Without a record it fills from an empty one instead of returning, so lists, gifts and numbers
// are cleared and every tier reads as not drawn, with nothing left over from before.
void CloudPurchaseRender::Fill() {
  const CloudPurchasePageRecord* r = GetRecord();
  static const CloudPurchasePageRecord kNone;
  if (!r) r = &kNone;
  const CloudPurchaseConfig& c = r->tConfig;
  for (size_t k = 0; k < 3; ++k) {
    // A tier beyond those in the config gets an empty list, so it does not keep old prizes.
    if (prize_lists_[k]) prize_lists_[k]->SetDataList(k < c.lotteryAwards.size() ? RewardValuesAsIs(c.lotteryAwards[k]) : std::vector<ViewValue>{});
    // Each tier is judged by itself: a list of winning numbers that is short, or has an empty
    // entry, leaves just those tiers marked as not open.
    const bool drawn = k < r->tWinNumber.size() && !r->tWinNumber[k].empty();
    // The name's temporary string lives until the end of the whole call, so its c_str() is valid
    // inside CloudRich but must not be kept there.
    CloudRich(node_t_list, Str("rich_prize_", k + 1).c_str(),
              drawn ? RichTextUtil::EscapeRichText(r->tWinNumber[k]) : CloudText(kCloudTab, "NotOpen"), true);
  }
  if (gift_grid_) {
    // Gifts 1 to 4 in cells 2, 4, 5 and 6; cells 1 and 3 stay empty and later gifts are not shown.
    const std::vector<ViewValue> gifts = RewardValuesAsIs(c.buyAward);
    std::map<int, ViewValue> cells;
    for (size_t g = 0; g < gifts.size() && g < festival_cloud_ui::kGiftCells.size(); ++g)
      cells[festival_cloud_ui::kGiftCells[g]] = gifts[g];
    gift_grid_->SetDataList(cells);
  }
  CloudRich(node_t_list, "rich_prize_price", Str(c.buyNeedYB), true);
  CloudRich(node_t_list, "rich_buy_num", CloudFormat(kCloudTab, "BuyNum", r->nCurBuyCount), true);
  if (number_grid_) {
    std::map<int, ViewValue> cells;
    // Grid cells count from 1, so the first number goes to cell 1. Cells past the last number get
    // no entry.
    for (size_t k = 0; k < r->tMyBuyNumber.size(); ++k) cells[static_cast<int>(k) + 1] = ViewValue(r->tMyBuyNumber[k]);
    number_grid_->SetDataList(cells);
  }
}

void CloudPurchaseRender::Update() {
  // The countdown to the draw, which opens remSecOpenAward seconds before the event's end; once
  // it is open the text is empty.
  const CloudPurchasePageRecord* r = GetRecord();
  // Without a record there is no opening offset to subtract, so the label keeps what it last
  // showed.
  if (!r || !CommonNewActivityData::Instance) return;
  // With 7200 s of the event left and remSecOpenAward at 600, t is 6600 and the label counts 1 h
  // 50 min. At 600 s left t is 0, which already takes the empty text.
  const int64_t t = CommonNewActivityData::Instance->GetRemainTime(GetName()) - r->tConfig.remSecOpenAward;
  countdown_.Tick(GetView(), t, [this, t](const TimeUtil::DHMS& d) {
    CloudRich(node_t_list, "rich_cloud_purchase_time", t > 0 ? CloudFormat(kCloudTab, "CloudPurchaseTime", d.day, d.hour, d.min, d.s) : "",
              true);
  });
}

void CloudPurchaseRender::OnClickBuy() { CloudBuy(*this); }

void CloudPurchaseRender::OnClickTips() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(CloudText(kCloudTab, "TipContentCloudPurchase"), CloudText(kCloudTab, "TipTitleCloudPurchase"));
}

void CloudPurchaseRender::ReleaseCallBack() {
  for (auto& list : prize_lists_) list.reset();
  gift_grid_.reset();
  number_grid_.reset();
}

// ---------------------------------------------------------------------------- the second page

CloudPurchaseTwoRender::~CloudPurchaseTwoRender() { DeleteMe(); }

// Builds two text links, two item slots and the buy button. The two lambdas capture locals by
// reference, which holds because they are called only within this method.
void CloudPurchaseTwoRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  const C3b green = COLOR3B.COLOR_1CF21C;
  const auto link = [&](const char* at, const char* name, const char* key, std::function<void()> on_click) {
    auto text = RichTextUtil::CreateLinkText(CloudText(kCloudTab, key), kFontSize, Color3B{green.r, green.g, green.b}, std::move(on_click));
    text->setName(name);
    // A link without its placeholder is still added to the page, at its default position.
    if (const Rect* ph = CloudPlaceholder(ph_list, at)) text->setPosition(ph->origin.x, ph->origin.y);
    root->addChild(std::move(text), 10);
  };
  link("ph_link_lucky", "link_look_lucky", "LookOverlLucky", [this] { OnClickLucky(); });
  link("ph_link_number", "link_my_number", "MyNumber", [this] { OnClickMyNumber(); });
  const auto slot = [&](const char* at) -> std::unique_ptr<BaseCell> {
    const Rect* ph = CloudPlaceholder(ph_list, at);
    // A null slot is allowed: OnFlush tests both cells before it sets their data, and the names
    // and texts are drawn without them.
    if (!ph) return nullptr;
    auto cell = std::make_unique<BaseCell>();
    // The slot's centre on the placeholder's.
    cell->SetPosition(ph->origin.x + (ph->size.width - BaseCell::kSize) / 2, ph->origin.y + (ph->size.height - BaseCell::kSize) / 2);
    cell->AddTo(root, 10);
    return cell;
  };
  reward_cell_ = slot("ph_reward_item");
  item_cell_ = slot("ph_limit_shop_item");
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_limit_buy"), [this] { OnClickBuy(); }, true);
}

void CloudPurchaseTwoRender::OnFlush() {
  const CloudPurchaseTwoPageRecord* r = GetRecord();
  if (!r) return;
  // Of the whole config this page shows just the first prize of the first tier and the first
  // purchase gift.
  const CloudPurchaseConfig& c = r->tConfig;
  // In order, stopping at the first item without config: the later texts keep what they show.
  const AwardEntry* prize = !c.lotteryAwards.empty() && !c.lotteryAwards.front().empty() ? &c.lotteryAwards.front().front() : nullptr;
  if (!prize || !CloudItemName(KitNode(node_t_list, "lbl_eward_name"), prize->id)) return;
  if (reward_cell_) reward_cell_->SetData(CloudSlotValue(*prize));
  const AwardEntry* gift = !c.buyAward.empty() ? &c.buyAward.front() : nullptr;
  if (!gift || !CloudItemName(KitNode(node_t_list, "lbl_item_name"), gift->id)) return;
  if (item_cell_) item_cell_->SetData(CloudSlotValue(*gift));
  CloudRich(node_t_list, "rich_buy_num", CloudFormat(kCloudTab, "BuyNum2", r->nCurBuyCount), true);
  CloudRich(node_t_list, "rich_old_price", CloudFormat("MergeServer", "OldPrice", c.buyNeedYB), false);
  CloudRich(node_t_list, "rich_new_price", CloudFormat("MergeServer", "NewPrice", c.buyNeedYB), false);
}

// The rows come from the shared gift data and not from this page's record, so the window opens
// even before the page has one. Without rows it opens with an empty list.
void CloudPurchaseTwoRender::OnClickLucky() {
  if (!PersonRecordTip::Instance) return;
  std::vector<ViewValue> rows = ZaDanGiftData::Instance ? ZaDanGiftData::Instance->GetActTwoRecords() : std::vector<ViewValue>{};
  PersonRecordTip::Instance->SetContent(CloudText(kCloudTab, "BeforeLucky"), std::move(rows), CloudText("ZaDan", "ActTwoTurnDishNotesLab"),
                                        PersonRecordTip::kModeFields);
}

void CloudPurchaseTwoRender::OnClickMyNumber() {
  // The numbers come from the server: escaped, so they show as plain text in the rules window.
  const CloudPurchaseTwoPageRecord* r = GetRecord();
  const std::string numbers = r ? RichTextUtil::EscapeRichText(r->tMyBuyNumber) : "";
  // The window opens without a record too, with no numbers above the blank lines.
  if (DescTipService::Instance) DescTipService::Instance->SetContent(numbers + "\n\n\n", CloudText(kCloudTab, "MyNumber"));
}

void CloudPurchaseTwoRender::OnClickBuy() { CloudBuy(*this); }

void CloudPurchaseTwoRender::ReleaseCallBack() {
  reward_cell_.reset();
  item_cell_.reset();
}

// Each type is paired with the class that draws it. The host window's flush looks a page's kind up
// by its type, so the two types must not be swapped here.
void RegisterCloudPurchasePages(FestivalPageKinds& kinds) {
  RegisterFestivalPage<CloudPurchaseRender>(kinds, CommonNewActivityData::CommonTabType::CloudPurchase, "cloud purchase page");
  RegisterFestivalPage<CloudPurchaseTwoRender>(kinds, CommonNewActivityData::CommonTabType::CloudPurchaseTwo, "second cloud purchase page");
}
