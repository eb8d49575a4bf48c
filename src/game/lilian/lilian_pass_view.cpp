/*
 * Shows the result of a won ladder fight and leads on to the next one. A flush first puts the
 * shared widgets back to a known state, then branches on the pass state kept in YueLingData. Trial
 * and towers use the same reward cells and the same countdown key, so one mode has to clear what
 * another left. The fight button and the end of the countdown both run OnClickFight, which reads
 * the pass state again instead of remembering the one drawn.
 */
#include "game/lilian/lilian_pass_view.h"

#include <cmath>
#include <string>

#include "base/log.h"
#include "config/server/lilian_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/lilian/lilian_view.h"
#include "game/myth/myth_ctrl.h"
#include "game/yue_ling/yue_ling_ctrl.h"
#include "game/yue_ling/yue_ling_data.h"
#include "config/server/fuben_cfg_tables.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/count_down.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// A pass award as the cells read it.
struct PassAwardCell {
  int id = 0;
  int count = 0;
  int bind = 0;
};

// A missing node comes out of the cast as null, so callers can pass GetWidget's result unchecked.
// The node is also made visible, so call this only for widgets that belong to the mode being
// drawn.
void PassRich(Node* node, const std::string& text, float size, bool centred = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  const C3b c = COLOR3B.COLOR_FFE9B9;
  RichTextUtil::ParseRichText(rich, text, size, Color3B{c.r, c.g, c.b});
  if (centred) XUI::RichTextSetCenter(rich);
  rich->setVisible(true);
}

// The tower the pass state names: its current and top floor and its floor rows.
struct TowerView {
  int current = 0;
  int top = 0;
  const std::vector<ShenHuaFloorRow>* floors = nullptr;
};

// States other than SHENHUA read the moon-spirit tower, so callers check IsTower first. Without
// the model both floors stay 0 and floors stays null. The floor rows are borrowed from the model,
// not owned.
TowerView TowerOf(PassState state) {
  TowerView t;
  if (state == PassState::SHENHUA) {
    if (const MythData* m = MythCtrl::Instance ? MythCtrl::Instance->data.get() : nullptr) {
      t.current = m->GetCurrTowerFloor();
      t.top = m->GetMaxTowerFloor();
      t.floors = m->GetFloorCfg();
    }
  } else if (const YueLingData* y = YueLingData::Instance) {
    t.current = y->GetCurrTowerFloor();
    t.top = y->GetMaxTowerFloor();
    t.floors = y->GetFloorCfg();
  }
  return t;
}

PassState CurrentPass() { return YueLingData::Instance ? YueLingData::Instance->GetPassState() : PassState::NONE; }

bool IsTower(PassState s) { return s == PassState::YUELING || s == PassState::SHENHUA; }

void PressPanel(int type) {
  if (FubenCtrl::Instance) FubenCtrl::Instance->SendComLeftViewBtnEvent(type, 1);
}

}  // namespace

LilianPassView::LilianPassView() : XuiBaseView("") {
  is_modal = true;
  is_any_click_close = false;
  zorder = 6;
  texture_path_list = {"res/xui/lilian.png"};
  config_tab = {{LiLianView::kLayout, 3, {0}}};
  BaseCell::RegisterItemType<PassAwardCell>();
}

LilianPassView::~LilianPassView() {
  // The countdown's callbacks hold this window's pointer, so the countdown has to go before the
  // window does.
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(kCountDownKey);
  DeleteMe();
}

BaseCell* LilianPassView::GetCell(int i) const {
  // Cells count from 1: GetCell(1) is cells_[0], and 0 or a number past the end gives null.
  return i >= 1 && static_cast<size_t>(i) <= cells_.size() ? cells_[static_cast<size_t>(i) - 1].get() : nullptr;
}

void LilianPassView::LoadCallBack(int, int) {
  Node* page = GetWidget("layout_lilian_pass");
  cells_.clear();
  // All three slots exist from the start. A missing placeholder leaves its slot null and does not
  // shift the numbers of the other cells.
  cells_.resize(3);
  for (int i = 1; i <= 3; ++i) {
    auto at = ph_list.find("ph_cell_" + std::to_string(i));
    if (at == ph_list.end() || !page) continue;
    auto cell = std::make_unique<BaseCell>();
    cell->SetShowQualityEffect(true);
    cell->SetPosition(at->second.origin.x, at->second.origin.y);
    cell->AddTo(page, 10);
    cell->SetVisible(false);
    cells_[static_cast<size_t>(i) - 1] = std::move(cell);
  }
  // Taken at load, before CloseAlone can move the button; OnFlush restores the button from this
  // value.
  if (Node* close = GetWidget("btn_close")) close_x_ = close->getPositionX();
  XUI::AddClickEventListener(GetWidget("btn_fight"), [this] { OnClickFight(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_close"), [this] { OnClickClose(); }, true);
}

// Every opening draws again, whatever was asked before.
void LilianPassView::ShowIndexCallBack(int index) { Flush(index, "all", ViewValue()); }

void LilianPassView::OnFlush(const XuiFlushParam&, int) {
  const PassState state = CurrentPass();
  // Cells keep nothing of an earlier mode: a tower's awards never sit beside a trial's.
  for (auto& cell : cells_)
    if (cell) cell->SetVisible(false);
  const bool trial = state == PassState::LILIAN;
  for (const char* name : {"lbl_title1", "img_item_1", "img_item_2", "img_1", "img_2", "img_numbg1", "img_numbg2",
                           "rich_cur_lilian_reward_1", "rich_cur_lilian_reward_2", "rich_next_lilian_reward_1",
                           "rich_next_lilian_reward_2"})
    if (Node* n = GetWidget(name)) n->setVisible(trial);
  if (Node* cond = GetWidget("rich_condition_3")) cond->setVisible(IsTower(state));
  // The fight side stands again until a mode without a next fight hides it.
  for (const char* name : {"btn_fight", "btn_img", "lbl_fight_time"})
    if (Node* n = GetWidget(name)) n->setVisible(true);
  // Undoes the centring that CloseAlone may have done in an earlier flush.
  if (Node* close = GetWidget("btn_close")) close->setPositionX(close_x_);
  if (IsTower(state)) {
    FlushTower(state);
  } else if (trial) {
    FlushTrial();
  } else {
    ErrorLog("[LilianPassView] no ladder in the pass state (", static_cast<int>(state), "): only the close button shows");
    // A countdown left from an earlier mode would still end in OnClickFight and close the window,
    // although the fight side is hidden.
    if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(kCountDownKey);
    CloseAlone();
  }
}

void LilianPassView::ShowCell(int i, int id, int type, int count, int bind) {
  BaseCell* cell = GetCell(i);
  if (!cell) return;
  // An id of 0 with a type above 0 means a virtual item, whose id is looked up by type; if there
  // is none, the id stays 0.
  const int item = id == 0 && type > 0 ? ItemData::GetVirtualItemId(type).value_or(0) : id;
  cell->SetData(PassAwardCell{item, count, bind});
  cell->SetVisible(true);
}

void LilianPassView::FlushTower(PassState state) {
  const TowerView t = TowerOf(state);
  const AwardList* awards = nullptr;
  // The floor is found by its index field, not by its position in the list. If no row matches, the
  // cells stay hidden as OnFlush left them.
  if (t.floors)
    for (const ShenHuaFloorRow& row : *t.floors)
      if (row.index == t.current) awards = &row.awards;
  if (awards)
    for (size_t k = 0; k < awards->size() && k < 2; ++k) {
      const AwardEntry& a = (*awards)[k];
      // The first two awards go to cells 2 and 3, and even a single tower award goes to cell 2;
      // cell 1 is used only by the trial.
      ShowCell(static_cast<int>(k) + 2, a.id, a.type, a.count, a.bind.value_or(0));
    }
  const char* section = state == PassState::SHENHUA ? "Myth" : "MoonElf";
  PassRich(GetWidget("rich_condition_3"), Language::Instance ? Language::Instance->Format(section, "TowerSuccess", t.current) : "",
           kTowerTextSize, true);
  StartCountDown();
}

void LilianPassView::FlushTrial() {
  // The level comes from the model, not from the win message. With 5 layers passed, the window
  // compares the yields of layers 4 and 5 and goes on to layer 6.
  const int p = LilianData::Instance ? LilianData::Instance->GetCurCheckIndex() : 0;
  const ExperienceConfigTable* cfg = ExperienceConfig.get();
  const ExperienceLayerRow* before = cfg ? cfg->Layer(p - 1) : nullptr;
  const ExperienceLayerRow* passed = cfg ? cfg->Layer(p) : nullptr;
  const ExperienceLayerRow* next = cfg ? cfg->Layer(p + 1) : nullptr;
  for (size_t k = 0; k < 2; ++k) {
    const std::string si = std::to_string(k + 1);
    // Before: the before row's yield, or the passed row's at amount 0 (nothing was earned yet).
    std::optional<AwardEntry> was;
    if (before && k < before->hangupAward.size()) {
      was = before->hangupAward[k];
    } else if (passed && k < passed->hangupAward.size()) {
      was = passed->hangupAward[k];
      // was holds a copy, so setting the amount to 0 leaves the table's row unchanged.
      was->count = 0;
    }
    std::string text;
    Node* icon = GetWidget("img_item_" + si);
    // When the item is unknown, the icon is hidden and the text stays empty, which also wipes the
    // line an earlier flush drew.
    if (was && ItemData::Config(was->id, was->type)) {
      const ItemConfigRecord* item = ItemData::Config(was->id, was->type);
      text = FormatText("%sx%s", item->name, LiLianView::AmountText(LiLianView::PerHour(was->count)));
      LiLianView::ShowItemIcon(icon, was->id, was->type);
    } else if (icon) {
      icon->setVisible(false);
    }
    PassRich(GetWidget("rich_cur_lilian_reward_" + si), text, kYieldTextSize);
    std::string after;
    if (passed && k < passed->hangupAward.size() && Language::Instance)
      after = Language::Instance->Format("LiLian", "String7", LiLianView::AmountText(LiLianView::PerHour(passed->hangupAward[k].count)));
    PassRich(GetWidget("rich_next_lilian_reward_" + si), after, kYieldTextSize);
  }
  if (passed && !passed->awards.empty()) {
    // Two or more awards fill cells 2 and 3, and those past the second are not shown; a single
    // award takes cell 1.
    if (passed->awards.size() >= 2) {
      for (size_t k = 0; k < 2; ++k) {
        const AwardEntry& a = passed->awards[k];
        ShowCell(static_cast<int>(k) + 2, a.id, a.type, a.count, a.bind.value_or(0));
      }
    } else {
      const AwardEntry& a = passed->awards.front();
      ShowCell(1, a.id, a.type, a.count, a.bind.value_or(0));
    }
  }
  // Removed before the branch because the last layer starts no new countdown, and an old one would
  // run on and close the window.
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(kCountDownKey);
  if (next) {
    StartCountDown();
    return;
  }
  // The last layer: nothing to go on to.
  CloseAlone();
}

void LilianPassView::CloseAlone() {
  for (const char* name : {"btn_fight", "btn_img", "lbl_fight_time"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
  // A page 400 wide with a button 100 wide gives x = 150, which is the middle when the button's
  // position marks its left edge.
  if (Node* close = GetWidget("btn_close"))
    if (Node* page = GetWidget("layout_lilian_pass")) close->setPositionX((page->getContentSize().width - close->getContentSize().width) / 2);
}

void LilianPassView::StartCountDown() {
  auto* label = dynamic_cast<Label*>(GetWidget("lbl_fight_time"));
  // Shows the full time before the first tick. The text is a literal, so it has to change together
  // with kCountDownSeconds.
  if (label) label->setString("(5)");
  CountDownManager* cd = CountDownManager::Instance;
  // Without the manager the label keeps its first text and only a tap goes on to the next fight.
  if (!cd) return;
  cd->AddCountDown(
      kCountDownKey,
      [this](double elapse, double total) {
        if (elapse >= total) return;
        // The label is looked up at each tick, so no pointer to a released widget is kept.
        // Rounding up shows (4) at 1.2 s of 5 and keeps the number from reaching 0 early.
        if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_fight_time")))
          l->setString(FormatText("(%s)", std::to_string(static_cast<int>(std::ceil(total - elapse)))));
      },
      [this] { OnClickFight(); }, CountDownManager::ClockNow() + kCountDownSeconds, kCountDownSeconds, 1);
}

void LilianPassView::OnClickFight() {
  const PassState state = CurrentPass();
  if (IsTower(state)) {
    const TowerView t = TowerOf(state);
    // Floor 9 of 10 goes on, floor 10 of 10 leaves. A missing tower model gives 0 and 0, which
    // also counts as the top.
    if (t.current >= t.top) {
      PressPanel(kTowerPanelType);
    } else if (state == PassState::SHENHUA) {
      MythCtrl::SetYueLingGoTo();
    } else {
      YueLingCtrl::SetYueLingGoTo();
    }
  } else if (state == PassState::LILIAN) {
    // Called without a row, CanFight judges the next layer and may open the equipment guide when
    // it refuses; this window closes either way.
    if (LilianData::Instance && LilianData::Instance->CanFight()) LilianCtrl::LilianReq(LilianCtrl::kChallenge);
  }
  Close();
}

void LilianPassView::OnClickClose() {
  const PassState state = CurrentPass();
  if (IsTower(state)) {
    PressPanel(kTowerPanelType);
    Close();
    return;
  }
  if (state == PassState::LILIAN) {
    // The trial presses its own panel's button and then returns to the trial window, while the
    // towers only press theirs.
    PressPanel(ViewType::ExperienceFuben);
    Close();
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::LiLianView, TabIndex::lilian);
    return;
  }
  Close();
}

void LilianPassView::CloseCallBack() {
  // A countdown that outlived the closing would still send the next challenge after the player had
  // declined it.
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(kCountDownKey);
}

void LilianPassView::ReleaseCallBack() {
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(kCountDownKey);
  // The cells go with the loaded widgets; GetCell gives null until LoadCallBack builds new ones.
  cells_.clear();
}
