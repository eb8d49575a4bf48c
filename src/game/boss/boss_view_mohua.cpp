// The boss window's MoHua tab: the MoHua bosses in two levels (normal and master), each an
// accordion of groups (one per three-countries tab; a closed country's group refuses to open)
// whose boss rows show an icon, the name and the time until the boss revives. The selected
// boss shows its model (the window's shared display), name and level, what entering costs or
// needs (an item to pay, an item to hold or the area's condition; green when met), the fights
// left, up to six rewards and its reminder bell; the enter button asks the server into it and
// the item image uses or buys its challenge item.
//
// The jump target (a row number: 2, or the first boss of the group a jump named) is kept for
// the whole run, and every redraw selects it again, so a boss picked by hand gives way to it.
// The list scrolls to its top once, half a second after the first redraw of a build, unless a
// jump came first.
#include <string>

#include "config/server/boss_scene_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/boss/boss_view_group_tab.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/label.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kMohuaLayout = "layout_boss_mohua";
constexpr float kMohuaTextSize = 18;
// A group row's red dot sits 15 from the row's left and 12 below its top. The y is worked out from
// the row's height when it is drawn, so a taller layout keeps the dot in the corner.
constexpr float kRemindX = 15, kRemindBelowTop = 12;

// Null until the boss controller exists, so callers test the result before reading from it.
BossData* MohuaModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B MohuaOpaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Color3B MohuaRgb(const C3b& c) { return {c.r, c.g, c.b}; }
// The rich-text colour argument of a palette colour (opaque AARRGGBB).
std::string Hex(const C3b& c) { return "ff" + C3b2Str(c); }
Node* MohuaNodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}
// Without the three-countries data a country counts as closed, and its group then refuses
// selection.
bool CountryOpen(int tab) { return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsTabOpen(tab, true); }
std::string ItemName(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg ? cfg->name : "";
}
// Counts as none held when there is no item data, which turns a cost or item requirement red.
int64_t InBag(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// A row of the MoHua accordion: a group row on "btn_015_*" with its dot, opening only while its
// country is open; a boss row with its icon, name, time and highlight.
class MoHuaAccordionItemRender : public AccordionCustomItemRender {
 public:
  // Leaves group rows alone, since they carry no "bossId". It runs when the row is drawn and again
  // from BossView::UpdateMoHuaBossRefreshTime, which renews the text without redrawing the whole
  // row.
  void UpdateTime() {
    auto* time = dynamic_cast<Label*>(MohuaNodeOf(node_t_list, "text_time"));
    if (!time || !HasData() || GroupOfRow(data_)) return;
    const auto [text, colour] = BossView::CrossRefreshText(static_cast<int>(data_["bossId"].AsInt()));
    time->setString(text);
    time->setTextColor(Color4B{colour.r, colour.g, colour.b, 255});
  }
  // Boss rows and groups without a tab can always be selected. For a group with a tab, the tab
  // number picks both the country to test and the hint that floats up on refusal, so the two texts
  // and the country table must share their numbering.
  bool CanSelect() override {
    const BossGroupText* g = GroupOfRow(data_);
    if (!g || !g->tab) return true;
    if (CountryOpen(*g->tab)) return true;
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingTopRightText(Language::Instance->TextAt({"Boss", "FloatText", *g->tab}));
    return false;
  }

 protected:
  void OnFlush() override {
    if (!HasData()) return;
    if (const BossGroupText* g = GroupOfRow(data_)) {
      if (auto* title = dynamic_cast<Label*>(MohuaNodeOf(node_t_list, "text_title"))) title->setString(g->name);
      // A redraw has to set the title colour and background too, so it reuses the selection
      // handler with the current state instead of repeating the choice of images.
      OnSelectChange(IsSelect());
      const BossData* m = MohuaModel();
      SetRemind(m && m->GetChildrenRed(*g), kRemindX, GetHeight() - kRemindBelowTop);
      return;
    }
    // Positions 1 to 4 share their icons across the groups, while later ones have an icon per
    // group: position 3 gives "mohua_icon_fuyong3" in whichever group, position 5 of the group
    // with queue index 2 gives "mohua_icon_2_5".
    const int position = GetIndex();
    const std::string icon = position >= 1 && position <= 4
                                 ? "mohua_icon_fuyong" + std::to_string(position)
                                 : "mohua_icon_" + std::to_string(GetQueueIndex()) + "_" + std::to_string(position);
    LoadRowImage(MohuaNodeOf(node_t_list, "img_icon"), ResPath::GetMoHuaIcon(icon));
    if (auto* title = dynamic_cast<Label*>(MohuaNodeOf(node_t_list, "text_title")))
      title->setString(BossMonsterName(static_cast<int>(data_["bossId"].AsInt())));
    UpdateTime();
  }
  // The highlight is switched before the group test because boss rows own one; the title colour
  // and background below belong to group rows, which show their selection that way.
  void OnSelectChange(bool selected) override {
    if (Node* effect = effect_.get()) effect->setVisible(selected);
    if (!GroupOfRow(data_)) return;
    if (auto* title = dynamic_cast<Label*>(MohuaNodeOf(node_t_list, "text_title")))
      title->setTextColor(MohuaOpaque4(selected ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B));
    LoadRowImage(MohuaNodeOf(node_t_list, "img9_item"), ResPath::GetTabbarBtn(selected ? "btn_015_select" : "btn_015_normal"));
  }
  void CreateSelectEffect() override {
    // Keeps at most one highlight per boss row: a second call finds effect_ set and returns. Group
    // rows get none.
    if (!HasData() || GroupOfRow(data_) || effect_) return;
    effect_ = CreateBossRowSelectEffect(GetView());
  }

 private:
  NodeRef effect_;
};

}  // namespace

// Builds what is missing and keeps controls that already exist. The accordion and the reward grid
// must be there before SetMoHuaLevel fills and selects. Setting isMoHuaFirst arms the single
// scroll to the top for this build.
void BossView::InitBossMoHuaView() {
  isMoHuaFirst = true;
  Node* parent = GetWidget(kMohuaLayout);
  if (parent) {
    if (!moHuaAccordion_)
      if (auto ph = ph_list.find("ph_mohua_list"); ph != ph_list.end()) {
        const Rect r = ph->second;
        moHuaAccordion_ = std::make_unique<AccordionCustom>();
        moHuaAccordion_->Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                [] { return std::make_unique<MoHuaAccordionItemRender>(); }, 0,
                                {RowLayout(kCrossGroupCellLayout, ph_list, "ph_mohua_group_item")},
                                RowLayout(kCrossIconCellLayout, ph_list, "ph_mohua_boss_item"));
        moHuaAccordion_->AddTo(parent, 999);
        // Set before SetMoHuaLevel makes its jump further down, so that a selection resulting from
        // that jump can reach the boss panel.
        moHuaAccordion_->SetSelectCallBack([this](AccordionCustomItemRender* row) { OnMoHuaAccordionSelect(row); });
      }
    if (!moHuaRewardGrid_) moHuaRewardGrid_ = RewardGrid(parent, ph_list, "ph_mohua_drop_list");
  }
  // A new build starts on the normal level, whichever level was open before; the jump target is
  // left as it was.
  moHuaLevel_ = BossData::kMoHuaNormal;
  SetMoHuaLevel(moHuaLevel_);
  for (const char* name : {"rich_mohua_title", "rich_mohua_entry", "rich_mohua_fight"})
    if (auto* rich = dynamic_cast<RichText*>(TabWidget(kMohuaLayout, name))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(TabWidget(kMohuaLayout, "btn_mohua_enter"), [this] { OnMoHuaClickEvent(1); });
  XUI::AddClickEventListener(TabWidget(kMohuaLayout, "btn_mohua_remind"), [this] { OnMoHuaClickEvent(2); });
  XUI::AddClickEventListener(TabWidget(kMohuaLayout, "img_mohua_item"), [this] { OnMoHuaClickEvent(3); });
  // Asked for once the controls exist. Until the answer comes the tab shows what the model already
  // holds.
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::GetCrossBossData, BossData::CrossBossType::MoHua);
}

// Clearing the selected boss makes OnMoHuaClickEvent ignore clicks until another is chosen. The
// pending scroll is cancelled because its callback holds this window, and a zero id marks that
// none is waiting.
void BossView::ReleaseBossMoHuaView() {
  moHuaAccordion_.reset();
  ForgetAlertReward();
  moHuaRewardGrid_.reset();
  moHuaSelectBossId_ = 0;
  GlobalTimerQuest::CancelQuest(delay_mohua_jump_top_);
  delay_mohua_jump_top_ = 0;
}

void BossView::OnMoHuaLevelTabbarSelect(std::optional<int> level) { SetMoHuaLevel(level); }

// Without a level it refills the list for the current one, which is how UpdateMoHuaBossView
// redraws. The data must be set before the jump, since the jump number counts rows of the new
// list.
void BossView::SetMoHuaLevel(std::optional<int> level) {
  if (level) moHuaLevel_ = *level;
  const BossData* m = MohuaModel();
  if (!moHuaAccordion_ || !m) return;
  moHuaAccordion_->SetData(BossGroupRows(m->GetMoHuaBossGroup(moHuaLevel_)));
  moHuaAccordion_->JumpItemByID(moHuaJumpId_);
}

void BossView::JumpMoHua(int group) {
  // Rows are numbered from 1 with group rows included, and a group takes one row plus
  // kMoHuaGroupBosses boss rows. Group 1 gives 2, its first boss; group 2 gives kMoHuaGroupBosses
  // + 3. This holds as long as the groups before the target have exactly that many bosses. The
  // number is stored even without an accordion, so a jump made before the build takes effect when
  // SetMoHuaLevel runs.
  moHuaJumpId_ = (group - 1) * (kMoHuaGroupBosses + 1) + 2;
  if (moHuaAccordion_) moHuaAccordion_->JumpItemByID(moHuaJumpId_);
}

void BossView::OnMoHuaAccordionSelect(AccordionCustomItemRender* row) {
  // Opening a group changes nothing in the panel: the boss shown before stays.
  if (!row || !row->HasData() || GroupOfRow(row->GetData())) return;
  SetMoHuaDisplayContent(static_cast<int>(row->GetData()["bossId"].AsInt()));
}

// With an id it selects that boss, without one it redraws the current boss from fresh data. When
// the id has no row in the cross-boss table, 0 before a first selection for instance, the panel is
// left as it is.
void BossView::SetMoHuaDisplayContent(std::optional<int> boss_id) {
  if (boss_id) moHuaSelectBossId_ = *boss_id;
  const BossData* m = MohuaModel();
  const CrossBossRow* row = m ? m->GetCrossBossConfig(moHuaSelectBossId_) : nullptr;
  if (!row) return;
  // May be empty: the title then gets an empty name and level 0, and the display is given model 0.
  auto cfg = BossData::GetMonsterCfg(moHuaSelectBossId_);
  if (auto* title = dynamic_cast<RichText*>(TabWidget(kMohuaLayout, "rich_mohua_title")))
    RichTextUtil::ParseRichText(title, Language::Instance ? Language::Instance->Format("Boss", "BossName", cfg ? cfg->name : "", cfg ? cfg->level : 0) : "",
                                kMohuaTextSize);
  if (auto* entry = dynamic_cast<RichText*>(TabWidget(kMohuaLayout, "rich_mohua_entry"))) {
    std::string text;
    C3b colour = COLOR3B.COLOR_FFE4AD;
    // The first kind of requirement that the row has wins: an item to pay, then an item to hold,
    // then the area's condition. Of several items to pay, the first one is shown and checked. With
    // a cost of 3, holding 2 gives red and holding 3 gives green.
    if (!row->enterConsume.empty()) {
      const BossItemCount& cost = row->enterConsume.front();
      const int64_t held = InBag(cost.id);
      colour = held >= cost.count ? COLOR3B.GREEN : COLOR3B.RED;
      if (Language::Instance)
        text = Language::Instance->Format("Boss", "Consume2", Hex(colour), cost.id, Hex(colour), " " + ItemName(cost.id),
                                          static_cast<int>(held), static_cast<int>(cost.count));
    } else if (row->enterHasItemId != 0) {
      // Holding a single one is enough, so no counts are passed to the text.
      colour = InBag(row->enterHasItemId) >= 1 ? COLOR3B.GREEN : COLOR3B.RED;
      if (Language::Instance)
        text = Language::Instance->Format("Boss", "Consume3", Hex(colour), row->enterHasItemId, Hex(colour),
                                          " " + ItemName(row->enterHasItemId));
    } else {
      // This text is not built with a colour argument as the two above are; its green or red comes
      // from the colour handed to ParseRichText below.
      const BossCondition c = m->GetAreaEnterCond(row->sceneId);
      colour = m->IsCanEnterArea(c) ? COLOR3B.GREEN : COLOR3B.RED;
      text = BossData::FormatConditionStr(c);
    }
    RichTextUtil::ParseRichText(entry, text, kMohuaTextSize, MohuaRgb(colour));
  }
  // The personal tab draws on this same display, so the model and its position are both set again
  // here. The position is the centre of the placeholder: an origin x of 100 and a width of 200
  // give 200.
  if (BossDisplay* display = bossDisplay()) {
    display->Show(cfg ? cfg->resid : 0);
    if (auto ph = ph_list.find("ph_mohua_model"); ph != ph_list.end())
      display->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
  }
  if (moHuaRewardGrid_) moHuaRewardGrid_->SetDataList(GridCells(m->GetCrossBossReward(moHuaSelectBossId_)));
  if (Node* bell = TabWidget(kMohuaLayout, "img_mohua_bell")) bell->setVisible(m->GetCrossBossRemindState(moHuaSelectBossId_) == 1);
  // A negative dayCount means no daily limit: the item image is hidden and the fight line shows
  // the no-limit text. Zero still counts as limited, so the item and the number of fights appear.
  if (Node* item = TabWidget(kMohuaLayout, "img_mohua_item")) item->setVisible(row->dayCount >= 0);
  if (auto* fight = dynamic_cast<RichText*>(TabWidget(kMohuaLayout, "rich_mohua_fight"))) {
    const std::string text = row->dayCount >= 0 ? std::to_string(m->GetCrossBossFightCount(moHuaSelectBossId_))
                                                : (Language::Instance ? Language::Instance->TextAt({"Boss", "NoTimeLimit"}) : "");
    RichTextUtil::ParseRichText(fight, text, kMohuaTextSize, MohuaRgb(COLOR3B.COLOR_FFE4AD));
  }
}

// The list comes first because its jump may change the selected boss; the panel is then redrawn
// for whichever boss is selected, so its counts, costs and bell are current even if the selection
// stayed the same.
void BossView::UpdateMoHuaBossView() {
  SetMoHuaLevel();
  SetMoHuaDisplayContent();
  DelayJumpToTop();
}

void BossView::DelayJumpToTop() {
  // Dropping the waiting quest first keeps one at a time; redraws in quick succession push the
  // scroll back instead of stacking several.
  GlobalTimerQuest::CancelQuest(delay_mohua_jump_top_);
  delay_mohua_jump_top_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // The quest has fired, so its id is forgotten before anything else and cannot be cancelled
        // later.
        delay_mohua_jump_top_ = 0;
        // After the first scroll the flag is false, and later redraws no longer move a list the
        // player has scrolled, until InitBossMoHuaView sets it again.
        if (!isMoHuaFirst || !moHuaAccordion_) return;
        if (ScrollView* view = moHuaAccordion_->GetView()) view->jumpToTop();
        isMoHuaFirst = false;
      },
      kJumpTopDelay);
}

void BossView::UpdateMoHuaBossRefreshTime() {
  if (!moHuaAccordion_) return;
  for (AccordionCustomItemRender* row : moHuaAccordion_->GetItemList())
    if (auto* r = dynamic_cast<MoHuaAccordionItemRender*>(row)) r->UpdateTime();
}

// The tags are those bound in InitBossMoHuaView: 1 enters, 2 switches the reminder, 3 uses or buys
// the challenge item. Without a selected boss none of them acts.
void BossView::OnMoHuaClickEvent(int tag) {
  BossData* m = MohuaModel();
  if (!m || moHuaSelectBossId_ == 0) return;
  switch (tag) {
    case 1: BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::EnterCrossBoss, moHuaSelectBossId_); return;
    case 2: {
      if (!m->GetCrossBossConfig(moHuaSelectBossId_)) return;
      Node* bell = TabWidget(kMohuaLayout, "img_mohua_bell");
      // The bell's visibility serves as the current state. A visible bell is hidden, false is
      // stored and 0 is sent; a hidden or absent one leads to true and 1. The model is updated as
      // well because the next redraw takes the bell from it, and would otherwise undo the switch.
      const bool was_on = bell && bell->isVisible();
      if (bell) bell->setVisible(!was_on);
      m->SetCrossBossRemindState(moHuaSelectBossId_, !was_on);
      BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::ReliveRemind, moHuaSelectBossId_, was_on ? 0 : 1);
      return;
    }
    case 3: UseOrBuyChallengeItem(moHuaSelectBossId_); return;
    default: return;
  }
}
