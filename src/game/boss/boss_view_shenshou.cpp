// The boss window's divine-beast tab: a list of areas, a row of the selected area's bosses (each
// tied to one four-symbol system) with a follow toggle and a refreshed mark each, the selected
// boss's symbol condition and skill, its rewards, the area's entry condition, the entries left and
// the area's refresh rule. The server decides entering: the enter button sends the area and boss
// without checks. The frame keeps the shared monster display hidden here.
//
// Nothing counts down on this tab: the refresh line tells the area's rule and each boss's mark
// only whether it is up.
#include <string>
#include <vector>

#include "config/server/boss_scene_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/four_inages/four_inages_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "base/format.h"

namespace {

constexpr const char* kShenshouLayout = "layout_boss_shen_shou";
constexpr float kRewardGap = 10;

// Null until the controller exists and holds its data, so each caller tests the result before
// using it.
BossData* ShenshouModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B ShenshouOpaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
// Uses find rather than operator[], so asking for a missing name adds no empty entry. The null it
// gives then passes through dynamic_cast as null, and a layout without that node just skips the
// step.
Node* ShenshouNodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}
// Areas count from 1: area 1 is list[0], and with four areas both 0 and 5 give null. The result
// points into the model's list, so callers look the area up anew in each call instead of keeping
// the pointer.
const GodBeastSceneRow* AreaOf(int area) {
  const BossData* m = ShenshouModel();
  if (!m) return nullptr;
  const auto& list = m->GetShenShouBossAreaList();
  return area >= 1 && area <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(area - 1)] : nullptr;
}
// The markup's colour arguments (opaque AARRGGBB).
std::string Green() { return "ff" + std::string(COLOR3B_STR.GREEN); }
std::string Red() { return "ff" + std::string(COLOR3B_STR.RED); }

// An area: its data is the area's scene id.
class BossViewShenShouBossAreaRender : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    DrawLook();
  }
  // Data that is not a number leaves the cell as it was drawn before.
  void OnFlush() override {
    if (!data_.IsNumber()) return;
    if (auto* name = dynamic_cast<Label*>(ShenshouNodeOf(node_t_list, "text_area_name")))
      name->setString(BossView::SceneName(static_cast<int>(data_.AsInt())));
    DrawLook();
  }
  // Left empty because DrawLook shows the selection itself, through the text colour and the
  // background.
  void CreateSelectEffect() override {}
  // The argument is ignored: DrawLook asks IsSelect(), so this relies on the new state being set
  // before the call.
  void OnSelectChange(bool) override { DrawLook(); }

 private:
  void DrawLook() {
    if (auto* name = dynamic_cast<Label*>(ShenshouNodeOf(node_t_list, "text_area_name")))
      name->setTextColor(ShenshouOpaque4(IsSelect() ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B));
    if (auto* bg = dynamic_cast<ImageView*>(ShenshouNodeOf(node_t_list, "img_bg")))
      bg->loadTexture(ResPath::GetBoss(IsSelect() ? "boss_bg_select" : "boss_bg_normal"));
  }
};

// A boss of the selected area: its data is the boss id, its index its place in the area.
class BossViewShenShouBossRender : public BaseRender {
 public:
  explicit BossViewShenShouBossRender(BossView* view) : view_(view) {}
  // The mark: NotFlush while the kept refresh time is above 0, else FreshEnd. Without a time
  // the kept one is drawn again.
  void UpdateTime(std::optional<double> time = std::nullopt) {
    // Stored before the label is looked up, so a time that comes before the label exists is kept
    // and CreateChild draws it. After UpdateTime(500) a plain UpdateTime() still draws NotFlush;
    // only a time of 0 or less brings FreshEnd.
    if (time) refreshTimeStamp = *time;
    auto* text = dynamic_cast<Label*>(ShenshouNodeOf(node_t_list, "text_update_time"));
    if (text && Language::Instance) text->setString(Language::Instance->Text("Boss", refreshTimeStamp > 0 ? "NotFlush" : "FreshEnd"));
  }
  // Starts at 0, so a new cell reads FreshEnd until UpdateShenShouBossRefreshTime hands it the
  // model's time.
  double refreshTimeStamp = 0;

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Node* select = ShenshouNodeOf(node_t_list, "img_select")) select->setVisible(IsSelect());
    UpdateTime();
    Node* toggle = ShenshouNodeOf(node_t_list, "img_nor");
    // Keeps a touch on the toggle from also reaching the cell below it, which would select the
    // boss as well.
    if (auto* w = dynamic_cast<Widget*>(toggle)) w->setSwallowTouches(true);
    XUI::AddClickEventListener(toggle, [this] { OnToggle(); });
  }
  void OnFlush() override {
    if (!data_.IsNumber()) return;
    const BossData* m = ShenshouModel();
    const int boss_id = static_cast<int>(data_.AsInt());
    // Takes the mark from the model again, so it overrides what OnToggle drew. A flush before the
    // server's answer has changed the follow list shows the old state.
    if (Node* mark = ShenshouNodeOf(node_t_list, "img_click")) mark->setVisible(m && m->GetShenShouBossIsRemind(boss_id));
    // The boss picture depends on area and place, the head on place alone: the third boss of area
    // 2 uses icon_2_3 and icon_head_3.
    const int area = view_ ? view_->shenShouBossAreaIndex : 1;
    if (auto* look = dynamic_cast<ImageView*>(ShenshouNodeOf(node_t_list, "img_1")))
      look->loadTexture(ResPath::GetBoss(FormatText("icon_%d_%d", area, GetIndex())));
    if (auto* head = dynamic_cast<ImageView*>(ShenshouNodeOf(node_t_list, "img_head")))
      head->loadTexture(ResPath::GetBoss(FormatText("icon_head_%d", GetIndex())));
    // Redraws the kept time, which may still belong to the boss this cell showed before. Code that
    // refills the list must therefore call UpdateShenShouBossRefreshTime afterwards, as
    // SetShenShouBossContent and UpdateShenShouBossView do.
    UpdateTime();
  }
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override {
    if (Node* select = ShenshouNodeOf(node_t_list, "img_select")) select->setVisible(selected);
  }

 private:
  // The mark flips at once; the model's follow list changes when the server answers.
  void OnToggle() {
    Node* mark = ShenshouNodeOf(node_t_list, "img_click");
    if (!mark || !data_.IsNumber()) return;
    // Read before the flip because it also decides the value sent: a mark that was shown sends 0,
    // a hidden one sends 1.
    const bool was_shown = mark->isVisible();
    mark->setVisible(!was_shown);
    BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqSetRemind, static_cast<int>(data_.AsInt()), was_shown ? 0 : 1);
  }
  // Not owned: the view holds the list that makes these cells. OnFlush reads the selected area
  // through it.
  BossView* view_;
};

}  // namespace

// Goes by the boss's place in its area, not by its id, so each area's bossIds must list the bosses
// in this order. Any place outside 1 to 4 gives 0.
int BossView::ShenShouSymbolOf(int boss_index) {
  using S = FourInagesData::SystemIndex;
  switch (boss_index) {
    case 1: return S::QingLong;
    case 2: return S::BaiHu;
    case 3: return S::ZhuQue;
    case 4: return S::XuanWu;
    default: return 0;
  }
}

// Can run again on a built tab: each list is made only while its pointer is null, whereas the
// data, the selection and the listeners are set every time. A missing layout or placeholder leaves
// a list null, and the methods below test for that.
void BossView::InitBossShenShouView() {
  shenShouBossAreaIndex = 1;
  if (Node* parent = GetWidget(kShenshouLayout)) {
    if (!shenShouBossAreaList_) {
      shenShouBossAreaList_ =
          BossList(parent, ph_list, "ph_shen_shou_area_list", kShenShouAreaCellLayout, "ph_shen_shou_area_list_cell",
                   [] { return std::make_unique<BossViewShenShouBossAreaRender>(); },
                   [this](int index) { OnShenShouBossAreaListSelect(index); });
      if (shenShouBossAreaList_ && shenShouBossAreaList_->GetView()) shenShouBossAreaList_->GetView()->setLocalZOrder(999);
    }
    if (auto ph = ph_list.find("ph_shen_shou_boss_list"); !shenShouBossList_ && ph != ph_list.end()) {
      const LayoutRecord row = RowLayout(kShenShouBossCellLayout, ph_list, "ph_shen_shou_boss_list_cell");
      const Rect r = ph->second;
      // The cells get the view because their pictures depend on shenShouBossAreaIndex, which they
      // read at each flush.
      shenShouBossList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                           [this] { return std::make_unique<BossViewShenShouBossRender>(this); }, &row);
      shenShouBossList_->SetItemsInterval(kShenShouBossGap);
      shenShouBossList_->SetJumpDirection(ListView::Top);
      shenShouBossList_->SetSelectCallBack([this](BaseRender*, int index) { OnShenShouBossListSelect(index); });
      shenShouBossList_->AddTo(parent, 999);
    }
    if (auto ph = ph_list.find("ph_shen_shou_reward_list"); !shenShouBossRewardList_ && ph != ph_list.end()) {
      const Rect r = ph->second;
      shenShouBossRewardList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                                 [] { return std::make_unique<CommonCell>(); });
      shenShouBossRewardList_->SetItemsInterval(kRewardGap);
      shenShouBossRewardList_->AddTo(parent, 99);
    }
  }
  // Filled before SetShenShouBossIndex runs, so that its ChangeToIndex finds the areas already in
  // the list.
  if (shenShouBossAreaList_) {
    std::vector<ViewValue> areas;
    if (const BossData* m = ShenshouModel())
      for (const GodBeastSceneRow& a : m->GetShenShouBossAreaList()) areas.emplace_back(a.sceneId);
    shenShouBossAreaList_->SetDataList(std::move(areas));
  }
  SetShenShouBossIndex();
  for (const char* centred : {"rich_enter_num", "rich_skill_tips"})
    if (auto* rich = dynamic_cast<RichText*>(TabWidget(kShenshouLayout, centred))) XUI::RichTextSetCenter(rich);
  // The tab has by now been drawn from what the model already held; this asks the server for the
  // current state.
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqBossInfo);
  XUI::AddClickEventListener(TabWidget(kShenshouLayout, "btn_goto"), [this] { JumpToShenShouBossScene(); });
  XUI::AddClickEventListener(TabWidget(kShenshouLayout, "btn_record"), [this] { ReqShenShouKillRecord(); });
  if (Node* add = TabWidget(kShenshouLayout, "btn_add")) add->setVisible(false);
}

// Resetting the pointers to null is what makes the next InitBossShenShouView build the lists
// again. The kept indexes need no reset here, since that call starts over at area 1 and boss 1.
void BossView::ReleaseBossShenShouView() {
  shenShouBossAreaList_.reset();
  shenShouBossList_.reset();
  shenShouBossRewardList_.reset();
}

// Keeps the selected area and boss. The list is refilled first because the refresh step writes its
// times into the cells the list then holds.
void BossView::UpdateShenShouBossView() {
  UpdateShenShouBossList();
  UpdateShenShouBossRefreshTime();
  UpdateShenShouBossEnterNum();
}

// Without an argument it redraws the kept area. An area outside the list returns before anything
// is stored, so the old selection and its texts stay.
void BossView::SetShenShouBossIndex(std::optional<int> area) {
  const BossData* m = ShenshouModel();
  const int a = area.value_or(shenShouBossAreaIndex);
  const GodBeastSceneRow* row = AreaOf(a);
  if (!m || !row) return;
  // Stored before the steps below, because UpdateShenShouBossList and SetShenShouBossContent read
  // the member and not the argument.
  shenShouBossAreaIndex = a;
  const BossCondition cond = m->GetAreaEnterCond(row->sceneId);
  if (auto* rich = dynamic_cast<RichText*>(TabWidget(kShenshouLayout, "rich_enter_cond")); rich && Language::Instance)
    RichTextUtil::ParseRichText(rich,
                                Language::Instance->Format("Boss", "EnterCond", m->IsCanEnterArea(cond) ? Green() : Red(),
                                                           BossData::FormatConditionStr(cond)),
                                kShenShouTextSize);
  // A change of area always goes back to the first boss: with boss 3 of area 1 selected, choosing
  // area 2 shows its boss 1. It must precede UpdateShenShouBossList, which selects this index.
  shenShouBossIndex = 1;
  if (shenShouBossAreaList_) shenShouBossAreaList_->ChangeToIndex(a);
  // The cells must hold the new area's bosses before SetShenShouBossContent runs, since that call
  // gives each cell its refresh time by area and place.
  UpdateShenShouBossList();
  SetShenShouBossContent();
  UpdateShenShouBossEnterNum();
}

// An unknown area empties the list instead of leaving the former bosses in it. The selection is
// set again after the data so that it applies to the new cells.
void BossView::UpdateShenShouBossList() {
  if (!shenShouBossList_) return;
  std::vector<ViewValue> ids;
  if (const GodBeastSceneRow* row = AreaOf(shenShouBossAreaIndex))
    for (int32_t id : row->bossIds) ids.emplace_back(id);
  shenShouBossList_->SetDataList(std::move(ids));
  shenShouBossList_->ChangeToIndex(shenShouBossIndex);
}

// Draws everything that depends on the selected boss. Without an argument it redraws the kept one.
void BossView::SetShenShouBossContent(std::optional<int> index) {
  const BossData* m = ShenshouModel();
  const GodBeastSceneRow* area = AreaOf(shenShouBossAreaIndex);
  if (!m || !area) return;
  const int i = index.value_or(shenShouBossIndex);
  shenShouBossIndex = i;
  // Places count from 1, so place 3 reads bossIds[2]. A place out of range gives id 0 and no
  // configuration, which clears the skill text and the rewards below rather than leaving another
  // boss's.
  const int boss_id = i >= 1 && i <= static_cast<int>(area->bossIds.size()) ? area->bossIds[static_cast<size_t>(i - 1)] : 0;
  const GodBeastBossCfg* cfg = boss_id ? m->GetShenShouBossCfg(boss_id) : nullptr;
  if (auto* tips = dynamic_cast<RichText*>(TabWidget(kShenshouLayout, "rich_skill_tips"))) {
    std::string text;
    if (cfg && Language::Instance) {
      // Without the symbol system's data the level counts as 0, so a boss that needs level 1 or
      // more shows red.
      const int symbol = FourInagesCtrl::Instance && FourInagesCtrl::Instance->data
                             ? FourInagesCtrl::Instance->data->GetFourInagesLevel(ShenShouSymbolOf(i))
                             : 0;
      // Reaching the level is enough: a boss of level 5 is green at symbol level 5 and red at 4.
      const C3b colour = cfg->level <= symbol ? COLOR3B.GREEN : COLOR3B.RED;
      const SkillCfg* skill = SkillData::GetSkillCfg(cfg->skillId);
      // The place is part of the text key, so every boss place needs its own entry under
      // ShenShouSkillTips.
      text = Language::Instance->FormatAt({"Boss", "ShenShouSkillTips", i}, "ff" + C3b2Str(colour), cfg->level,
                                          skill ? skill->name : std::string());
    }
    RichTextUtil::ParseRichText(tips, text, kShenShouTextSize);
  }
  UpdateShenShouBossRefreshTime();
  // This method is also what the list's select callback runs, so ChangeToIndex must not call back
  // for the index already selected, or the two would call each other without end.
  if (shenShouBossList_) shenShouBossList_->ChangeToIndex(i);
  if (shenShouBossRewardList_)
    shenShouBossRewardList_->SetDataList(cfg ? GridCells(RewardList0{cfg->showAwards}) : std::vector<ViewValue>{});
  // One picture per place: boss 2 loads btn_tz_02. The zero is fixed, so the name has two digits
  // only for places 1 to 9.
  if (auto* go = dynamic_cast<Button*>(TabWidget(kShenshouLayout, "btn_goto"))) go->loadTextures(ResPath::GetBoss("btn_tz_0" + std::to_string(i)));
}

void BossView::UpdateShenShouBossEnterNum() {
  const BossData* m = ShenshouModel();
  auto* rich = dynamic_cast<RichText*>(TabWidget(kShenshouLayout, "rich_enter_num"));
  if (!m || !rich || !Language::Instance) return;
  // Only the colour depends on the entries left: green from 1 up, red at 0. Both numbers are shown
  // either way.
  const auto [left, total] = m->GetShenShouBossEnterNum();
  RichTextUtil::ParseRichText(rich, Language::Instance->Format("Boss", "ShenShouBossEnter", left > 0 ? Green() : Red(), left, total),
                              kShenShouTextSize);
}

void BossView::UpdateShenShouBossRefreshTime() {
  const BossData* m = ShenshouModel();
  if (!m) return;
  if (auto* line = dynamic_cast<RichText*>(TabWidget(kShenshouLayout, "rich_update_time")); line && Language::Instance) {
    // Areas 1 and 2 share one rule text, and every area from 3 on uses the other.
    const std::string rule = Language::Instance->Text("Boss", shenShouBossAreaIndex <= 2 ? "FreshTips" : "FreshTips2");
    // The width limit and size are set before the text is parsed into the line, so that it is laid
    // out within them.
    line->setMaxLineWidth(kShenShouRefreshW);
    line->setContentSize(Size{kShenShouRefreshW, kShenShouRefreshH});
    RichTextUtil::ParseRichText(line, Language::Instance->Format("Boss", "RefreshTime", Green(), rule), kShenShouTextSize);
  }
  if (!shenShouBossList_) return;
  // Goes over the whole list, not just the selected boss, and finds each time by area and place.
  // The rule line above is drawn even when there is no list.
  for (BaseRender* item : shenShouBossList_->GetAllItems())
    if (auto* boss = dynamic_cast<BossViewShenShouBossRender*>(item))
      boss->UpdateTime(m->GetShenShouBossRefreshTime(shenShouBossAreaIndex, boss->GetIndex()));
}

void BossView::OnShenShouBossAreaListSelect(int index) { SetShenShouBossIndex(index); }

void BossView::OnShenShouBossListSelect(int index) { SetShenShouBossContent(index); }

// Sends places counted from 1, not a scene id or boss id: the third boss of area 2 goes out as 2
// and 3.
void BossView::JumpToShenShouBossScene() {
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqEnterScene, shenShouBossAreaIndex, shenShouBossIndex);
}

void BossView::ReqShenShouKillRecord() { BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqKillRecord); }

void BossView::OnShenShouBossBuyCount() {
  const BossData* m = ShenshouModel();
  if (m) UseOrBuyItem(m->GetShenShouBossBuyItemId());
}
