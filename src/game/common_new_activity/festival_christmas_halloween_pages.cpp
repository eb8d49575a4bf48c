// The Christmas treasure search and the Halloween dungeon page.
#include "game/common_new_activity/festival_christmas_halloween_pages.h"

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_draw4_ui.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/explore/explore_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/time/time_util.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Draws the Christmas search page, its milestone cells and the Halloween page from their page
// records, and sends the player's requests through SendOf. InitView makes the widgets, OnFlush
// fills them from the current record, and ReleaseCallBack drops them. The Christmas showcase and
// prices need a record as well as a layout, so BuildFromRecord is tried from both InitView and
// OnFlush until it succeeds. Milestone cells get their rows through the grid and send their own
// claims.
constexpr const char* kXmasTab = "CommonActivityTab";

std::string XmasText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : "";
}

// The meaning of p1 and p2 belongs to the page type: for Christmas p1 is the operation and p2 a
// milestone or a pack, for Halloween p1 is the operation and p2 stays 0. Without a controller the
// request is dropped.
void SendOf(std::string_view view, int type, int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, p1, p2);
}

// True as soon as the warehouse list has an entry, and false while there is no controller. It is
// read during a flush, so the store button's glow follows the list at the next flush, not at the
// moment the list changes.
bool WarehouseHoldsFirst() {
  return ExploreCtrl::Instance && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty();
}

// A role model path builder as the role display takes it.
RoleDisplay::PathFunc RolePath(ResPath::ModelPathFunc fn) {
  // Adapts a five-argument path builder to the three arguments the display passes: the last two
  // are fixed at 0 and false, and the result is cut down to its path and name.
  return [fn](int id, const std::string& action, int dir) {
    const AnimRes res = fn(id, action, dir, 0, false);
    return std::make_pair(res.path, res.name);
  };
}

}  // namespace

// ---------------------------------------------------------------------------- milestone cell

void ChristmasRewardRender::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_get"), [this] { OnClickGet(); }, true);
  number_ = std::make_unique<NumberBar>();
  number_->SetRootPath(ResPath::GetFUINumberRoot() + "integral_act_");
  number_->SetSpace(-1);
  number_->SetGravity(1);
  // The scene takes over the view here, while number_ stays with the cell as the handle through
  // which OnFlush writes the count.
  if (std::unique_ptr<Node> view = number_->TakeView()) {
    if (Node* at = KitNode(node_t_list, "img_001")) view->setPosition(at->getPosition().x + 37, at->getPosition().y - 8);
    root->addChild(std::move(view), 20);
  }
}

// Puts the cell in one of three states. With a count of 50, a total of 49 leaves the button
// enabled without a glow, and a click previews the awards; a total of 50 makes it glow, and a
// click claims. Once the status is AlreadyDraw the button is disabled and the taken mark shows,
// whatever the total.
void ChristmasRewardRender::OnFlush() {
  const auto* m = data_.AsObject<ChristmasMilestone>();
  if (!m) return;
  if (number_) number_->SetNumber(m->count);
  // Cleared on every flush, so a cell whose milestone has just been taken does not keep the right
  // to claim from its previous row.
  canGetReward = false;
  Node* get = KitNode(node_t_list, "btn_get");
  Node* glow = KitNode(node_t_list, "btn_get_1");
  const bool taken = m->status == ComTemplateActConfig::AlreadyDraw;
  bool glowing = false;
  if (taken) {
    XUI::SetButtonEnabled(get, false);
  } else {
    XUI::SetButtonEnabled(get, true);
    if (m->count <= m->nActorCount) {
      canGetReward = true;
      glowing = true;
    }
  }
  // This has to come before the loop below, which looks for the effect's sprite among the button's
  // children to scale it.
  XUI::SetButtonEffect(glow, glowing, kGlowEffect);
  if (glow && glowing)
    for (const auto& child : glow->getChildren())
      if (dynamic_cast<AnimateSprite*>(child.get())) child->setScale(kGlowScale);
  if (Node* mark = KitNode(node_t_list, "img_has_get")) mark->setVisible(taken);
}

// Acts on the canGetReward set by the last flush instead of comparing the totals again, so the
// click agrees with the glow on screen.
void ChristmasRewardRender::OnClickGet() {
  const auto* m = data_.AsObject<ChristmasMilestone>();
  if (!m) return;
  if (canGetReward) {
    // A cell holds no pointer to its page, so the view name travels in the milestone row, and the
    // type is fixed because these cells serve the Christmas page.
    SendOf(m->view_name, CommonNewActivityData::CommonTabType::Christmas, ChristmasRender::OPERATE_TYPE::GET_AWARD, m->index);
    return;
  }
  if (AchieveCtrl::Instance && AchieveCtrl::Instance->liveness_prize_view)
    AchieveCtrl::Instance->liveness_prize_view->ShowData(m->awards, XmasText(kXmasTab, "ChristmasTitle02"), kPreviewX,
                                                         kPreviewY);
}

// ---------------------------------------------------------------------------- Christmas page

ChristmasRender::ChristmasRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

// Called in this body because virtual calls made from a base destructor no longer reach this
// class's ReleaseCallBack.
ChristmasRender::~ChristmasRender() { DeleteMe(); }

void ChristmasRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_store"), [this] { OnClickStore(); }, true);
  if (auto* bar = dynamic_cast<LoadingBar*>(KitNode(node_t_list, "prog9_role_christmas"))) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetTotalTime(1);
    bar_->SetPercent(0);
  }
  // Buttons count from 1, and i is captured by value, so each handler keeps its own pack number
  // after the loop ends.
  for (int i = 1; i <= BTN_NUM; ++i)
    XUI::AddClickEventListener(KitNode(node_t_list, Str("btn_search_", i)), [this, i] { OnClickSearch(i); }, true);
  // Does nothing when no usable record is there yet; OnFlush tries again.
  BuildFromRecord();
  if (auto ph = ph_list.find("ph_reward_list"); ph != ph_list.end()) {
    const LayoutRecord* item = KitLayout(festival_draw4_ui::kTable, festival_draw4_ui::kChristmasCell);
    grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kMilestones;
    p.col = kMilestones;
    p.row = 1;
    // The cell's own layout gives the size; without one the placeholder is shared out, so a width
    // of 600 gives six cells of 100.
    p.w = item ? item->w : ph->second.size.width / kMilestones;
    p.h = item ? item->h : ph->second.size.height;
    p.start_index = 1;
    p.show_has_data_cell = false;
    // The cell layout is copied: the loaded table may be let go while the grid lives.
    std::optional<LayoutRecord> cell_layout;
    if (item) cell_layout = *item;
    // The grid calls this for its cells after InitView may have returned, so the layout is
    // captured by value and not by reference.
    p.itemRender = [cell_layout]() -> std::unique_ptr<BaseRender> {
      auto cell = std::make_unique<ChristmasRewardRender>();
      if (cell_layout) cell->SetUiConfig(*cell_layout);
      return cell;
    };
    grid_->CreateCells(p);
    grid_->AddTo(root, ph->second.origin.x, ph->second.origin.y, 100);
  }
}

// Fills the parts that are set once. Every early return comes before the flag is set, so a missing
// view or record, or one whose showcase and prices are both empty, leaves the work for a later
// flush. One filled list is enough to count as done, and after that new records do not alter the
// showcase or the prices.
void ChristmasRender::BuildFromRecord() {
  Node* root = GetView();
  const ChristmasPageRecord* r = GetRecord();
  if (built_from_record_ || !root || !r || (r->tClientShowLib.empty() && r->nDrawCost.empty())) return;
  // Made once, from the first record with the config (a page shown before the window's first
  // answer has none at its build).
  built_from_record_ = true;
  Node* holder = KitNode(node_t_list, "layout_list_cells");
  if (!holder) holder = root;
  // Placeholders are in page coordinates but the cells become children of the holder, so its
  // position is subtracted: a slot at x 120 in a holder at x 40 counts from x 80. When the page
  // itself is the holder, nothing is subtracted.
  const Vec2 origin = holder == root ? Vec2() : holder->getPosition();
  const std::vector<CommonFunc::AwardData> shows = CommonFunc::ChangeDataListByParam(r->tClientShowLib, true, true);
  // Stops at nine cells or at the end of the showcase, whichever comes first. An item without a
  // placeholder is passed over and does not push later items into other slots.
  for (int i = 1; i <= TOTAL_CELL && static_cast<size_t>(i) <= shows.size(); ++i) {
    auto ph = ph_list.find(Str("ph_cell_", i));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<CommonCell>();
    const Rect& p = ph->second;
    // The cell's centre at the slot's centre, 2 right and 2 up.
    cell->SetPosition(p.origin.x + p.size.width / 2 + 2 - BaseCell::kSize / 2 - origin.x,
                      p.origin.y + p.size.height / 2 + 2 - BaseCell::kSize / 2 - origin.y);
    cell->AddTo(holder, 10);
    cell->SetData(shows[static_cast<size_t>(i) - 1]);
    cells_.push_back(std::move(cell));
  }
  for (int i = 1; i <= BTN_NUM; ++i) {
    // A missing pack row leaves its button as laid out.
    if (static_cast<size_t>(i) > r->nDrawCost.size()) continue;
    // Packs are numbered from 1 and rows from 0, so pack 2 reads row 1.
    const QixiCostRow& cost = r->nDrawCost[static_cast<size_t>(i) - 1];
    if (auto* price = dynamic_cast<Label*>(KitNode(node_t_list, Str("lbl_cost_", i)))) {
      price->setString(Str(cost.needYB));
      price->setHorizontalAlignment(TextHAlign::Left);
    }
    if (auto* b = dynamic_cast<Button*>(KitNode(node_t_list, Str("btn_search_", i))))
      b->setTitleText(Language::Instance ? Language::Instance->Format("Treasure", "TreasureCount", cost.count) : "");
  }
}

void ChristmasRender::OnFlush() {
  const ChristmasPageRecord* r = GetRecord();
  if (!r) return;
  BuildFromRecord();
  if (grid_) {
    // Keyed by the milestone's own index and not by its place in the list, so the order of
    // tSortData does not decide which cell shows it.
    std::map<int, ViewValue> rows;
    for (const ChristmasMilestone& m : r->tSortData) rows[m.index] = ViewValue::Object(m);
    grid_->SetDataList(rows);
  }
  if (auto* total = dynamic_cast<RichText*>(KitNode(node_t_list, "rich_total_recharge"))) {
    RichTextUtil::ParseRichText(
        total, Language::Instance ? Language::Instance->Format(kXmasTab, "ChristmasTotalCount", r->nActorCount) : "", kFontSize);
    XUI::RichTextSetCenter(total);
  }
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_store_effect"), WarehouseHoldsFirst(), kStoreEffect);
  // 101 past the last milestone: the bar stands full.
  if (bar_ && r->nPerCont) {
    // bar_shown_ is false for the first percent and true from then on, which lets the bar tell its
    // first fill from later changes. A record without a percent leaves the bar as it stands.
    bar_->SetPercent(static_cast<float>(std::min(*r->nPerCont, 100.0)), bar_shown_);
    bar_shown_ = true;
  }
}

// The host window's 1 s tick calls this for every page it holds, not just the open tab, so a
// hidden page leaves early and spares the text parsing.
void ChristmasRender::Update() {
  Node* root = GetView();
  if (!root || !root->isVisible() || !CommonNewActivityData::Instance) return;
  auto* time = dynamic_cast<RichText*>(KitNode(node_t_list, "rich_christmas_time"));
  if (!time || !Language::Instance) return;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(CommonNewActivityData::Instance->GetRemainTime(GetName()));
  RichTextUtil::ParseRichText(time, Language::Instance->Format(kXmasTab, "ChristmasTime", t.day, t.hour, t.min, t.s), kFontSize);
}

// Starts are 120 apart per pack and the end is the same for all. On a 1000 x 600 screen with an 80
// x 60 store button, pack 2 starts at (500 + 240 - 10, 300 - 80) = (730, 220) and ends at (500 +
// 350 + 40, 300 + 230 - 30) = (890, 500). A missing store button counts as size 0.
std::pair<Vec2, Vec2> ChristmasRender::FlyPath(int i, float w, float h) const {
  const Node* store = KitNode(node_t_list, "btn_store");
  const Size s = store ? store->getContentSize() : Size(0, 0);
  return {Vec2(w / 2 + 120.0f * static_cast<float>(i) - 10, h / 2 - 80), Vec2(w / 2 + 350 + s.width / 2, h / 2 + 230 - s.height / 2)};
}

// Both the range test and the price come from the record, so a pack without a price row sends
// nothing. Gold equal to the price is enough; one less gives the hint and no request. Without role
// data the gold counts as 0.
void ChristmasRender::OnClickSearch(int i) {
  const ChristmasPageRecord* r = GetRecord();
  if (!r || i < 1 || static_cast<size_t>(i) > r->nDrawCost.size()) return;
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (gold < r->nDrawCost[static_cast<size_t>(i) - 1].needYB) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(XmasText("Common", "NoEnoughGold"));
    return;
  }
  SendOf(GetName(), GetType(), OPERATE_TYPE::XUNBAO, i);
  // The store button's glow reads the warehouse list, and a search can change that list, so fresh
  // data is requested along with it.
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendReturnWarehouseDataReq();
  if (HeavenTreasureCtrl::Instance) {
    // Without a render unit the screen counts as 0 x 0, and the path is still stored: pack 1 then
    // starts at (110, -80).
    const float w = HandleRenderUnit ? HandleRenderUnit->GetWidth() : 0, h = HandleRenderUnit ? HandleRenderUnit->GetHeight() : 0;
    const auto [start, end] = FlyPath(i, w, h);
    HeavenTreasureCtrl::Instance->data->SetCurIndex(i);
    HeavenTreasureCtrl::Instance->data->SetXunbaoEffectPos(start, end);
  }
}

void ChristmasRender::OnClickStore() {
  // The draw warehouse stands on the treasure hunt window's first tab.
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_main);
  // Sent after Open and to the same tab, so the flush is meant for the window just opened.
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_main, "flush_store");
}

// The flush tests grid_ and bar_ before using them, so emptying them here is a state it can meet.
void ChristmasRender::ReleaseCallBack() {
  cells_.clear();
  grid_.reset();
  bar_.reset();
}

// ---------------------------------------------------------------------------- Halloween

HalloweenRender::HalloweenRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

// Defined here because the header only forward-declares the list and the role display, and
// destroying their unique_ptr members needs the full types.
HalloweenRender::~HalloweenRender() { DeleteMe(); }

void HalloweenRender::Send(int p1) { SendOf(GetName(), GetType(), p1, 0); }

void HalloweenRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_receive"), [this] { OnClickReceive(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_enter_fuben"), [this] { OnClickEnter(); }, true);
  if (auto ph = ph_list.find("ph_reward_list"); ph != ph_list.end())
    reward_list_ = MakeRewardStrip(root, ph->second, [] { return std::make_unique<CommonCell>(); }, {.gap = 5, .spread = false});
  role_ = std::make_unique<RoleDisplay>(root, RolePath(&ResPath::GetRoleAnimPath), RolePath(&ResPath::GetWuqiAnimPath),
                                        RolePath(&ResPath::GetChibangAnimPath));
  if (Node* v = role_->GetView()) v->setLocalZOrder(1);
  // Centred on the placeholder, then lowered by kRoleDrop: a placeholder at y 200 and 100 high
  // puts the model at 200 + 50 - 40 = 210.
  if (auto ph = ph_list.find("ph_effect"); ph != ph_list.end())
    role_->SetPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2 - kRoleDrop);
  role_->SetScale(1);
}

// Works in two stages: the reward strip and the model need just the record, while the texts and
// glows also need its config and the text tables. Without those the strip and the model are still
// refreshed and the rest keeps what it showed.
void HalloweenRender::OnFlush() {
  const HalloweenPageRecord* r = GetRecord();
  if (!r) return;
  if (reward_list_) reward_list_->SetDataList(RewardValuesAsIs(r->tAwards));
  if (role_ && !r->tClientEffect.role.empty()) {
    const int64_t sex = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
    // The sex value is the index into the model list. A value outside the list leaves the current
    // model in place instead of reading past the end.
    if (sex >= 0 && static_cast<size_t>(sex) < r->tClientEffect.role.size()) {
      role_->SetRoleModel(r->tClientEffect.role[static_cast<size_t>(sex)]);
      role_->Show("stand", 4);
    }
  }
  if (!r->config || !Language::Instance) return;
  const HalloweenConfig& c = *r->config;
  // A text whose widget is absent from the layout is skipped on its own; the others are still
  // written.
  auto write = [&](const char* name, const std::string& text, bool centred = false) {
    auto* rich = dynamic_cast<RichText*>(KitNode(node_t_list, name));
    if (!rich) return;
    RichTextUtil::ParseRichText(rich, text, kFontSize);
    if (centred) XUI::RichTextSetCenter(rich);
  };
  const int64_t left = r->EntriesLeft();
  write("rich_total_charge_num", Language::Instance->Format(kXmasTab, "HalloweenConsumeNum", r->nConsumeYB));
  write("rich_left_times", Language::Instance->Format(kXmasTab, "HalloweenLeftTimes", left));
  // The clears are capped at the target, so 5 clears towards 3 read as 3 of 3.
  write("rich_complete_1", Language::Instance->Format(kXmasTab, "HalloweenTips1", c.passTime,
                                                      std::min<int64_t>(r->nPassTimes, c.passTime), c.passTime),
        true);
  write("rich_complete_2", Language::Instance->Format(kXmasTab, "HalloweenTips2", c.consumeYbAdd), true);
  // Glows once the clears reach the target and while nFlag is 0. This sets the effect alone and
  // does not enable or disable the button.
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_receive"), r->nPassTimes >= c.passTime && r->nFlag == 0,
                       festival_looks::kActNowEffect);
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_enter_fuben"), left > 0, festival_looks::kActNowEffect);
}

// No local test of clears or of the flag comes first: a click without the glow sends the request
// too, and the server answers it.
void HalloweenRender::OnClickReceive() { Send(1); }
void HalloweenRender::OnClickEnter() { Send(0); }

void HalloweenRender::ReleaseCallBack() {
  reward_list_.reset();
  role_.reset();
}
