/*
 * Builds the window once in LoadCallBack, then redraws it from LilianData and the ExperienceConfig
 * table through FullRedraw, which derives the page and the current layer that DrawColumns, the tap
 * handler and the fight button all read. A one-second Tick drives the rest: it counts towards the
 * next refresh request, starts the reward flight and runs down the boost time. Requests go out
 * through LilianCtrl::LilianReq, and nothing here waits for an answer; redraws come in through
 * OnFlush. ReleaseCallBack drops the parts so that the next load builds them again.
 */
#include "game/lilian/lilian_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/server/lilian_tables.h"
#include "base/format.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/time/time_util.h"
#include "game/vip/vip_ctrl.h"
#include "platform/host/particle_system.h"
#include "platform/scene/actions.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"

namespace {

constexpr float kFontSize = 16;
constexpr float kIconScale = 0.6f;
// Passed to the list as its item interval, so neighbouring layer cells overlap by two units.
// AfterListRefresh adds the same value to the item width, and its scroll sum is only right while
// both use this constant.
constexpr float kCheckOverlap = -2;
constexpr int kParticleZ = 100;

// Looks a widget up by name and gives null when the name is absent, so callers test the result
// instead of the lookup.
template <class T>
T* Child(const XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.as<T>();
}

// A null node or one that is not a RichText is skipped, so callers can pass a lookup result
// straight in. Empty text is still parsed, which is how DrawColumns clears a line.
void DrawRich(Node* node, const std::string& text) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  const C3b c = COLOR3B.COLOR_FFE9B9;
  RichTextUtil::ParseRichText(rich, text, kFontSize, Color3B{c.r, c.g, c.b});
}

void ShowImage(Node* node, const std::string& path) {
  auto* image = dynamic_cast<ImageView*>(node);
  if (!image) return;
  if (image->getTexturePath() != path) {
    // The size is taken before the texture changes and put back after, so the image keeps the size
    // it had whatever the new picture measures. An unchanged path skips the reload but still makes
    // the image visible.
    const Size size = image->getContentSize();
    image->loadTexture(path);
    image->setContentSize(size);
  }
  image->setVisible(true);
}

std::string LiLianText(const char* key) { return Language::Instance ? Language::Instance->Text("LiLian", key) : ""; }

// An item record of a layer row's award list for a pass cell.
struct PassCellItem {
  int id = 0;
  int count = 0;
  int bind = 0;
};

// The search follows the order of the rows and the first match wins. In config_tab the common
// window layouts come before this window's own, so an item template needs a name they don't use.
const LayoutRecord* FindRecord(const std::vector<XuiLayoutRow>& rows, const char* name) {
  for (const XuiLayoutRow& r : rows)
    if (r.config)
      if (const LayoutRecord* found = FindLayoutRecord(*r.config, name)) return found;
  return nullptr;
}

// A list over the placeholder `ph` whose rows are R built from the layout's item template
// `item` (hidden where the layout drew it); null without either.
template <class R>
std::unique_ptr<ListView> TemplateList(const std::vector<XuiLayoutRow>& rows, const XuiPhList& ph_list, Node* proto,
                                       const char* ph, const char* item_name, ScrollDirection dir) {
  auto at = ph_list.find(ph);
  const LayoutRecord* rec = FindRecord(rows, item_name);
  if (!rec || at == ph_list.end()) return nullptr;
  // A copy, because the shared layout record must keep its kind and position. The copy's position
  // becomes 0,0 since the list places each row, and the drawn template is hidden only once both
  // lookups have succeeded.
  LayoutRecord item = *rec;
  item.kind = "layout";
  item.x = item.y = 0;
  if (proto) proto->setVisible(false);
  const Rect a = at->second;
  // The factory captures the record by value because the list calls it after this function has
  // returned.
  return ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, dir, [item] {
    auto r = std::make_unique<R>();
    r->SetUiConfig(item);
    return r;
  });
}

}  // namespace

// ---------------------------------------------------------------------------------- texts

double LiLianView::PerHour(int64_t count) {
  const int period = ExperienceConfig ? ExperienceConfig->awardGetTime : 0;
  // A missing table or a period of 0 gives a yield of 0 instead of a division by zero. With a
  // period of 10 seconds and a count of 5 the result is 3600 * 5 / 10 = 1800 an hour.
  if (period <= 0) return 0;
  return 3600.0 * static_cast<double>(count) / period;
}

std::string LiLianView::AmountText(double amount, bool accrued) {
  // A whole number shows as it is; a fraction with up to two places, trailing zeros dropped.
  auto number = [](double v) {
    char buf[64];
    // The tolerance lets a quotient that misses a whole number by a rounding error still print
    // without decimals.
    if (std::fabs(v - std::round(v)) < 1e-9) {
      std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
      std::snprintf(buf, sizeof buf, "%.2f", v);
      std::string s = buf;
      while (!s.empty() && s.back() == '0') s.pop_back();
      // The loop above stops at the point, so zeros of the whole part survive: 1.50 becomes 1.5,
      // and 10.00 becomes 10. and then loses the point here.
      if (!s.empty() && s.back() == '.') s.pop_back();
      return s;
    }
    return std::string(buf);
  };
  // The limit itself already takes the short form: 10000 is passed on as 1 and 12345 as 1.23,
  // while 9999 stays a plain number. Without a language table the divided number appears with no
  // unit text.
  if (amount >= 10000)
    return Language::Instance ? Language::Instance->Format("LiLian", accrued ? "String5" : "String2", number(amount / 10000)) : number(amount / 10000);
  return number(amount);
}

std::string LiLianView::YieldText(const AwardEntry& award) {
  const ItemConfigRecord* cfg = ItemData::Config(award.id, award.type);
  if (!cfg || !Language::Instance) return "";
  // The configured count is for one award period, so it goes through PerHour first; AwardText
  // shows its count unconverted.
  return Language::Instance->Format("LiLian", "String3", cfg->name, AmountText(PerHour(award.count)));
}

std::string LiLianView::AwardText(int id, int type, int64_t count, bool accrued) {
  const ItemConfigRecord* cfg = ItemData::Config(id, type);
  if (!cfg) return "";
  return FormatText("%sx%s", cfg->name, AmountText(static_cast<double>(count), accrued));
}

void LiLianView::ShowItemIcon(Node* image, int id, int type) {
  if (!image) return;
  const ItemConfigRecord* cfg = ItemData::Config(id, type);
  if (!cfg) {
    image->setVisible(false);
    return;
  }
  ShowImage(image, ResPath::GetItem(cfg->icon));
  // The scale is set only here, after the picture is in place; the flight icons use ShowImage
  // directly because their actions run their own scale.
  image->setScale(kIconScale);
}

// ---------------------------------------------------------------------------------- renders

LilianCheckRender::~LilianCheckRender() = default;

// Draws one layer cell against the number of layers passed. With 13 passed, cell 12 gets the
// passed mark, cell 13 the current mark and cell 14 none.
void LilianCheckRender::OnFlush() {
  const auto* item = data_.AsObject<LilianCheckItem>();
  if (!item) return;
  const int n = item->layer;
  const int passed = LilianData::Instance ? LilianData::Instance->GetCurCheckIndex() : 0;
  if (auto* label = Child<Label>(node_t_list, "text_1")) label->setString(FormatText("第%d层", n));
  if (Node* mark = Child<Node>(node_t_list, "img_pass")) {
    if (n < passed) ShowImage(mark, ResPath::GetLilian(kPassed));
    else if (n == passed) ShowImage(mark, ResPath::GetLilian(kCurrent));
    else mark->setVisible(false);
  }
  const ExperienceLayerRow* row = ExperienceConfig ? ExperienceConfig->Layer(n) : nullptr;
  // The reward box needs a table row that asks for it and has at least one award, and the current
  // layer doesn't show it. The test also guards the code below: past the early return, row is not
  // null and front() is valid.
  const bool box = n != passed && row && row->showBox == 1 && !row->awards.empty();
  for (const char* name : {"img_reward_bg", "img_reward_item_bg", "img_item_icon", "text_reward"})
    if (Node* w = Child<Node>(node_t_list, name)) w->setVisible(box);
  if (!box) return;
  const AwardEntry& first = row->awards.front();
  if (const ItemConfigRecord* cfg = ItemData::Config(first.id, first.type)) {
    if (Node* icon = Child<Node>(node_t_list, "img_item_icon")) ShowImage(icon, ResPath::GetItem(cfg->icon));
  }
  if (auto* label = Child<Label>(node_t_list, "text_reward")) label->setString(FormatText("第%d层", first.count));
}

LilianRewardRender::~LilianRewardRender() = default;

// An accrued reward row: the count is shown as a total, in the accrued wording, next to the item's
// icon.
void LilianRewardRender::OnFlush() {
  const auto* award = data_.AsObject<MsgLilianAward>();
  if (!award) return;
  DrawRich(Child<Node>(node_t_list, "rich_cur_lilian_reward_1"), LiLianView::AwardText(award->id, award->type, award->count, true));
  LiLianView::ShowItemIcon(Child<Node>(node_t_list, "img_cur_lilian_reward_1"), award->id, award->type);
}

// ---------------------------------------------------------------------------------- window

LiLianView::LiLianView() : XuiBaseView(ViewName::LiLianView) {
  def_index = TabIndex::lilian;
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/lilian.png"};
  titlePath = ResPath::GetTitle("lilian");
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {"common_new_ui_cfg", 2, {0}}, {kLayout, 1, {0}}};
  // The default maker of the flight particle; SetParticleFactory can replace it, and StartParticle
  // copes with an empty function or a null result.
  particle_factory_ = [](const std::string& file) -> std::unique_ptr<Node> { return ParticleSystem::create(file); };
  // DrawColumns hands the pass cells their data as PassCellItem, so the type is registered before
  // any cell exists.
  BaseCell::RegisterItemType<PassCellItem>();
}

// DeleteMe is called here and not left to the base destructor: virtual calls made from it still
// reach this class's overrides, and the members are still alive.
LiLianView::~LiLianView() { DeleteMe(); }

BaseCell* LiLianView::GetPassCell(int i) const {
  // The index is 1-based like the placeholder names. The lower bound is tested first, so a
  // negative number never reaches the unsigned cast; 0 or a number past the last cell gives null.
  return i >= 1 && static_cast<size_t>(i) <= pass_cells_.size() ? pass_cells_[static_cast<size_t>(i) - 1].get() : nullptr;
}

void LiLianView::LoadCallBack(int, int) {
  // Without this page neither the lists, the pass cells nor the boss display are built, and
  // FullRedraw then returns at once because it needs the layer list.
  Node* page = GetWidget("layout_lilian");
  // 1. the flying icons
  if (Node* first = GetWidget("img_get_lilian_reward_1")) flight_start_ = first->getPosition();
  // Both icons are hidden until PlayFlight shows them. The start point was read from the first
  // icon alone, and both take off from there.
  for (int i = 0; i < 2; ++i) {
    Node* icon = GetWidget("img_get_lilian_reward_" + std::to_string(i + 1));
    if (!icon) continue;
    ShowImage(icon, ResPath::GetItem(kFlightIcons[i]));
    icon->setVisible(false);
  }
  // 2. the one-second tick, a refresh now and a first tick
  if (!tick_.pending()) tick_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
  // The counter must be 0 before the direct Tick below: a tick that finds 0 sends no request, so
  // the refresh sent here isn't doubled. That tick leaves 1, and the timer's tick ten seconds
  // later finds 10 and asks again.
  tick_count_ = 0;
  remembered_pos_.reset();
  select_count_ = 0;
  LilianCtrl::LilianReq(LilianCtrl::kRefresh);
  Tick();
  // 3. the two lists
  if (page && !check_list_) {
    check_list_ = TemplateList<LilianCheckRender>(config_tab, ph_list, GetWidget("ph_lilian_check_item"),
                                                  "ph_lilian_check_list", "ph_lilian_check_item", ScrollDirection::Horizontal);
    if (check_list_) {
      check_list_->SetItemsInterval(kCheckOverlap);
      check_list_->SetSelectCallBack([this](BaseRender*, int index) { OnSelectLayer(index); });
      check_list_->fresh_view_end_callback = [this] { AfterListRefresh(); };
      check_list_->AddTo(page, 10);
    }
  }
  if (page && !reward_list_) {
    reward_list_ = TemplateList<LilianRewardRender>(config_tab, ph_list, GetWidget("ph_lilian_reward_item"),
                                                    "ph_lilian_award_list", "ph_lilian_reward_item", ScrollDirection::Vertical);
    if (reward_list_) {
      reward_list_->SetJumpDirection(ListView::Top);
      reward_list_->AddTo(page, 10);
    }
  }
  // 4. the buttons; the forms no control reaches stay hidden
  XUI::AddClickEventListener(GetWidget("btn_get_lilian_award"), [this] { OnClickTake(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_lilian_fight"), [this] { OnClickFight(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_lilian_tips"), [this] { OnClickHelp(); }, true);
  for (const char* name : {"layout_lilian_earning", "btn_buyMultiple", "rich_lilian_three"})
    if (Node* w = GetWidget(name)) w->setVisible(false);
  // 5. the pass cells, the boss caption and the boss display
  if (page && pass_cells_.empty()) {
    for (int i = 1; i <= 3; ++i) {
      auto at = ph_list.find("ph_pass_" + std::to_string(i));
      auto cell = std::make_unique<BaseCell>();
      // A missing placeholder only leaves the cell unplaced. It is still added, so that the
      // position in pass_cells_ keeps matching the award index in DrawColumns.
      if (at != ph_list.end()) cell->SetPosition(at->second.origin.x, at->second.origin.y);
      cell->AddTo(page, 10);
      cell->SetVisible(false);
      pass_cells_.push_back(std::move(cell));
    }
  }
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_lilian_tips"))) {
    const C3b c = COLOR3B.COLOR_FFE9B9;
    RichTextUtil::ParseRichText(tips, LiLianText("String1"), kFontSize, Color3B{c.r, c.g, c.b});
  }
  if (page && !boss_) {
    boss_ = std::make_unique<BossDisplay>(page);
    if (auto at = ph_list.find("ph_lilian_boss"); at != ph_list.end()) boss_->SetAnimPosition(at->second.origin.x, at->second.origin.y);
  }
  // 6. everything drawn
  FullRedraw();
}

void LiLianView::OnFlush(const XuiFlushParam& param_t, int) {
  // "all" covers the rewards too, so it wins when both keys arrive. "lilianReward" redraws just
  // the accrued list and its button and leaves the layer list and its selection alone.
  if (param_t.count("all")) {
    FullRedraw();
  } else if (param_t.count("lilianReward")) {
    DrawRewards();
  }
}

void LiLianView::ReleaseCallBack() {
  // The tick goes first, since its callback uses this view. The emptied pointers and cell vector
  // are what LoadCallBack tests to build anew, and the cleared position makes the next redraw
  // choose its selection afresh.
  tick_.Reset();
  check_list_.reset();
  reward_list_.reset();
  boss_.reset();
  pass_cells_.clear();
  remembered_pos_.reset();
  select_count_ = 0;
}

// ---------------------------------------------------------------------------------- tick

void LiLianView::Tick() {
  const LilianData* data = LilianData::Instance;
  if (!data) return;
  Node* over = GetWidget("text_lilian_overTips");
  // A full accrual returns before the request, the flight and the boost countdown, so all three
  // pause. With the counter held at 0, a full ten counts pass after the accrual has room again
  // before the next request.
  if (data->IsAccrualFull()) {
    if (over) over->setVisible(true);
    tick_count_ = 0;
    return;
  }
  if (over) over->setVisible(false);
  // The test for 0 is needed because 0 is also a multiple of kRefreshTicks; without it the first
  // tick after a reset would send a request.
  if (tick_count_ != 0 && tick_count_ % kRefreshTicks == 0) {
    LilianCtrl::LilianReq(LilianCtrl::kRefresh);
    PlayFlight();
  }
  ++tick_count_;
  // The boost time is counted down locally, one second a tick and never below 0, and stored back
  // in LilianData, where DrawBoostMarks reads it.
  if (data->GetHangUpTriTime() > 0) {
    LilianData::Instance->SetHangUpTriTime(data->GetHangUpTriTime() - 1);
    DrawBoostMarks();
  }
}

// ---------------------------------------------------------------------------------- redraw

void LiLianView::FullRedraw() {
  if (!check_list_) return;
  const int rows = ExperienceConfig ? static_cast<int>(ExperienceConfig->LayerConfig.size()) : 0;
  const int passed = LilianData::Instance ? LilianData::Instance->GetCurCheckIndex() : 0;
  // Clamped to the table's length, so a progress value beyond the last configured layer can't
  // select a page without rows.
  cur_index_ = std::min(passed, rows);
  // One is taken off first so that a full page stays on screen: layer 10 gives page 0 and position
  // 10, layer 11 gives page 1 and position 1, and layer 25 gives page 2 and position 5. Layer 0,
  // nothing passed, is handled apart and selects position 1.
  page_ = cur_index_ == 0 ? 0 : (cur_index_ - 1) / kPageSize;
  const int pos = cur_index_ == 0 ? 1 : (cur_index_ % kPageSize == 0 ? kPageSize : cur_index_ % kPageSize);
  // Set by the first redraw after a load and kept by later ones until the view is released.
  if (!remembered_pos_) remembered_pos_ = pos;
  std::vector<ViewValue> cells;
  // Layers are numbered from 1, so page 1 holds 11 to 20; the last page ends with the table.
  for (int n = page_ * kPageSize + 1; n <= std::min(rows, page_ * kPageSize + kPageSize); ++n)
    cells.push_back(ViewValue::Object(LilianCheckItem{n}));
  check_list_->SetDataList(std::move(cells));
  // The redraw's selection opens nothing: only a player's tap on a layer opens its tips.
  check_list_->ChangeToIndex(*remembered_pos_);
  // Raised after ChangeToIndex, so a selection callback during the first redraw still finds 0 and
  // opens nothing.
  ++select_count_;
  DrawColumns();
  DrawBoostMarks();
  DrawRewards();
}

void LiLianView::AfterListRefresh() {
  if (!check_list_ || !remembered_pos_) return;
  ScrollView* view = check_list_->GetView();
  if (!view) return;
  const float item_w = check_list_->GetItemSize().width + kCheckOverlap;
  // The right edge of the selected cell in view coordinates: its position times the cell step,
  // shifted by how far the container is scrolled. With a step of 100, position 6 and no scroll it
  // is 600, so a view 500 wide jumps to the cell.
  const float right = item_w * static_cast<float>(*remembered_pos_) + view->getInnerContainerPosition().x;
  if (right > view->getContentSize().width) check_list_->JumpToIndex(*remembered_pos_);
}

void LiLianView::OnSelectLayer(int position) {
  // Turns the row position into a layer number: row 4 on page 1 is layer 14. Only the layer right
  // after the current one opens its tips, so with 13 passed that row does and its neighbours
  // don't.
  const int layer = position + page_ * kPageSize;
  if (layer == cur_index_ + 1 && select_count_ >= 1 && LilianCtrl::Instance) LilianCtrl::Instance->OpenTips(layer);
  ++select_count_;
}

void LiLianView::DrawColumns() {
  // Null while no layer is passed, which leaves the current column empty; next is null once the
  // last configured layer is passed.
  const ExperienceLayerRow* cur = ExperienceConfig && cur_index_ > 0 ? ExperienceConfig->Layer(cur_index_) : nullptr;
  const ExperienceLayerRow* next = ExperienceConfig ? ExperienceConfig->Layer(cur_index_ + 1) : nullptr;
  const bool member = VipCtrl::Instance && VipCtrl::Instance->vip_data && VipCtrl::Instance->vip_data->IsBuyPrivilege();
  for (int i = 1; i <= 2; ++i) {
    const size_t k = static_cast<size_t>(i) - 1;
    const std::string si = std::to_string(i);
    // the current layer's yield, with the membership share on its first line
    Node* cur_icon = GetWidget("img_cur_lilian_reward_" + si);
    std::string text;
    // The text starts empty and is drawn in either case, so a missing award or an unknown item
    // clears the line and hides its icon.
    if (cur && k < cur->hangupAward.size() && ItemData::Config(cur->hangupAward[k].id, cur->hangupAward[k].type)) {
      text = YieldText(cur->hangupAward[k]);
      // The membership share is added as text only; the amount before it is the plain configured
      // yield.
      if (i == 1 && member)
        text += FormatText("{wordcolor;00ff00;(会员+%d%%)}", MembershipConfig ? MembershipConfig->exerciseExpRate : 0);
      ShowItemIcon(cur_icon, cur->hangupAward[k].id, cur->hangupAward[k].type);
    } else if (cur_icon) {
      cur_icon->setVisible(false);
    }
    DrawRich(GetWidget("rich_cur_lilian_reward_" + si), text);
    // the next layer's yield
    Node* next_icon = GetWidget("img_next_lilian_reward_" + si);
    std::string next_text;
    if (next && k < next->hangupAward.size() && ItemData::Config(next->hangupAward[k].id, next->hangupAward[k].type)) {
      next_text = YieldText(next->hangupAward[k]);
      ShowItemIcon(next_icon, next->hangupAward[k].id, next->hangupAward[k].type);
    } else if (next_icon) {
      next_icon->setVisible(false);
    }
    DrawRich(GetWidget("rich_next_lilian_reward_" + si), next_text);
  }
  // Hidden before filling, so a layer with fewer awards than the one shown before leaves no old
  // cell behind.
  for (auto& cell : pass_cells_) cell->SetVisible(false);
  if (!next) return;
  // Bounded by both sizes: with three cells, a fourth award is not shown.
  for (size_t k = 0; k < next->awards.size() && k < pass_cells_.size(); ++k) {
    const AwardEntry& a = next->awards[k];
    // An award with id 0 and a positive type is identified by its type alone, so its item id is
    // looked up from that; if none is found the id stays 0.
    const int id = a.id == 0 && a.type > 0 ? ItemData::GetVirtualItemId(a.type).value_or(0) : a.id;
    pass_cells_[k]->SetData(PassCellItem{id, a.count, a.bind.value_or(0)});
    pass_cells_[k]->SetVisible(true);
  }
  if (boss_)
    if (auto monster = BossData::GetMonsterCfg(next->monsterId)) boss_->Show(monster->resid);
}

void LiLianView::DrawRewards() {
  const LilianData* data = LilianData::Instance;
  const bool any = data && !data->GetRewardsList().empty();
  if (reward_list_) {
    std::vector<ViewValue> rows;
    if (data)
      for (const MsgLilianAward& a : data->GetRewardsList()) rows.push_back(ViewValue::Object(a));
    // Set even when there is no data, so the list empties together with the button being disabled.
    reward_list_->SetDataList(std::move(rows));
  }
  Node* take = GetWidget("btn_get_lilian_award");
  XUI::SetButtonEnabled(take, any);
  XUI::SetButtonEffect(take, any);
}

void LiLianView::DrawBoostMarks() {
  // Missing data counts as no boost. Tick calls this on every second of the countdown, so the
  // marks vanish on the tick that reaches 0.
  const int left = LilianData::Instance ? LilianData::Instance->GetHangUpTriTime() : 0;
  for (const char* name : {"img_reward_times1", "img_reward_times2"})
    if (Node* w = GetWidget(name)) w->setVisible(left > 0);
  if (auto* three = dynamic_cast<RichText*>(GetWidget("rich_lilian_three"))) {
    std::string text;
    if (Language::Instance)
      text = left > 0 ? Language::Instance->Format("LiLian", "BuffTime", TimeUtil::FormatSecond(left, 2))
                      : Language::Instance->Format("LiLian", "NoBuffTime", LiLianText("String4"));
    DrawRich(three, text);
  }
}

// ---------------------------------------------------------------------------------- controls

void LiLianView::OnClickTake() {
  LilianCtrl::LilianReq(LilianCtrl::kTake);
  // Restarts the wait for the next refresh. The next tick finds 0 and only counts, so the request
  // follows on the eleventh tick after the click. The reward list isn't touched here; it changes
  // with the next flush.
  tick_count_ = 0;
}

void LiLianView::OnClickFight() {
  // The fight is for the layer after the current one; when the table has no such row, the player
  // gets a hint and no request is sent.
  const ExperienceLayerRow* next = ExperienceConfig ? ExperienceConfig->Layer(cur_index_ + 1) : nullptr;
  if (!next) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(LiLianText("String11"));
    return;
  }
  if (LilianData::Instance && LilianData::Instance->CanFight(next)) LilianCtrl::LilianReq(LilianCtrl::kChallenge);
}

void LiLianView::OnClickHelp() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(LiLianText("TipsLilianContent"), LiLianText("TipsLilianTitle"));
}

// ---------------------------------------------------------------------------------- flight

void LiLianView::PlayFlight() {
  for (int i = 1; i <= 2; ++i) {
    Node* icon = GetWidget("img_get_lilian_reward_" + std::to_string(i));
    if (!icon) continue;
    // Ends a flight still running on the icon before its position and scale are reset; otherwise
    // two sequences would work on one node.
    icon->stopAllActions();
    icon->setPosition(flight_start_);
    icon->setScale(0);
    icon->setVisible(true);
    NodeRef ref(icon);
    // The first icon waits 0.1 s, grows for 0.2, stands for 0.4 and shrinks for 0.2, so its
    // particle starts at 0.9 s. The second waits 0.7 s, appearing just as the first begins to
    // shrink, and starts its particle at 1.5 s.
    icon->runAction(Sequence::make(DelayTime::create(0.1 + 0.6 * (i - 1)), ScaleTo::create(0.2, 1), DelayTime::create(0.4),
                                   ScaleTo::create(0.2, 0), Hide::create(), CallFunc::create([this, ref] {
                                     // The reference is resolved only when the sequence ends; if
                                     // the icon is gone by then, no particle starts.
                                     if (Node* n = ref.get()) StartParticle(n->getPosition());
                                   })));
  }
}

void LiLianView::StartParticle(Vec2 from) {
  Node* page = GetWidget("layout_lilian");
  auto at = ph_list.find("ph_lilian_award_list");
  if (!page || at == ph_list.end() || !particle_factory_) return;
  auto particle = particle_factory_(kParticle);
  if (!particle) return;
  // Each axis is drawn separately from -250 to 250, so each particle takes a different bend. From
  // (300, 200) an offset of (100, -50) puts the curve's middle point at (400, 150).
  const Vec2 offset(static_cast<float>(random_.Range(-kFlightSpread, kFlightSpread)),
                    static_cast<float>(random_.Range(-kFlightSpread, kFlightSpread)));
  last_offset_ = offset;
  particle->setName(kParticleName);
  particle->setPosition(from);
  // Ownership passes to the page here, so the name and position are set before and the returned
  // pointer is used after.
  Node* node = page->addChild(std::move(particle), kParticleZ);
  if (!node) return;
  // The particle removes itself 1.4 s after its start: 0.8 s on the curve and 0.6 s of standing
  // still for its trail to fade.
  node->runAction(Sequence::make(BezierTo::create(kFlightSeconds, BezierConfig{from, from + offset, at->second.origin}),
                                 DelayTime::create(kParticleLinger), RemoveSelf::create()));
}
