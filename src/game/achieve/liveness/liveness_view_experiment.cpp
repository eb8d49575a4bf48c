// The liveness window's experience challenge page (the level ladder in two pages of five, the
// pass-reward chests, the hang-up income with its two collections, the rules) and the level
// popup from which a level is entered.
#include <algorithm>
#include <string>
#include <vector>

#include "config/server/achieve_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/role/role_ctrl.h"
#include "game/time/time_util.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Used for the income, hang-up and popup condition texts; the ladder cells pass their own smaller
// size of 16.
constexpr float kTextSize = 18;
// Five cells of 144 make 720, the width of the grid's fallback rectangle, so one page shows
// PAGE_NUM levels side by side.
constexpr float kCellW = 144, kCellH = 290;

// May be null, so callers test the result before using it.
AchieveData* ExperimentModel() { return AchieveData::Instance; }

Color3B ExperimentRgb(const C3b& c) { return {c.r, c.g, c.b}; }

std::string ExperimentTxt(const char* key) { return Language::Instance ? Language::Instance->Text("Liveness", key) : std::string(); }

// Fills the "Liveness" text under the key with the arguments; without a Language instance the
// result is an empty string, so callers need no check of their own.
template <class... A>
std::string Fmt(const std::string& key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("Liveness", key, args...) : std::string();
}

void Float(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

const LayoutRecord* ExperimentRecord(int index) {
  // The returned record lives inside the table, so the static keeps the table pointer beyond the
  // return. The table is fetched anew on each call.
  static LayoutTablePtr table;
  table = UiLayoutTables::Get(LivenessView::kLayoutName);
  return table ? table->Get(index) : nullptr;
}

Rect ExperimentPlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

// Swaps the picture but not the size: loading a texture can resize the node to the texture's own
// measures, so the laid-out size is saved first and put back afterwards. A null node, or one that
// is not an ImageView, is left alone.
void SetImage(Node* node, const std::string& path) {
  auto* img = dynamic_cast<ImageView*>(node);
  if (!img) return;
  const Size keep = img->getContentSize();
  img->loadTexture(path);
  img->setContentSize(keep);
}

// Reaching the needed value is enough: with needVal 5, a role value of 5 meets the condition and 4
// does not.
bool IsMet(const ChallengeEnterCond& c) { return AchieveData::GetExpPlayerData(c.type) >= c.needVal; }

// Turns awards into the map form that CommonCell is fed with on this page and in the popup. An
// award without a bind value counts as 0.
std::vector<ViewValue> AwardCells(const AwardList& list) {
  std::vector<ViewValue> cells;
  for (const AwardEntry& a : list)
    cells.push_back(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
  return cells;
}

}  // namespace

std::string ExpConditionText(int level) {
  // The lookup returns a pair whose first member is the row, null when the level has no
  // configuration; the text then stays empty.
  const ChallengeLevelRow* row = AchieveData::GetExpLevelCfg(level).first;
  std::string text;
  if (!row) return text;
  for (const ChallengeEnterCond& c : row->enterCond) {
    if (!text.empty()) text += "\n";
    // The text key is built from the condition's type, so type 3 reads "ExpCmd3". The first
    // argument is the colour, green when met and red when not; the second is the needed value.
    text += Fmt("ExpCmd" + std::to_string(c.type), IsMet(c) ? "36FF00" : "FF0000", c.needVal);
  }
  return text;
}

// ---------------------------------------------------------------------------------- level cell

void ExpItemReander::CreateChild() {
  BaseRender::CreateChild();
  // The places are recorded once, before a flush has moved anything. OnFlush adds the rise to
  // these stored places, not to the current ones, so repeated flushes do not push the parts higher
  // and higher.
  for (const char* n : {"img_exp_pedestal", "img_exp_chest", "lbl_exp_item_title", "rich_exp_item_cond", "img_exp_passed"})
    if (Node* node = node_t_list[n].get()) base_pos_[n] = node->getPosition();
}

AnimateSprite* ExpItemReander::GetBattleEffect() const { return effect_.as<AnimateSprite>(); }

void ExpItemReander::OnFlush() {
  const int64_t* lv = data_.AsObject<int64_t>();
  const int level = lv ? static_cast<int>(*lv) : 0;
  Layout* v = GetView();
  // A cell without a level is hidden, not left with old content; it becomes visible again as soon
  // as a flush brings a level above 0.
  if (level <= 0 || !v) {
    if (v) v->setVisible(false);
    return;
  }
  v->setVisible(true);
  // Without the model nothing counts as passed, which makes level 1 the next one.
  const int passed = ExperimentModel() ? ExperimentModel()->GetExpPassLevel() : 0;
  const bool even = level % 2 == 0;
  // Even levels stand 80 higher than odd ones, giving the ladder its zigzag. A part stored at y 40
  // goes to 120 for level 2 and back to 40 if the cell is later given level 3.
  const float rise = even ? kEvenRise : 0;
  for (const auto& [name, at] : base_pos_)
    if (Node* node = node_t_list[name].get()) node->setPosition(at.x, at.y + rise);
  if (Node* stamp = node_t_list["img_exp_passed"].get()) stamp->setVisible(level <= passed);
  if (auto* title = dynamic_cast<Label*>(node_t_list["lbl_exp_item_title"].get())) title->setString(Fmt("ExpTitle", level));
  if (auto* cond = dynamic_cast<RichText*>(node_t_list["rich_exp_item_cond"].get())) {
    RichTextUtil::ParseRichText(cond, ExpConditionText(level), 16);
    XUI::RichTextSetCenter(cond);
  }
  // Levels divisible by five, such as 5 and 10, get the big chest.
  SetImage(node_t_list["img_exp_chest"].get(), ResPath::GetFLiveness(level % 5 == 0 ? "img_box_big" : "img_box_small"));
  // Marks the one level that can be fought now: with 3 levels passed it is level 4. It selects the
  // highlighted pedestal and the battle effect.
  const bool next = level == passed + 1;
  SetImage(node_t_list["img_exp_pedestal"].get(),
           ResPath::GetFCollection(next ? "img_collect_select_bg" : "img_collect_item_bg"));
  Node* eff = effect_.get();
  // The effect is made the first time this cell holds the next level. Afterwards it is kept and
  // merely shown or hidden, so a cell that never needs it never creates it.
  if (next && !eff) {
    EffectArgs args;
    args.zorder = 99;
    if (AnimateSprite* made = RenderUnit::CreateEffect(kBattleEffect, v, args)) {
      effect_ = NodeRef(made);
      eff = made;
    }
  }
  if (eff) {
    eff->setVisible(next);
    if (next) {
      const Size s = v->getContentSize();
      // The effect is not among the parts in base_pos_, so it gets the rise here, on top of the
      // cell's centre, to stay level with the raised parts.
      eff->setPosition(s.width / 2, s.height / 2 + rise);
    }
  }
}

// ---------------------------------------------------------------------------------- pass chest

void PassRewardReander::CreateChild() {
  BaseRender::CreateChild();
  Node* chest = node_t_list["img_pass_chest"].get();
  Layout* v = GetView();
  if (!chest || !v) return;
  // The effect is a child of the cell, not of the chest, so its place is given in the cell's
  // coordinates: the chest's position plus half its size. A chest at (10, 10) measuring 60 by 60
  // puts it at (40, 40).
  EffectArgs args;
  args.zorder = 99;
  const Size s = chest->getContentSize();
  args.x = chest->getPosition().x + s.width / 2;
  args.y = chest->getPosition().y + s.height / 2;
  if (AnimateSprite* made = RenderUnit::CreateEffect(kChestEffect, v, args)) effect_ = NodeRef(made);
}

AnimateSprite* PassRewardReander::GetChestEffect() const { return effect_.as<AnimateSprite>(); }

void PassRewardReander::OnFlush() {
  const int64_t* lv = data_.AsObject<int64_t>();
  // Without data the title keeps its former text.
  if (!lv) return;
  if (auto* title = dynamic_cast<Label*>(node_t_list["lbl_pass_title"].get())) title->setString(Fmt("ExpTitle", *lv));
}

// ---------------------------------------------------------------------------------- the page

void LivenessView::BuildExperiment() {
  Node* page = GetWidget("layout_experiment");
  if (!page) return;
  XUI::AddClickEventListener(GetWidget("btn_exp_left"), [this] { OnClickArrow(false); });
  XUI::AddClickEventListener(GetWidget("btn_exp_right"), [this] { OnClickArrow(true); });
  XUI::AddClickEventListener(GetWidget("btn_exp_collect"), [this] { OnClickCollect(false); });
  XUI::AddClickEventListener(GetWidget("btn_exp_triple"), [this] { OnClickCollect(true); });
  XUI::AddClickEventListener(GetWidget("btn_exp_rule"), [this] { OnClickRule(); });
  // Hidden until SetArrows at the end of the build decides which of them applies.
  for (const char* n : {"btn_exp_left", "btn_exp_right"})
    if (Node* b = GetWidget(n)) b->setVisible(false);
  if (auto* pass = dynamic_cast<Label*>(GetWidget("lbl_exp_pass_level"))) pass->setHorizontalAlignment(TextHAlign::Right);
  if (auto* none = dynamic_cast<Label*>(GetWidget("lbl_exp_no_pass_reward"))) {
    none->setHorizontalAlignment(TextHAlign::Center);
    none->setString(ExperimentTxt("ExpNoPassReward"));
  }

  const Rect grid_at = ExperimentPlaceOf(ph_list, "ph_exp_grid", Rect(70, 190, 720, 290));
  exp_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  // Two pages of five give ten cells, laid out as one row per page.
  p.cell_count = MAX_PAGE * PAGE_NUM;
  p.col = PAGE_NUM;
  p.row = 1;
  p.w = kCellW;
  p.h = kCellH;
  p.start_index = 1;
  p.itemRender = [] {
    auto r = std::make_unique<ExpItemReander>();
    if (const LayoutRecord* rec = ExperimentRecord(kExpItemLayout)) r->SetUiConfig(*rec);
    // Each cell holds rich text and a chest: built a few a frame.
    r->SetIsUseStepCalc(true);
    return r;
  };
  exp_grid_->CreateCells(p);
  exp_grid_->SetSelectCallBack([](BaseRender* cell, int) {
    const int64_t* lv = cell ? cell->GetData().AsObject<int64_t>() : nullptr;
    if (!lv || *lv <= 0 || !ExperimentModel()) return;
    // The chosen level is stored before the popup opens, because ExperimentTipsView takes no
    // argument and reads its level from the model while refreshing.
    ExperimentModel()->SetExpCurBattleIndex(static_cast<int>(*lv));
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ExperimentTipsView);
  });
  // Keeps exp_page_ and the arrows in step when the grid itself reports a page change, not just
  // after an arrow click.
  exp_grid_->SetPageChangeCallBack([this](BaseGrid*, int page_no, int) {
    exp_page_ = page_no;
    SetArrows();
  });
  exp_grid_->AddTo(page, grid_at.origin.x, grid_at.origin.y, 1);

  const Rect reward_at = ExperimentPlaceOf(ph_list, "ph_exp_reward", Rect(460, 80, 360, 80));
  exp_reward_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam rp;
  rp.cell_count = kExpRewardCells;
  rp.col = kExpRewardCells;
  rp.row = 1;
  rp.start_index = 1;
  rp.itemRender = [] { return std::make_unique<CommonCell>(); };
  exp_reward_grid_->CreateCells(rp);
  exp_reward_grid_->AddTo(page, reward_at.origin.x, reward_at.origin.y, 1);

  const Rect pass_at = ExperimentPlaceOf(ph_list, "ph_exp_pass_list", Rect(40, 95, 400, 65));
  pass_list_ = ListView::Create(pass_at.origin.x, pass_at.origin.y, pass_at.size.width, pass_at.size.height,
                                ScrollDirection::Horizontal, [] { return std::make_unique<PassRewardReander>(); },
                                ExperimentRecord(kPassRewardLayout));
  pass_list_->SetItemsInterval(kPassRewardSpace);
  // The request carries no level, so a click on one chest sends the same message as a click on
  // another.
  pass_list_->SetSelectCallBack([](BaseRender* r, int) {
    if (r && r->GetData().AsObject<int64_t>() && AchieveCtrl::Instance)
      AchieveCtrl::Instance->SendExperimentReq(AchieveData::Exp_OpType::REQ_GET_PASS_REWARD);
  });
  pass_list_->AddTo(page, 1);

  // The grid may report a page below 1; raising it to 1 keeps exp_page_ within the range that the
  // arrow tests rely on.
  exp_page_ = std::max(1, exp_grid_->GetCurPageIndex());
  SetArrows();
}

void LivenessView::ReleaseExperiment() {
  exp_grid_.reset();
  exp_reward_grid_.reset();
  pass_list_.reset();
  // The alert is shut down with DeleteMe before its pointer is dropped. Its confirm callback holds
  // this window's pointer, so it must not outlive the window.
  if (collect_alert_) collect_alert_->DeleteMe();
  collect_alert_.reset();
  // The next build makes a new grid, so the remembered page starts over too.
  exp_page_ = 1;
}

void LivenessView::FlushExperiment() {
  AchieveData* m = ExperimentModel();
  if (!m) return;
  const int passed = m->GetExpPassLevel();
  if (exp_grid_) {
    std::vector<ViewValue> cells;
    // Levels are widened to int64_t because the renders and the click handlers read them back with
    // AsObject<int64_t>; the pass-reward rows below follow the same rule.
    for (int level : m->GetExpItemDataList()) cells.push_back(ViewValue::Object(int64_t{level}));
    exp_grid_->SetDataList(cells);
  }
  const std::vector<int> pass_rewards = m->GetExpPassRewardList();
  if (pass_list_) {
    std::vector<ViewValue> rows;
    for (int level : pass_rewards) rows.push_back(ViewValue::Object(int64_t{level}));
    pass_list_->SetDataList(std::move(rows));
    // With no chests to claim, the list gives way to the label that says so; the two are never
    // visible together.
    if (ScrollView* sv = pass_list_->GetView()) sv->setVisible(!pass_rewards.empty());
  }
  if (Node* none = GetWidget("lbl_exp_no_pass_reward")) none->setVisible(pass_rewards.empty());
  const AwardList reward = m->GetExpRewardList();
  if (exp_reward_grid_) exp_reward_grid_->SetDataList(AwardCells(reward));
  // The collect button glows just while there is income to take.
  XUI::SetButtonEffect(GetWidget("btn_exp_collect"), !reward.empty());

  std::string income;
  // Hang-up income starts with the first passed level, so until then the text names level 1 as the
  // one to clear.
  if (passed <= 0) {
    income = Fmt("ExpNotOpen", 1);
  } else {
    for (const AwardEntry& a : m->GetExpOnceReward()) {
      // Looked up by item id first. An award without such an item, for instance a currency, is
      // tried again through the virtual item of its type; if that fails too, the award is left out
      // of the text.
      const ItemConfigRecord* cfg = ItemData::Config(a.id);
      if (!cfg)
        if (std::optional<int> virt = ItemData::GetVirtualItemId(a.type)) cfg = ItemData::Config(*virt);
      if (cfg) income += Fmt("ExpRewardItem", cfg->id, a.count);
    }
  }
  if (auto* rt = dynamic_cast<RichText*>(GetWidget("rich_exp_income"))) RichTextUtil::ParseRichText(rt, income, kTextSize);
  if (auto* gold = dynamic_cast<Label*>(GetWidget("lbl_exp_gold"))) gold->setString(std::to_string(m->GetExpMultipleConsume()));
  if (auto* pass = dynamic_cast<Label*>(GetWidget("lbl_exp_pass_level"))) pass->setString(Fmt("ExpPassLevel", passed));

  std::string hangup;
  if (passed <= 0) {
    hangup = Fmt("ExpNotOpen", 1);
  } else {
    // Whole days count into the hours: a wait of 25 h is 25 hours, which the hour limit caps.
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(m->GetExpRealTime()));
    int64_t hours = t.day * 24 + t.hour;
    int64_t minutes = t.min;
    const int limit = AchieveData::GetMaxShowHour();
    // At the limit or beyond it the minutes are dropped as well, or the text would exceed the cap.
    // With a limit of 24, a wait of 25 h 30 min and one of 24 h 10 min both read 24 hours 0
    // minutes.
    if (limit <= hours) {
      hours = limit;
      minutes = 0;
    }
    // The last argument is the share of the maximum reward times in percent, so half the maximum
    // gives 50. Multiplying by 100.0 first keeps the fraction even between whole numbers.
    hangup = Fmt("ExpHangupTime", hours, minutes, m->GetExpRewardTimes() * 100.0 / AchieveData::kMaxRewardTimes);
  }
  if (auto* rt = dynamic_cast<RichText*>(GetWidget("rich_exp_hangup")))
    RichTextUtil::ParseRichText(rt, hangup, kTextSize, ExperimentRgb(COLOR3B.COLOR_36FF00));
  SetArrows();
}

void LivenessView::SetArrows() {
  // The right arrow needs levels beyond the first page: five levels leave it hidden, six show it
  // on page 1. Without the grid both arrows are hidden.
  const int count = ExperimentModel() ? static_cast<int>(ExperimentModel()->GetExpItemDataList().size()) : 0;
  if (Node* left = GetWidget("btn_exp_left")) left->setVisible(exp_grid_ && exp_page_ != 1);
  if (Node* right = GetWidget("btn_exp_right")) right->setVisible(exp_grid_ && exp_page_ != MAX_PAGE && count > PAGE_NUM);
}

void LivenessView::ChangeExpPage(int page) {
  // Pages count from 1 to MAX_PAGE; a number outside that range is ignored and the current page
  // stays.
  if (!exp_grid_ || page < 1 || page > MAX_PAGE) return;
  exp_grid_->ChangeToPage(page);
  exp_page_ = page;
  SetArrows();
}

void LivenessView::OnClickArrow(bool right) {
  // Does nothing at either end: there is no wrapping from the last page to the first.
  if (right && exp_page_ < MAX_PAGE) ChangeExpPage(exp_page_ + 1);
  else if (!right && exp_page_ > 1) ChangeExpPage(exp_page_ - 1);
}

void LivenessView::OnClickCollect(bool triple) {
  // The same condition as the "not open" text in FlushExperiment: with no level passed there is
  // nothing to collect, so a hint appears in place of the alert.
  if (!ExperimentModel() || ExperimentModel()->GetExpPassLevel() <= 0) {
    Float(Fmt("ExpNotOpen", 1));
    return;
  }
  // The alert and its confirm callback are made once and reused, so the callback reads this member
  // when confirmed. Capturing the argument instead would fix the first click's choice for good.
  collect_triple_ = triple;
  if (!collect_alert_) {
    collect_alert_ = std::make_unique<Alert>();
    collect_alert_->SetOkFunc([this] {
      // The request's parameter is 1 for the triple collection and 0 for the plain one.
      if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendExperimentReq(AchieveData::Exp_OpType::REQ_GET_REWARD, collect_triple_ ? 1 : 0);
    });
  }
  // Set on each opening, since the shared alert may still show the question of the other button.
  collect_alert_->SetLableString(ExperimentTxt(triple ? "ExpThreeAlert" : "ExpFreeAlert"));
  collect_alert_->SetCancelString(Language::Instance ? Language::Instance->Text("Common", "Cancel") : std::string());
  collect_alert_->SetOkString(Language::Instance ? Language::Instance->Text("Common", "Confirm") : std::string());
  collect_alert_->SetShowCheckBox(false);
  collect_alert_->Open();
}

void LivenessView::OnClickRule() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(ExperimentTxt("TipContent"), ExperimentTxt("TipTitle"));
}

// ---------------------------------------------------------------------------------- level popup

ExperimentTipsView::ExperimentTipsView() : XuiBaseView(ViewName::ExperimentTipsView) {
  SetModal(true);
  SetIsAnyClickClose(true);
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  // The popup takes its layout from the same table as the liveness window.
  config_tab = {{LivenessView::kLayoutName, 4, {0}}};
}

// Called here while the object is still an ExperimentTipsView; from the base destructor, virtual
// calls would no longer reach this class's overrides.
ExperimentTipsView::~ExperimentTipsView() { DeleteMe(); }

void ExperimentTipsView::LoadCallBack(int /*index*/, int loaded_times) {
  // Widgets and listeners are set up on the first load alone, so a later call does not add the
  // click listener twice.
  if (loaded_times != 1) return;
  can_enter_ = false;
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_exp_tip_title"))) title->setHorizontalAlignment(TextHAlign::Center);
  XUI::AddClickEventListener(GetWidget("btn_exp_challenge"), [this] { OnClickChallenge(); });
  if (Node* page = GetWidget("layout_exp_tips"); page && !reward_list_) {
    const Rect at = ExperimentPlaceOf(ph_list, "ph_exp_tip_reward", Rect(40, 85, 400, 85));
    reward_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                    [] { return std::make_unique<CommonCell>(); });
    reward_list_->SetItemsInterval(LivenessView::kPassRewardSpace);
    reward_list_->AddTo(page, 1);
  }
  Refresh();
}

void ExperimentTipsView::OpenCallBack() {
  PlayOpenCloseSound();
  // The chosen level may differ from that of the last opening, so the content is computed again.
  Refresh();
}

void ExperimentTipsView::CloseCallBack() { PlayOpenCloseSound(); }

void ExperimentTipsView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void ExperimentTipsView::OnFlush(const XuiFlushParam&, int) { Refresh(); }

void ExperimentTipsView::ReleaseCallBack() { reward_list_.reset(); }

void ExperimentTipsView::Refresh() {
  const int level = ExperimentModel() ? ExperimentModel()->GetExpCurBattleIndex() : 0;
  const ChallengeLevelRow* row = AchieveData::GetExpLevelCfg(level).first;
  std::string text;
  AwardList rewards;
  // The test for an empty condition list matters: all_of over an empty list is true, which would
  // open the level. As written, a level without conditions, like one without a row, shows no
  // rewards and cannot be entered.
  if (row && !row->enterCond.empty()) {
    rewards = row->passAwards;
    text = ExpConditionText(level);
    can_enter_ = std::all_of(row->enterCond.begin(), row->enterCond.end(), IsMet);
  } else {
    can_enter_ = false;
  }
  // Also done with an empty list, which clears the rewards of the level shown before.
  if (reward_list_) reward_list_->SetDataList(AwardCells(rewards));
  if (auto* cond = dynamic_cast<RichText*>(GetWidget("rich_exp_tip_cond"))) {
    RichTextUtil::ParseRichText(cond, text, kTextSize);
    XUI::RichTextSetCenter(cond);
  }
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_exp_tip_title"))) title->setString(Fmt("ExpTipTitle", level));
}

void ExperimentTipsView::OnClickChallenge() {
  AchieveData* m = ExperimentModel();
  if (!m) return;
  const int level = m->GetExpCurBattleIndex();
  const int passed = m->GetExpPassLevel();
  // Level 0 means that no level has been chosen.
  if (level == 0) return;
  // can_enter_ dates from the last Refresh. This test comes before the passed-level test, so a
  // passed level whose conditions are unmet leads to the jump or the "ExpNoEnter" hint, not to the
  // "ExpCompelete" one.
  if (!can_enter_) {
    // The jump leads to the window of the first condition the role does not meet; a met one
    // earlier in the list must not send the player to a window that cannot help.
    const ChallengeLevelRow* row = AchieveData::GetExpLevelCfg(level).first;
    const ChalFBCondTypeTable* kinds = ChalFBCondType.get();
    if (row && kinds) {
      for (const ChallengeEnterCond& c : row->enterCond) {
        if (IsMet(c)) continue;
        const char* view = nullptr;
        int tab = 0;
        // This type is opened through RoleCtrl instead of the view name and tab used by the
        // others, so it closes the windows and returns by itself.
        if (c.type == kinds->CircleType) {
          if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
          RoleCtrl::Open(TabIndex::role_zhuansheng);
          return;
        }
        if (c.type == kinds->EquipQHType) view = ViewName::Equipment, tab = TabIndex::equipment_qianghua;
        else if (c.type == kinds->WingLvType) view = ViewName::WingNew, tab = TabIndex::wing_upgrade_view;
        else if (c.type == kinds->DiamondLvType) view = ViewName::Equipment, tab = TabIndex::equipment_wraithstone;
        else if (c.type == kinds->RideLvType) view = ViewName::Mounts, tab = TabIndex::mounts_general_view;
        // An unmet condition of a type without a window is skipped, and the next unmet one gets
        // its chance.
        if (!view) continue;
        if (ViewManager::Instance) {
          // Closing comes first; in the reverse order the window just opened would be closed
          // again.
          ViewManager::Instance->CloseAllView();
          ViewManager::Instance->Open(view, tab);
        }
        return;
      }
    }
    // Reached when no unmet condition leads to a window, or when the level has no row at all.
    Float(ExperimentTxt("ExpNoEnter"));
    return;
  }
  if (level <= passed) {
    Float(ExperimentTxt("ExpCompelete"));
    return;
  }
  // Levels are entered in order. With 3 passed, level 3 was turned away above, level 5 gets a hint
  // naming level 4, and level 4 goes on to the request.
  if (level > passed + 1) {
    Float(Fmt("ExpNotOpen", passed + 1));
    return;
  }
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
  if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendExperimentReq(AchieveData::Exp_OpType::REQ_ENTER, level);
}
