// The boss window's ShanHai-boss tab: the ShanHai field bosses, each with several area scenes.
// The selected boss shows its model (the window's shared display), name, level and rewards; the
// tab shows the kills left today and, while kills are being restored, when the next comes back
// (drawn at build and at each flush only, so the restoration text does not count down). The go
// button opens the area popup (layout_boss_area_list, built hidden with the tab) listing the
// boss's areas with their boss counts and a go button each; the record button asks for the
// ShanHai kill record.
#include <string>
#include <vector>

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
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "layout_boss_shan_hai";
// The popup is a layout of its own beside the tab's, so its widgets are looked up under this name
// and not under kLayout.
constexpr const char* kPopup = "layout_boss_area_list";
constexpr float kShanhaiTextSize = 16;

BossData* ShanhaiModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B ShanhaiOpaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
// Gives null for a name the layout lacks. A dynamic_cast of null is null too, so callers can cast
// the result directly and test once.
Node* NodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}
void SetText(XuiNodeList& nodes, const char* name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(NodeOf(nodes, name))) l->setString(text);
}
// Without role data the level counts as 0, so a boss with a level requirement above 0 stays
// closed.
int64_t ShanhaiLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }
// A ShanHai boss: its data is the boss index.
class BossViewShanHaiBossListRender : public BaseRender {
 protected:
  void OnFlush() override {
    const BossData* m = ShanhaiModel();
    if (!m || !data_.IsNumber()) return;
    const auto& list = m->GetShanHaiBossList();
    const int index = static_cast<int>(data_.AsInt());
    // Boss indexes count from 1, so index 1 reads element 0. A row whose index no longer fits the
    // list keeps what it last showed.
    if (index < 1 || index > static_cast<int>(list.size())) return;
    const int boss = list[static_cast<size_t>(index - 1)].bossId;
    // Selection is shown by text colour and background picture, both chosen in this flush. That is
    // why the select effect below is empty and a selection change calls Flush.
    const Color4B colour = ShanhaiOpaque4(IsSelect() ? COLOR3B.COLOR_FFE9B9 : COLOR3B.COLOR_9A7F5B);
    if (auto* lv = dynamic_cast<Label*>(NodeOf(node_t_list, "text_tips"))) {
      lv->setString(Language::Instance ? Language::Instance->Format("Boss", "BossLv", BossView::BossLevel(boss)) : "");
      lv->setTextColor(colour);
    }
    if (auto* name = dynamic_cast<Label*>(NodeOf(node_t_list, "text_area_name"))) {
      name->setString(BossView::BossName(boss));
      name->setTextColor(colour);
    }
    if (auto* bg = dynamic_cast<ImageView*>(NodeOf(node_t_list, "img_bg")))
      bg->loadTexture(ResPath::GetBoss(IsSelect() ? "boss_bg_select" : "boss_bg_normal"));
  }
  void CreateSelectEffect() override {}
  void OnSelectChange(bool) override { Flush(); }
};

// An area of the selected boss: its data is the ShanHaiBossArea record; its row is its place.
class ShanHaiBossAreaListRender : public BaseRender {
 public:
  explicit ShanHaiBossAreaListRender(BossView* view) : view_(view) {}

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    // Looked up after the base class call, as the button has to be in node_t_list before it can be
    // wired. The handler reads the row's data when clicked, so it stays right after the row is
    // given another area.
    XUI::AddClickEventListener(NodeOf(node_t_list, "btn_go"), [this] { MoveToArea(); });
  }
  void OnFlush() override {
    const ShanHaiBossArea* a = data_.AsObject<ShanHaiBossArea>();
    const BossData* m = ShanhaiModel();
    if (!a || !m) return;
    SetText(node_t_list, "text_num", std::to_string(a->bossNum));
    SetText(node_t_list, "text_area_name", BossView::SceneName(a->sceneId));
    SetText(node_t_list, "text_boss_name", a->bossName);
    // The button and the condition note exclude each other: one of them is shown according to
    // whether the model lets the player enter this scene.
    const bool fits = m->IsCanEnterArea(a->sceneId);
    if (Node* go = NodeOf(node_t_list, "btn_go")) go->setVisible(fits);
    if (Node* no = NodeOf(node_t_list, "text_no_fit_cond")) no->setVisible(!fits);
  }
  void CreateSelectEffect() override {}

 private:
  void MoveToArea() {
    const ShanHaiBossArea* a = data_.AsObject<ShanHaiBossArea>();
    // The row's own index goes along as the area's position, so the rows must stay in the order in
    // which the model lists the areas.
    if (a && view_) view_->MoveToShanHaiArea(a->bossType, GetIndex(), a->sceneId);
  }
  // Not owned. The view owns the list that holds these rows.
  BossView* view_;
};

}  // namespace

// Selects the first boss, creates the lists that are missing, fills them and draws from the data
// at hand, then asks the server for the boss counts. Filling the boss list has to precede
// SetShanHaiBossIndex, which selects a row in it.
void BossView::InitBossShanHaiView() {
  shanHaiBossShowIndex = 1;
  Node* parent = GetWidget(kLayout);
  if (parent) {
    if (!shanHaiBossList_) {
      shanHaiBossList_ = BossList(parent, ph_list, "ph_shan_hai_boss_list", kShanHaiBossCellLayout, "ph_shan_hai_boss_item",
                                  [] { return std::make_unique<BossViewShanHaiBossListRender>(); },
                                  [this](int index) { OnShanHaiBossListSelect(index); });
      if (shanHaiBossList_ && shanHaiBossList_->GetView()) shanHaiBossList_->GetView()->setLocalZOrder(999);
    }
    if (!shanHaiRewardList_) shanHaiRewardList_ = RewardGrid(parent, ph_list, "ph_shan_hai_drop_list");
  }
  InitShanHaiBossAreaList();
  if (shanHaiBossList_) {
    const BossData* m = ShanhaiModel();
    shanHaiBossList_->SetDataList(RowIndexes(m ? m->GetShanHaiBossList().size() : 0));
  }
  SetShanHaiBossIndex();
  UpdateShanHaiBossKillNum();
  // Centred after UpdateShanHaiBossKillNum has put the text in.
  if (auto* kill = dynamic_cast<RichText*>(TabWidget(kLayout, "rich_kill_num"))) XUI::RichTextSetCenter(kill);
  BossCtrl::ReqShanHaiBossInfo(BossData::ShanHaiBossOp::ReqBossCount);
  XUI::AddClickEventListener(TabWidget(kLayout, "btn_goto"), [this] { ShowShanHaiBossAreaList(); });
  XUI::AddClickEventListener(TabWidget(kLayout, "btn_kill_record"), [this] { ReqShanHaiKillRecord(); });
}

// Prepares the popup's list and close button without rows; ShowShanHaiBossAreaList fills them for
// the selected boss at each opening.
void BossView::InitShanHaiBossAreaList() {
  Node* popup = GetWidget(kPopup);
  if (popup && !shanHaiBossAreaList_) {
    shanHaiBossAreaList_ = BossList(popup, ph_list, "ph_shan_hai_area_list", kShanHaiAreaCellLayout, "ph_shan_hai_area_item",
                                    [this] { return std::make_unique<ShanHaiBossAreaListRender>(this); });
    if (shanHaiBossAreaList_ && shanHaiBossAreaList_->GetView()) shanHaiBossAreaList_->GetView()->setLocalZOrder(999);
  }
  XUI::AddClickEventListener(TabWidget(kPopup, "btn_close"), [this] { HideShanHaiBossAreaList(); });
}

// Drops the three lists so that the next build creates them again. The model display is not among
// them, because it belongs to the window and other tabs use it.
void BossView::ReleaseBossShanHaiView() {
  shanHaiBossList_.reset();
  shanHaiRewardList_.reset();
  shanHaiBossAreaList_.reset();
}

void BossView::SetShanHaiBossDisplay(int model_id, const char* ph_name) {
  BossDisplay* d = bossDisplay();
  if (!d) return;
  d->Show(model_id);
  // The model goes to the middle of the placeholder: origin 40 and height 200 give y = 140.
  // Without the placeholder it keeps its position.
  if (auto ph = ph_list.find(ph_name); ph != ph_list.end())
    d->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
}

// Selects a boss and redraws its model, rewards, name and level requirement. An empty index means
// the one already selected, and an index outside the list changes nothing.
void BossView::SetShanHaiBossIndex(std::optional<int> index) {
  if (!shanHaiBossList_) return;
  const BossData* m = ShanhaiModel();
  const auto& list = m->GetShanHaiBossList();
  const int i = index.value_or(shanHaiBossShowIndex);
  if (i < 1 || i > static_cast<int>(list.size())) return;
  shanHaiBossShowIndex = i;
  shanHaiBossList_->ChangeToIndex(i);
  const ShanhaiBossRow& row = list[static_cast<size_t>(i - 1)];
  auto cfg = BossData::GetMonsterCfg(row.bossId);
  // A boss without a monster entry is shown as model 0, so the previous boss's model id is not
  // used again.
  SetShanHaiBossDisplay(cfg ? cfg->resid : 0);
  if (shanHaiRewardList_) shanHaiRewardList_->SetDataList(GridCells(m->GetShanHaiBossReward(i)));
  if (auto* name = dynamic_cast<Label*>(TabWidget(kLayout, "text_boss_name"))) name->setString(BossName(row.bossId));
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(kLayout, "rich_cond")))
    RichTextUtil::ParseRichText(cond, Language::Instance ? Language::Instance->Format("Boss", "needLevel2", row.needLevel) : "",
                                kShanhaiTextSize);
}

void BossView::OnShanHaiBossListSelect(int index) { SetShanHaiBossIndex(index); }

void BossView::UpdateShanHaiBossKillNum() {
  const BossData* m = ShanhaiModel();
  if (!m || !Language::Instance) return;
  if (auto* kill = dynamic_cast<RichText*>(TabWidget(kLayout, "rich_kill_num")))
    RichTextUtil::ParseRichText(kill, Language::Instance->Format("Boss", "TodayKillNum", m->GetShanHaiBossTodayKillNum()), kShanhaiTextSize);
  if (auto* recover = dynamic_cast<Label*>(TabWidget(kLayout, "text_recover_time"))) {
    const int left = m->GetShanHaiBossTodayRecoverCount();
    const double at = m->GetShanHaiBossTodayRecoverTime();
    std::string text;
    // Both a number of kills to restore and a time for the next one are needed. Otherwise the text
    // stays empty, and setting it below clears a line left from an earlier refresh.
    if (left > 0 && at > 0)
      text = Language::Instance->Format(
          "Boss", "RecoverKillNum2", TimeUtil::FormatMinStr(SecondsUntil(at), true), left);
    recover->setString(text);
  }
}

// Opens the popup for the selected boss if the player's level suffices, and otherwise floats a
// hint and leaves the popup closed. The level is checked against the boss here, while each row
// checks its own scene.
void BossView::ShowShanHaiBossAreaList() {
  const BossData* m = ShanhaiModel();
  if (!m) return;
  const auto& list = m->GetShanHaiBossList();
  if (shanHaiBossShowIndex < 1 || shanHaiBossShowIndex > static_cast<int>(list.size())) return;
  // Reaching the required level exactly is enough: at a requirement of 80, level 79 gets the hint
  // and level 80 opens the popup.
  if (ShanhaiLevel() < list[static_cast<size_t>(shanHaiBossShowIndex - 1)].needLevel) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingLayoutText(Language::Instance->TextAt({"Boss", "LevelNoFit"}));
    return;
  }
  if (shanHaiBossAreaList_) {
    std::vector<ViewValue> rows;
    // Read anew at each opening, so the rows belong to the boss selected now and carry the boss
    // counts the model holds at this moment.
    for (const ShanHaiBossArea& a : m->GetShanHaiBossAreaList(shanHaiBossShowIndex)) rows.push_back(ViewValue::Object(a));
    shanHaiBossAreaList_->SetDataList(std::move(rows));
  }
  if (Node* popup = GetWidget(kPopup)) popup->setVisible(true);
}

void BossView::HideShanHaiBossAreaList() {
  if (Node* popup = GetWidget(kPopup)) popup->setVisible(false);
}

// The window closes only when the scene can be entered and kills are left today, but the request
// goes out in either case. The arguments are plain numbers passed by value and the request is a
// static call, so nothing of the window or the clicked row is needed after Close.
void BossView::MoveToShanHaiArea(int boss_type, int area_position, int scene_id) {
  const BossData* m = ShanhaiModel();
  if (m && m->IsCanEnterArea(scene_id) && m->GetShanHaiBossTodayKillNum() > 0) Close();
  BossCtrl::ReqShanHaiBossInfo(BossData::ShanHaiBossOp::ReqEnterScene, boss_type, area_position);
}

void BossView::ReqShanHaiKillRecord() { BossCtrl::ReqShanHaiBossInfo(BossData::ShanHaiBossOp::ReqKillRecord); }
