// The boss window's treasure tab: bosses that open to a player who has made enough treasure
// draws (the role's ACTOR_LOTTERY_TIMES). The selected boss shows its model (the window's shared
// display at ph_treasure_model), name, the draws it needs (green when met, red when not), the
// challenges left, when it comes back (redrawn every second) and its drop rewards. The enter
// button checks challenges, draws and refresh in that order and asks for the boss's scene; the
// record button asks for the kill record.
//
// The draw check compares the player's own draw count with the boss's limit, the same number
// that colours the condition text, so the button never lets in a boss the text shows as closed.
#include <string>
#include <vector>

#include "config/server/boss_scene_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kTreasureLayout = "layout_boss_treasure";
constexpr float kTextSize = 16;

BossData* TreasureModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B Opaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Node* TreasureNodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}
std::string BossText(const char* key) { return Language::Instance ? Language::Instance->TextAt({"Boss", key}) : ""; }
void ErrorRemind(const char* key) {
  if (SysMsgService::Instance) SysMsgService::Instance->ErrorRemind(BossText(key));
}

// A treasure boss: its data is the boss index.
class BossViewTreasureBossListRender : public BaseRender {
 protected:
  void OnFlush() override {
    const BossData* m = TreasureModel();
    if (!m || !data_.IsNumber()) return;
    const auto& list = m->GetTreasureBossList();
    const int index = static_cast<int>(data_.AsInt());
    if (index < 1 || index > static_cast<int>(list.size())) return;
    const XunBaoBossRow& row = list[static_cast<size_t>(index - 1)];
    auto cfg = BossData::GetMonsterCfg(row.bossId);
    const Color4B colour = Opaque4(IsSelect() ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B);
    if (auto* tips = dynamic_cast<Label*>(TreasureNodeOf(node_t_list, "text_tips"))) {
      tips->setString(Language::Instance ? Language::Instance->Format("Boss", "dropPR", row.dropRate) : "");
      tips->setTextColor(colour);
    }
    if (auto* name = dynamic_cast<Label*>(TreasureNodeOf(node_t_list, "text_area_name"))) {
      name->setString(cfg ? cfg->name : "");
      name->setTextColor(colour);
    }
    if (auto* bg = dynamic_cast<ImageView*>(TreasureNodeOf(node_t_list, "img_bg")))
      bg->loadTexture(ResPath::GetBoss(IsSelect() ? "boss_bg_select" : "boss_bg_normal"));
  }
  void CreateSelectEffect() override {}
  void OnSelectChange(bool) override { Flush(); }
};

}  // namespace

void BossView::InitBossTreasureView() {
  treasureBossShowIndex = 1;
  if (Node* parent = GetWidget(kTreasureLayout)) {
    if (!treasureBossList_) {
      treasureBossList_ = BossList(parent, ph_list, "ph_treasure_boss_list", kTreasureBossCellLayout, "ph_treasure_boss_item",
                                   [] { return std::make_unique<BossViewTreasureBossListRender>(); },
                                   [this](int index) { OnTreasureBossListSelect(index); });
      if (treasureBossList_ && treasureBossList_->GetView()) treasureBossList_->GetView()->setLocalZOrder(999);
    }
    if (!treasureRewardList_) treasureRewardList_ = RewardGrid(parent, ph_list, "ph_treasure_drop_list");
  }
  if (treasureBossList_) {
    const BossData* m = TreasureModel();
    treasureBossList_->SetDataList(RowIndexes(m ? m->GetTreasureBossList().size() : 0));
  }
  SetTreasureBossIndex();
  if (auto* kill = dynamic_cast<RichText*>(TabWidget(kTreasureLayout, "rich_kill_num"))) XUI::RichTextSetCenter(kill);
  BossCtrl::ReqTreasureBossInfo(BossData::TreasureBossOp::ReqInfo);
  XUI::AddClickEventListener(TabWidget(kTreasureLayout, "btn_goto"), [this] { EnterTreasureBossScene(); });
  XUI::AddClickEventListener(TabWidget(kTreasureLayout, "btn_kill_record"), [this] { ReqTreasureKillRecord(); });
}

void BossView::ReleaseBossTreasureView() {
  treasureBossList_.reset();
  treasureRewardList_.reset();
}

void BossView::SetTreasureBossIndex(std::optional<int> index) {
  const BossData* m = TreasureModel();
  if (!treasureBossList_ || !m) return;
  const auto& list = m->GetTreasureBossList();
  const int i = index.value_or(treasureBossShowIndex);
  if (i < 1 || i > static_cast<int>(list.size())) return;
  treasureBossShowIndex = i;
  treasureBossList_->ChangeToIndex(i);
  auto cfg = BossData::GetMonsterCfg(list[static_cast<size_t>(i - 1)].bossId);
  SetShanHaiBossDisplay(cfg ? cfg->resid : 0, "ph_treasure_model");
  if (treasureRewardList_) treasureRewardList_->SetDataList(GridCells(m->GetTreasureBossReward(i)));
  if (auto* name = dynamic_cast<Label*>(TabWidget(kTreasureLayout, "text_boss_name"))) name->setString(cfg ? cfg->name : "");
  UpdateTreasureBossKillNum();
  UpdateTreasureBossRefreshTime();
}

void BossView::OnTreasureBossListSelect(int index) { SetTreasureBossIndex(index); }

void BossView::UpdateTreasureBossKillNum() {
  const BossData* m = TreasureModel();
  if (!m || !Language::Instance) return;
  const auto& list = m->GetTreasureBossList();
  if (treasureBossShowIndex < 1 || treasureBossShowIndex > static_cast<int>(list.size())) return;
  const XunBaoBossRow& row = list[static_cast<size_t>(treasureBossShowIndex - 1)];
  if (auto* kill = dynamic_cast<RichText*>(TabWidget(kTreasureLayout, "rich_kill_num")))
    RichTextUtil::ParseRichText(
        kill, Language::Instance->Format("Boss", "TodayKillNum", m->GetTreasureBossChallengeCount(treasureBossShowIndex)), kTextSize);
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(kTreasureLayout, "rich_cond"))) {
    // The markup's colour argument is opaque AARRGGBB.
    const std::string colour = "ff" + std::string(row.xunBaoLimit <= m->GetTreasureNum() ? COLOR3B_STR.GREEN : COLOR3B_STR.RED);
    RichTextUtil::ParseRichText(cond, Language::Instance->Format("Boss", "TreasureNum", colour, row.xunBaoLimit), kTextSize);
  }
}

// A refresh time above 0 stays red even once passed: only a message setting it to 0 turns the
// text to FreshEnd.
void BossView::UpdateTreasureBossRefreshTime() {
  const BossData* m = TreasureModel();
  auto* text = dynamic_cast<Label*>(TabWidget(kTreasureLayout, "text_recover_time"));
  if (!m || !text) return;
  const double r = m->GetTreasureBossRefreshTime(treasureBossShowIndex);
  if (r > 0) {
    text->setString(TimeUtil::FormatMinHasHourStr(static_cast<int64_t>(r - TimeCtrl::GetServerMiniTime()), true));
    text->setTextColor(Opaque4(Str2C3b("ff0000")));
  } else {
    text->setString(BossText("FreshEnd"));
    text->setTextColor(Opaque4(Str2C3b("00ff00")));
  }
}

void BossView::EnterTreasureBossScene() {
  const BossData* m = TreasureModel();
  if (!m) return;
  const auto& list = m->GetTreasureBossList();
  if (treasureBossShowIndex < 1 || treasureBossShowIndex > static_cast<int>(list.size())) return;
  const XunBaoBossRow& row = list[static_cast<size_t>(treasureBossShowIndex - 1)];
  if (m->GetTreasureBossChallengeCount(treasureBossShowIndex) == 0) return ErrorRemind("NoChallengeNum");
  if (m->GetTreasureNum() < row.xunBaoLimit) return ErrorRemind("NoTreasureNum");
  if (m->GetTreasureBossRefreshTime(treasureBossShowIndex) - TimeCtrl::GetServerMiniTime() > 0) return ErrorRemind("NoRefresh");
  BossCtrl::ReqTreasureBossInfo(BossData::TreasureBossOp::ReqEnterFuben, row.bossSceneId);
}

void BossView::ReqTreasureKillRecord() { BossCtrl::ReqTreasureBossInfo(BossData::TreasureBossOp::ReqKillRecord); }
