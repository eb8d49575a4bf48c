/*
 * Draws the purchase window with its ranking, and the separate window of ranking tiers. Opening
 * either one asks the server for the ranking. Loading builds the cell and the lists, and Draw then
 * fills the purchase window from the table, buy_num_ and the ranking model. The raise and lower
 * buttons change buy_num_ and redraw, while the buy button only sends the count. Rows reach their
 * renders as ViewValue objects, which each OnFlush reads back as the type that was put in.
 */
#include "game/bright_firework/bright_firework_view.h"

#include <string>
#include <vector>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/bright_firework/bright_firework_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kFireRankRowSpace = 4;
constexpr float kFireTierRowSpace = 8;
constexpr float kFireAwardSpace = 6;
constexpr int kFireListZ = 3;
// The tier backgrounds that ship; later tiers repeat them.
constexpr int kFireTierBackgrounds = 4;

Node* RenderNode(const BaseRender& render, const char* name) {
  // A name the layout lacks gives null, which callers can pass on: dynamic_cast of a null pointer
  // is null, so the label helpers do nothing.
  auto it = render.node_t_list.find(name);
  return it == render.node_t_list.end() ? nullptr : it->second.get();
}

void SetLabel(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}

void CentreLabel(Node* node) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setHorizontalAlignment(TextHAlign::Center);
}

}  // namespace

// ---- rows ----

void BrightRankRender::OnFlush() {
  // Without a BrightRankRow to read, the labels keep what they showed before.
  const auto* row = data_.AsObject<BrightRankRow>();
  if (!row) return;
  // The place shown is the row's index in the list, not a field of the row, so the model's rows
  // must already be in place order.
  SetLabel(RenderNode(*this, "text_rank"), std::to_string(GetIndex()));
  // A label shows the name as it is: a label never reads markup.
  SetLabel(RenderNode(*this, "text_name"), row->name);
  SetLabel(RenderNode(*this, "text_value"), row->value ? std::to_string(row->value) : "0");
}

int BrightRankRewardRender::BackgroundOf(int position) {
  // Position 4 gives (4 - 1) % 4 + 1 = 4 and position 5 gives 4 % 4 + 1 = 1. Positions below 1 use
  // background 1, which keeps zero and negative numbers out of the image name.
  return position < 1 ? 1 : (position - 1) % kFireTierBackgrounds + 1;
}

// Defined here because destroying the unique_ptr member needs the complete ListView type, which
// the header only forward-declares.
BrightRankRewardRender::~BrightRankRewardRender() = default;

void BrightRankRewardRender::CreateChild() {
  BaseRender::CreateChild();
  // OnFlush hands the cells AwardData objects, so the type is registered before the strip is made.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  auto it = ph_list.find("ph_tier_awards");
  const Rect r = it != ph_list.end() ? it->second : Rect(300, 10, 380, BaseCell::kSize);
  awards_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<BaseCell>(); });
  awards_->SetItemsInterval(kFireAwardSpace);
  if (Layout* v = GetView()) awards_->AddTo(v, kFireListZ);
}

void BrightRankRewardRender::OnFlush() {
  const auto* tier = data_.AsObject<FireworkRankTier>();
  if (!tier) return;
  if (awards_) {
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(tier->awards)) cells.push_back(ViewValue::Object(a));
    awards_->SetDataList(std::move(cells));
  }
  if (auto* bg = dynamic_cast<ImageView*>(RenderNode(*this, "img_rank_bg"))) {
    // The size is taken before the texture changes and put back afterwards, so the background
    // keeps its size whatever the image's own dimensions are.
    const Size keep = bg->getContentSize();
    const std::string path = ResPath::GetBrightRank("img_rank" + std::to_string(BackgroundOf(GetIndex())));
    DeclareStandInSize(path, keep);
    bg->loadTexture(path);
    bg->setContentSize(keep);
  }
  // A tier covering one place names it once: 1 to 1 reads "第1名", while 4 to 10 reads "第4-10名".
  const std::string places = tier->minRank == tier->maxRank ? FormatText("第%d名", tier->minRank)
                                                            : FormatText("第%d-%d名", tier->minRank, tier->maxRank);
  SetLabel(RenderNode(*this, "text_1"), places);
  SetLabel(RenderNode(*this, "text_3"), FormatText("上榜气氛值:%d", tier->targetVal));
}

// ---- the fireworks window ----

BrightFireworkView::BrightFireworkView() : XuiBaseView(ViewName::BrightFireworkView) {
  texture_path_list = {"res/xui/bright_firework.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
}

// DeleteMe is called at this level because this class's overrides can no longer be reached once
// the base destructor runs. The controller also calls it before destroying the window, so on that
// path it runs twice.
BrightFireworkView::~BrightFireworkView() { DeleteMe(); }

void BrightFireworkView::OpenCallBack() { BrightFireworkCtrl::SendRankReq(); }

void BrightFireworkView::LoadCallBack(int, int loaded_times) {
  // The item cell doubles as the mark that the children exist. The click listeners sit under the
  // same guard, so later loads do not add them again. If the root is missing, the cell and the
  // list stay null and Draw skips them.
  if (loaded_times <= 1 && !item_cell_) {
    if (Node* root = GetWidget("layout_bright_firework")) {
      const Rect c = PlaceholderRect("ph_firework_item", Rect(60, 300, 80, 80));
      item_cell_ = std::make_unique<BaseCell>();
      item_cell_->SetPosition(c.origin.x, c.origin.y);
      item_cell_->AddTo(root, kFireListZ);
      const Rect r = PlaceholderRect("ph_rank_list", Rect(330, 90, 340, 300));
      // The row layout is optional: without a ph_rank_item record the list is created with a null
      // one.
      const std::optional<LayoutRecord> item = ListItemRecord("ph_rank_item");
      rank_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<BrightRankRender>(); }, item ? &*item : nullptr);
      rank_list_->SetItemsInterval(kFireRankRowSpace);
      rank_list_->SetJumpDirection(ListView::Top);
      rank_list_->AddTo(root, kFireListZ);
    }
    XUI::AddClickEventListener(GetWidget("btn_fire"), [this] { OnClickBuy(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_add"), [this] { OnClickAdd(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_relese"), [this] { OnClickRelese(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_tips"), [this] { OnClickTips(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_show_reward"), [this] { OnClickShowReward(); }, true);
  }
  Draw();
}

void BrightFireworkView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void BrightFireworkView::ReleaseCallBack() {
  // LoadCallBack builds only while item_cell_ is null, so this reset is needed before the children
  // can be made again.
  item_cell_.reset();
  rank_list_.reset();
}

void BrightFireworkView::Draw() {
  // The table is read anew on each draw, so one that loads late shows at the next draw. Until then
  // the price is 0 and the item cell is cleared.
  const NewYearFireworkCfg cfg = ReadNewYearFireworkCfg();
  Node* num = GetWidget("text_buy_num");
  Node* price = GetWidget("text_price");
  SetLabel(num, std::to_string(buy_num_));
  // The label shows the total and not the unit price: 50 each with a count of 3 reads 150.
  SetLabel(price, FormatText("钻石:%d", cfg.price * buy_num_));
  CentreLabel(num);
  CentreLabel(price);
  if (item_cell_) {
    const std::vector<CommonFunc::AwardData> items =
        cfg.item ? CommonFunc::ChangeDataListByParam({*cfg.item}) : std::vector<CommonFunc::AwardData>{};
    if (!items.empty()) item_cell_->SetData(items.front());
    else item_cell_->ClearData();
  }
  // The model belongs to the controller. Without one the list is emptied and my place and value
  // both read as 0.
  const BrightFireworkData* m = BrightFireworkCtrl::Instance ? &BrightFireworkCtrl::Instance->GetData() : nullptr;
  if (rank_list_) {
    std::vector<ViewValue> rows;
    if (m)
      for (const BrightRankRow& row : m->GetRankList()) rows.push_back(ViewValue::Object(row));
    rank_list_->SetDataList(std::move(rows));
  }
  const BrightFireworkData::MyRank mine = m ? m->GetMyRankInfo() : BrightFireworkData::MyRank{};
  SetLabel(GetWidget("txt_my_rank"), mine.rank == 0 ? std::string("未上榜") : std::to_string(mine.rank));
  SetLabel(GetWidget("txt_my_value"), std::to_string(mine.value));
}

void BrightFireworkView::OnClickBuy() { BrightFireworkCtrl::SendBuyReq(buy_num_); }

void BrightFireworkView::OnClickAdd() {
  const int64_t price = ReadNewYearFireworkCfg().price;
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  // The gold must cover the raised count, not the present one: at price 50 and count 2, raising
  // needs 3 * 50 = 150, so 149 is refused and the count stays at 2.
  if (gold < (buy_num_ + 1) * price) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("Common", "NoEnoughGold"));
    return;
  }
  ++buy_num_;
  Draw();
}

void BrightFireworkView::OnClickRelese() {
  // The count stops at 1: from 2 it drops to 1, and at 1 the click changes nothing and skips the
  // redraw.
  if (buy_num_ - 1 < 1) return;
  --buy_num_;
  Draw();
}

void BrightFireworkView::OnClickTips() {
  if (!DescTipService::Instance || !Language::Instance) return;
  DescTipService::Instance->SetContent(Language::Instance->Text("BrightFire", "TipsDesc"),
                                       Language::Instance->Text("BrightFire", "TipsTitle"));
}

void BrightFireworkView::OnClickShowReward() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::BrightFireworkRewardView);
}

// ---- the tier window ----

BrightFireworkRewardView::BrightFireworkRewardView() : XuiBaseView(ViewName::BrightFireworkRewardView) {
  texture_path_list = {"res/xui/bright_firework.png"};
  config_tab = {{BrightFireworkView::kLayout, 2, {0}}};
  is_modal = true;
}

BrightFireworkRewardView::~BrightFireworkRewardView() { DeleteMe(); }

void BrightFireworkRewardView::OpenCallBack() { BrightFireworkCtrl::SendRankReq(); }

void BrightFireworkRewardView::LoadCallBack(int, int) {
  // The list is built once, but its rows are read again on every load. This is the only place that
  // fills the tiers, as this window has no OnFlush of its own.
  if (!tier_list_) {
    if (Node* root = GetWidget("layout_bright_firework_reward")) {
      const Rect r = PlaceholderRect("ph_tier_list", Rect(30, 40, 640, 380));
      const std::optional<LayoutRecord> item = ListItemRecord("ph_tier_item");
      tier_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<BrightRankRewardRender>(); }, item ? &*item : nullptr);
      tier_list_->SetItemsInterval(kFireTierRowSpace);
      tier_list_->SetJumpDirection(ListView::Top);
      tier_list_->AddTo(root, kFireListZ);
    }
  }
  // The list is still null here when the layout has no root for it.
  if (!tier_list_) return;
  std::vector<ViewValue> tiers;
  for (const FireworkRankTier& t : ReadNewYearFireworkCfg().tiers) tiers.push_back(ViewValue::Object(t));
  tier_list_->SetDataList(std::move(tiers));
}

// Dropping the list lets the next LoadCallBack build a new one.
void BrightFireworkRewardView::ReleaseCallBack() { tier_list_.reset(); }
