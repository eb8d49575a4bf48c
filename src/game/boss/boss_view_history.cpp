// The boss window's history-boss tab: an accordion of the history bosses grouped by kind, each
// boss row marked while its boss is alive; for the selected boss its model (a display of the
// tab's own), name, the entry condition and scene of its area (green when met, red when not),
// the time until it revives, up to six rewards and a bell that switches its revival reminder.
// The enter button asks the server into the boss's scene, the record button for the recent
// kills (the kill record popup shows the answer).
//
// Data arriving from the server is stored by the controller without a redraw of the tab: the
// refresh line and the alive marks follow at the next second, the bell at the next selection.
#include <string>

#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "layout_boss_history";
constexpr float kHistoryTextSize = 16, kRefreshSize = 18;

BossData* HistoryModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B HistoryOpaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Color3B HistoryRgb(const C3b& c) { return {c.r, c.g, c.b}; }
// The rich-text colour argument of a palette colour (opaque AARRGGBB).
std::string ColorArg(const C3b& c) { return "ff" + C3b2Str(c); }
Node* HistoryNodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}
// The monster's name: the monster table's, else the server's monster table's.
std::string MonsterName(int monster_id) {
  if (auto cfg = BossData::GetMonsterCfg(monster_id); cfg && !cfg->name.empty()) return cfg->name;
  const StdMonsterRow* row = BossData::GetStdMonster(monster_id);
  return row ? row->name : "";
}
const HistoryBossEntry* EntryOf(const ViewValue& data) { return data.AsObject<HistoryBossEntry>(); }

// A row of the history accordion: a group row shows its kind's name, a boss row its monster's
// name and, while the boss is alive, its mark.
class HistoryAccordionItemRender : public AccordionCustomItemRender {
 public:
  void UpdateAlive() {
    const HistoryBossEntry* e = EntryOf(data_);
    Node* mark = HistoryNodeOf(node_t_list, "img_alive");
    if (!mark) return;
    const BossData* m = HistoryModel();
    mark->setVisible(e && m && m->GetHisoryBossRefreshTime(e->id) <= TimeCtrl::GetServerMiniTime());
  }

 protected:
  void OnFlush() override {
    const HistoryBossEntry* e = EntryOf(data_);
    const std::string title = e ? MonsterName(e->row.bossId) : data_["name"].AsString();
    if (auto* l = dynamic_cast<Label*>(HistoryNodeOf(node_t_list, "text_title"))) {
      l->setString(title);
      l->setTextColor(HistoryOpaque4(IsSelect() ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B));
    }
    const char* image = IsLastChild() ? (IsSelect() ? "btn_028_select" : "btn_028_normal")
                                      : (IsSelect() ? "btn_015_select" : "btn_015_normal");
    if (auto* bg = dynamic_cast<ImageView*>(HistoryNodeOf(node_t_list, "img_bg"))) bg->loadTexture(ResPath::GetTabbarBtn(image));
    UpdateAlive();
  }
  void CreateSelectEffect() override {}
  void OnSelectChange(bool) override { Flush(); }
};


}  // namespace

void BossView::InitBossHistoryView() {
  Node* parent = GetWidget(kLayout);
  if (parent) {
    if (!historyDisplay_) {
      historyDisplay_ = std::make_unique<BossDisplay>(parent);
      historyDisplay_->GetModel()->SetZOrder(1);
    }
    if (!historyRewardGrid_) historyRewardGrid_ = RewardGrid(parent, ph_list, "ph_history_drop_list");
    if (!historyAccordion_) {
      if (auto ph = ph_list.find("ph_history_list"); ph != ph_list.end()) {
        const Rect r = ph->second;
        historyAccordion_ = std::make_unique<AccordionCustom>();
        historyAccordion_->Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                  [] { return std::make_unique<HistoryAccordionItemRender>(); }, 0,
                                  {RowLayout(kHistoryGroupCellLayout, ph_list, "ph_history_group_item")},
                                  RowLayout(kHistoryBossCellLayout, ph_list, "ph_history_boss_item"));
        historyAccordion_->AddTo(parent, 999);
        historyAccordion_->SetSelectCallBack([this](AccordionCustomItemRender* row) { OnHistoryAccordionSelect(row); });
        std::vector<ViewValue> groups;
        if (const BossData* m = HistoryModel())
          for (const HistoryBossGroup& g : m->GetHistoryBossUIData()) {
            ViewValue kids = ViewValue::EmptyTable();
            int64_t k = 0;
            for (const HistoryBossEntry& e : g.child) kids.Set(++k, ViewValue::Object(e));
            groups.push_back(ViewValue::Map({{"name", g.name}, {"child", kids}}));
          }
        historyAccordion_->SetData(groups);
        historyAccordion_->JumpItemByID(2);
      }
    }
  }
  for (const char* name : {"rich_history_time", "rich_history_map"})
    if (auto* rich = dynamic_cast<RichText*>(TabWidget(kLayout, name))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(TabWidget(kLayout, "btn_history_enter"), [this] { ReqEnterHistory(); });
  XUI::AddClickEventListener(TabWidget(kLayout, "btn_history_remind"), [this] { ReqSetHistoryRemind(); });
  XUI::AddClickEventListener(TabWidget(kLayout, "btn_history_record"), [this] { ReqHistoryKillRecord(); });
  BossCtrl::ReqHistoryBossInfo(BossData::HistoryBossOpType::ReqBossInfo);
}

void BossView::ReleaseBossHistoryView() {
  historyAccordion_.reset();
  historyRewardGrid_.reset();
  historyDisplay_.reset();
  historySelected_.reset();
}

void BossView::OnHistoryAccordionSelect(AccordionCustomItemRender* row) {
  const HistoryBossEntry* e = row ? EntryOf(row->GetData()) : nullptr;
  if (!e) return;
  historySelected_ = *e;
  SetHistoryBossContent();
}

void BossView::SetHistoryBossContent(const HistoryBossEntry* entry) {
  if (!entry) entry = historySelected_ ? &*historySelected_ : nullptr;
  const BossData* m = HistoryModel();
  if (!entry || !m) return;
  auto cfg = BossData::GetMonsterCfg(entry->row.bossId);
  if (historyDisplay_) {
    historyDisplay_->Show(cfg ? cfg->resid : 0);
    if (auto ph = ph_list.find("ph_history_model"); ph != ph_list.end())
      historyDisplay_->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2,
                                       ph->second.origin.y + ph->second.size.height / 2);
  }
  if (historyRewardGrid_) historyRewardGrid_->SetDataList(GridCells(BossData::FormatBossReward(entry->row.showAwards)));
  if (auto* name = dynamic_cast<Label*>(TabWidget(kLayout, "text_history_name"))) name->setString(MonsterName(entry->row.bossId));
  const BossCondition cond = m->GetAreaEnterCond(entry->row.sceneId);
  const std::string colour = ColorArg(m->IsCanEnterArea(cond) ? COLOR3B.GREEN : COLOR3B.RED);
  if (Language::Instance) {
    if (auto* rich = dynamic_cast<RichText*>(TabWidget(kLayout, "rich_history_cond")))
      RichTextUtil::ParseRichText(rich, Language::Instance->Format("Boss", "EnterCond2", colour, BossData::FormatConditionStr(cond)),
                                  kHistoryTextSize);
    if (auto* rich = dynamic_cast<RichText*>(TabWidget(kLayout, "rich_history_map")))
      RichTextUtil::ParseRichText(rich, Language::Instance->Format("Boss", "RefreshMap", colour, SceneName(entry->row.sceneId)),
                                  kHistoryTextSize, HistoryRgb(COLOR3B.COLOR_FFE4AD));
  }
  if (Node* bell = TabWidget(kLayout, "img_history_bell")) bell->setVisible(m->IsHistoryBossRemind(entry->row.bossId));
  UpdateHistoryBossRefreshTime();
}

void BossView::UpdateHistoryBossRefreshTime() {
  const BossData* m = HistoryModel();
  if (!historySelected_ || !historyAccordion_ || !m) return;
  const double r = m->GetHisoryBossRefreshTime(historySelected_->id);
  if (auto* rich = dynamic_cast<RichText*>(TabWidget(kLayout, "rich_history_time"))) {
    std::string text;
    if (r > 0 && Language::Instance)
      text = Language::Instance->Format("Boss", "RefreshTime", ColorArg(COLOR3B.RED),
                                        TimeUtil::FormatSecond2Str(SecondsUntil(r)));
    RichTextUtil::ParseRichText(rich, text, kRefreshSize);
  }
  for (AccordionCustomItemRender* row : historyAccordion_->GetItemList())
    if (auto* r2 = dynamic_cast<HistoryAccordionItemRender*>(row)) r2->UpdateAlive();
}

void BossView::ReqEnterHistory() {
  if (historySelected_) BossCtrl::ReqHistoryBossInfo(BossData::HistoryBossOpType::ReqEnterScene, historySelected_->id);
}

void BossView::ReqSetHistoryRemind() {
  if (!historySelected_) return;
  Node* bell = TabWidget(kLayout, "img_history_bell");
  const bool was_on = bell && bell->isVisible();
  if (bell) bell->setVisible(!was_on);
  BossCtrl::ReqHistoryBossInfo(BossData::HistoryBossOpType::ReqSetRemind, historySelected_->row.bossId, was_on ? 0 : 1);
}

void BossView::ReqHistoryKillRecord() { BossCtrl::ReqHistoryBossInfo(BossData::HistoryBossOpType::ReqKillRecord); }
