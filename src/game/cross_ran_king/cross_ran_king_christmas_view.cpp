// CrossRanKingView, the wishing-tree page: the carnival's draw. Up to nine showcase items, the
// server-wide draw count with its bar across five milestones claimed once reached, the draws left
// with the spending that earns one more, the one- and ten-draw buttons, the warehouse button that
// glows while the warehouse holds items, and the countdown. A draw stores where its particles fly
// from and to; the server's operation result for the draw starts the flight.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "game/explore/explore_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/time/time_util.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/ui/xui_child.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kWishShowCells = 9;
constexpr int kWishMilestones = 5;
constexpr int kWishDrawCounts[] = {1, 10};
constexpr int32_t kWishOpGetAward = 1, kWishOpXunbao = 2;
constexpr int kWishGlowEffect = 35;
constexpr Vec2 kWishGlowPos{25, 25};
constexpr Vec2 kWishCellShift{2, 2};
constexpr Vec2 kWishNumberShift{37, -8};
constexpr float kWishTextFont = 18;
constexpr float kWishNumberSpace = -1;
constexpr double kWishBarSeconds = 1;
constexpr int kWishZ = 10;
constexpr Color3B kWishButtonTitle{0xFF, 0xE9, 0xB9};

// Null while the controller or its model is missing. The pointer is borrowed from the controller,
// so it is fetched for each use and not kept.
const CrossRanKingData* WishModel() { return CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr; }
const CrossRanKingChristmasRecord* WishRecord() {
  const CrossRanKingData* m = WishModel();
  // Points into the model's own record and is null until there is one; callers treat null as
  // "nothing received".
  return m && m->GetChristmasRecord() ? &*m->GetChristmasRecord() : nullptr;
}

std::string WishDigitRoot(std::string path) {
  // The number bar is given the common start of its digit pictures, so a path like "a/b_.png" is
  // cut to "a/b_". A path without the extension passes unchanged.
  if (path.ends_with(".png")) path.resize(path.size() - 4);
  return path;
}

}  // namespace

// ------------------------------------------------------------ CrossRanKingChristmasRewardRender

CrossRanKingChristmasRewardRender::CrossRanKingChristmasRewardRender() = default;
CrossRanKingChristmasRewardRender::~CrossRanKingChristmasRewardRender() = default;

void CrossRanKingChristmasRewardRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_get_1"), [this] { OnClickGet(); }, true);
  Node* at = XUI::Child<Node>(node_t_list, "img_001");
  // The number is placed relative to the picture img_001, so without that picture or a view there
  // is no number_, and OnFlush has to test for it.
  if (at && GetView()) {
    number_ = std::make_unique<NumberBar>();
    number_->SetRootPath(WishDigitRoot(ResPath::GetUINumber("integral_act_")));
    number_->SetSpace(kWishNumberSpace);
    number_->SetGravity(1);
    // The node now belongs to this cell's view, while number_ stays here so that OnFlush can still
    // change the digits.
    if (std::unique_ptr<Node> v = number_->TakeView()) {
      v->setPosition(at->getPosition().x + kWishNumberShift.x, at->getPosition().y + kWishNumberShift.y);
      GetView()->addChild(std::move(v), kWishZ);
    }
  }
}

void CrossRanKingChristmasRewardRender::OnFlush() {
  const auto* m = data_.AsObject<CrossRanKingMilestone>();
  if (!m) return;
  if (number_) number_->SetNumber(m->count);
  // Status 1 means claimed. With status 0 and a milestone at 50 draws, a server count of 49 gives
  // false and 50 gives true. The result is kept for OnClickGet, so a click acts on the same state
  // that the glow shows.
  can_get_reward_ = m->status != 1 && m->count <= m->nActorCount;
  Node* btn = XUI::Child<Node>(node_t_list, "btn_get_1");
  XUI::SetButtonEffect(btn, can_get_reward_, kWishGlowEffect, kWishGlowPos);
  if (Node* got = XUI::Child<Node>(node_t_list, "img_has_get")) got->setVisible(m->status == 1);
  const std::vector<CommonFunc::AwardData> awards = CommonFunc::ChangeDataListByParam(m->awards, true, true, false);
  if (auto* b = dynamic_cast<Button*>(btn); b && !awards.empty()) {
    // The button wears the icon of the first award. Its size is read before the icon loads and put
    // back afterwards, so the picture's own size doesn't change the button.
    const Size keep = b->getContentSize();
    b->loadTextures(ResPath::GetItem(awards.front().id));
    b->setContentSize(keep);
  }
}

void CrossRanKingChristmasRewardRender::OnClickGet() {
  const auto* m = data_.AsObject<CrossRanKingMilestone>();
  if (!m) return;
  // One button has two uses: a reachable reward is requested from the server by the milestone's
  // own index, and otherwise the click only shows what the award is. Nothing is marked as claimed
  // here; that waits for new data and a flush.
  if (can_get_reward_) {
    if (CrossRanKingCtrl::Instance)
      CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::WishingTree, kWishOpGetAward, m->index);
    return;
  }
  // Not reached, or claimed: the first award's tip.
  const std::vector<CommonFunc::AwardData> awards = CommonFunc::ChangeDataListByParam(m->awards, true, true, false);
  if (!awards.empty() && TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(ViewValue::Object(awards.front()));
}

// ------------------------------------------------------------------------ the wishing tree page

void CrossRanKingView::InitChristmasView() {
  XUI::AddClickEventListener(GetWidget("btn_store"), [this] { OnClickOpenStore(); }, true);
  UpdateTurnTableItems();
  // The bar, like the grid and the showcase cells, is made only if it doesn't exist yet, so
  // running the init again keeps the present one.
  if (!wish_bar_) {
    if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog9_role_christmas"))) {
      wish_bar_ = std::make_unique<ProgressBar>();
      wish_bar_->SetView(bar);
      wish_bar_->SetTotalTime(kWishBarSeconds);
      // Starts empty, so the first flush takes the bar from 0 to the current progress.
      wish_bar_->SetPercent(0);
    }
  }
  UpdateTreasureBtns();
  UpdateRewardList();
  // Comes last because it fills the bar and the grid, and it skips whichever of them hasn't been
  // made.
  FlushChristmas();
}

void CrossRanKingView::UpdateTurnTableItems() {
  Node* holder = GetWidget("layout_list_cells");
  const CrossRanKingChristmasRecord* r = WishRecord();
  // Before a record has arrived nothing is built, and the call can be repeated later. Once there
  // are cells a further call does nothing, so the showcase isn't refreshed by it.
  if (!holder || !r || !wish_cells_.empty()) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  const std::vector<CommonFunc::AwardData> show = CommonFunc::ChangeDataListByParam(r->tClientShowLib, true, true);
  // Stops at the shorter of the item list and the nine places; further items are left out.
  for (size_t i = 0; i < show.size() && i < static_cast<size_t>(kWishShowCells); ++i) {
    auto ph = ph_list.find("ph_cell_" + std::to_string(i + 1));
    // A missing placeholder costs only its own item. Item i belongs to placeholder i + 1, so the
    // others keep their places.
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<BaseCell>();
    cell->AddTo(holder, kWishZ);
    const Rect& p = ph->second;
    // Centres the cell in its placeholder and then adds the shift: a placeholder 10 wider than the
    // cell gives 5 + 2 = 7 from its left edge.
    cell->SetPosition(p.origin.x + (p.size.width - BaseCell::kSize) / 2 + kWishCellShift.x,
                      p.origin.y + (p.size.height - BaseCell::kSize) / 2 + kWishCellShift.y);
    cell->SetData(ViewValue::Object(show[i]));
    wish_cells_.push_back(std::move(cell));
  }
}

void CrossRanKingView::UpdateTreasureBtns() {
  for (int k = 1; k <= 2; ++k) {
    auto* btn = dynamic_cast<Button*>(GetWidget("btn_search_" + std::to_string(k)));
    if (!btn) continue;
    btn->setTitleColor(kWishButtonTitle);
    // k is captured by value, so each button keeps its own number after the loop ends: 1 for a
    // single draw, 2 for ten.
    XUI::AddClickEventListener(btn, [this, k] { OnClickTreasure(k); }, true);
  }
}

void CrossRanKingView::UpdateRewardList() {
  Node* page = GetWidget("layout_cross_christmas");
  if (!page || wish_grid_) return;
  const Rect r = PlaceholderRect("ph_christmas_reward_list", Rect(20, 20, 700, 100));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_christmas_reward_item");
  // Five places side by side across the grid.
  std::vector<Vec2> places;
  // At the fallback width of 700 the places start at 0, 140, 280, 420 and 560.
  for (int i = 0; i < kWishMilestones; ++i) places.push_back({static_cast<float>(i) * r.size.width / kWishMilestones, 0});
  wish_grid_ = std::make_unique<BaseGrid>();
  wish_grid_->CreateCellsByPos(r.size.width, r.size.height, places, [] { return std::make_unique<CrossRanKingChristmasRewardRender>(); },
                               item ? &*item : nullptr);
  wish_grid_->AddTo(page, r.origin.x, r.origin.y, kWishZ);
}

void CrossRanKingView::FlushChristmas() {
  // The record may be null here. The page is then drawn as empty, with no milestones, a count of
  // 0, no glow and a bar at 0, rather than left with old values.
  const CrossRanKingChristmasRecord* r = WishRecord();
  const int64_t count = r ? r->nActorCount : 0;
  if (wish_grid_) {
    std::vector<ViewValue> cells;
    if (r)
      for (const CrossRanKingMilestone& m : r->tSortData) cells.push_back(ViewValue::Object(m));
    // Set even when the list is empty, so that milestones from an earlier flush don't stay on
    // show.
    wish_grid_->SetDataList(cells);
  }
  if (auto* total = dynamic_cast<RichText*>(GetWidget("rich_total_recharge")); total && Language::Instance) {
    RichTextUtil::ParseRichText(total, Language::Instance->Format("CommonActivityTab", "ChristmasTotalCount", count), kWishTextFont);
    XUI::RichTextSetCenter(total);
  }
  XUI::SetButtonEffect(GetWidget("btn_store_effect"), r && r->nStoreFlag > 0, kWishGlowEffect);
  if (wish_bar_) wish_bar_->SetPercent(r ? static_cast<float>(r->nPerCont) : 0.f, true);
  if (auto* cost = dynamic_cast<Label*>(GetWidget("lbl_cost_1")); cost && Language::Instance) {
    const CrossRanKingData* m = WishModel();
    // The price comes from the carnival table and not from the record, so it can be shown before
    // the record arrives; without a table it is 0.
    const int64_t spend = m && m->GetCfg() ? m->GetCfg()->WishingTreeCfg.addDrawCnt.consumeCnt : 0;
    cost->setString(Language::Instance->Format("CrossRanKing", "ChristmasConsume", spend, r ? r->nRestCnt : int64_t{0}));
  }
}

Vec2 CrossRanKingView::GetStartPos(int k) {
  const float w = HandleRenderUnit ? HandleRenderUnit->GetWidth() : 0;
  const float h = HandleRenderUnit ? HandleRenderUnit->GetHeight() : 0;
  if (w <= 0 || h <= 0) return {0, 0};
  // In a window of 1000 by 600, button 1 gives (610, 200) and button 2 gives (730, 200), 120
  // further right. A window without a size gives the origin.
  return {w / 2 + 120.f * static_cast<float>(k) - 10, h / 2 - 100};
}

Vec2 CrossRanKingView::GetEndPos() {
  const float w = HandleRenderUnit ? HandleRenderUnit->GetWidth() : 0;
  const float h = HandleRenderUnit ? HandleRenderUnit->GetHeight() : 0;
  if (w <= 0 || h <= 0) return {0, 0};
  const Node* store = GetWidget("btn_store");
  const Size s = store ? store->getContentSize() : Size();
  // The warehouse button supplies only its size; the place itself is worked out from the window's
  // centre. In a window of 1000 by 600 with a button of 80 by 80 this is (860, 440).
  return {w / 2 + 320 + s.width / 2, h / 2 + 180 - s.height / 2};
}

void CrossRanKingView::OnClickTreasure(int k) {
  // Guards the array read below, where k - 1 must be 0 or 1.
  if (k < 1 || k > 2) return;
  // Nothing is tested first: the server decides whether the draw goes.
  if (CrossRanKingCtrl::Instance)
    CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::WishingTree, kWishOpXunbao, kWishDrawCounts[k - 1]);
  if (HeavenTreasureCtrl::Instance && HeavenTreasureCtrl::Instance->data) {
    // The flight's data lives in the treasure model, not in this view. The index and both
    // positions are stored with each click, whether or not the server accepts the draw.
    HeavenTreasureCtrl::Instance->data->SetCurIndex(k);
    HeavenTreasureCtrl::Instance->data->SetXunbaoEffectPos(GetStartPos(k), GetEndPos());
  }
}

void CrossRanKingView::OnClickOpenStore() {
  // The request for the warehouse data doesn't depend on the window: it is sent even when there is
  // no view manager to open one.
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendReturnWarehouseDataReq();
  if (ViewManager* vm = ViewManager::Instance) {
    vm->Open(ViewName::Explore, TabIndex::explore_main);
    // Follows Open, so the explore window is asked for before it is told to flush its store.
    vm->FlushView(ViewName::Explore, 0, "flush_store");
  }
}

void CrossRanKingView::UpdateChristmasTimeLab(int64_t remain) {
  auto* label = dynamic_cast<RichText*>(GetWidget("rich_christmas_time"));
  if (!label || !Language::Instance) return;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain);
  RichTextUtil::ParseRichText(label, Language::Instance->Format("CommonActivityTab", "ChristmasTime", t.day, t.hour, t.min, t.s),
                              kWishTextFont);
}

void CrossRanKingView::ReleaseChristmasView() {
  for (auto& c : wish_cells_)
    if (Node* v = c->GetView()) v->setVisible(false);
  // Besides freeing the cells, the empty list and the two null pointers below are what the init
  // functions test, so the next init builds the page again.
  wish_cells_.clear();
  wish_grid_.reset();
  wish_bar_.reset();
}
