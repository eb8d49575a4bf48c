// The arena window's match tab: per area the reward row of its first place, the score, rank and
// recommended lines and the match button; the opening time, the rules, the remaining fights of
// the day and the matching effect. What it shows is the model's, redrawn on every "all" flush.
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/tips/award_cell_list.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Builds the match tab once, then redraws it from the data model and turns clicks into server
// requests. InitMatchView fills the shared match_ state, wires the buttons and ends with a first
// FlushMatchView; later flushes only redraw. A click on an area's button goes to OnClickMatch,
// which cancels a pending match, asks for a match or first opens a confirmation. The click does
// not restyle the button: its picture, title and enabled state come from IsHadMatch and the role's
// power at the next flush. Areas count from 1, while the records vector counts from 0.
constexpr const char* kMatchRoot = "layout_match";
constexpr float kMatchLineFontSize = 18;

std::string KingText(const char* key) { return Language::Instance ? Language::Instance->Text("CrossKingBattle", key) : ""; }
// Entry `i` (from 1) of a text list of the section; empty where the list has none.
std::string KingListText(const char* key, int i) {
  return Language::Instance ? Language::Instance->TextAt({"CrossKingBattle", key, static_cast<int64_t>(i)}) : "";
}
std::string AreaWidget(const char* prefix, int area) { return prefix + std::to_string(area); }

// A null node or one of another type fails the cast and is skipped, so callers pass GetWidget's
// result unchecked.
void SetKingRichLine(Node* node, const std::string& markup, bool centred) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, markup, kMatchLineFontSize);
  if (centred) XUI::RichTextSetCenter(rich);
}

// Sending a match or a cancel stops the role's own walking.
void SendKingMatchReq(int op_type, int area) {
  CrossKingBattleCtrl::SendCrossKingBattleReq(op_type, area);
  if (MainRole* role = SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr) role->StopMove();
}

}  // namespace

// Areas count from 1, so the number of names is also the top area's number: three names make it
// area 3. Without the texts it is 0, which equals no area, and OnClickMatch then asks for
// confirmation every time.
int CrossKingBattleView::GetTopArea() {
  return Language::Instance ? static_cast<int>(Language::Instance->Count("CrossKingBattle", "AreaNameList")) : 0;
}

// Slot 0 is never filled, so an area number indexes the vector directly. The result is null for a
// number out of range and for an area whose layout had no placeholder.
ListView* CrossKingBattleView::GetAwardList(int area) const {
  if (area < 1 || area >= static_cast<int>(match_.award_lists.size())) return nullptr;
  return match_.award_lists[static_cast<size_t>(area)].get();
}

void CrossKingBattleView::InitMatchView() {
  Node* root = GetWidget(kMatchRoot);
  if (match_.built || !root) return;
  // Must be set before the closing FlushMatchView, which returns at once while it is false.
  match_.built = true;
  const auto t = CrossKingBattleData::GetOpenMatchTime();
  SetKingRichLine(GetWidget("rich_open_time"),
                  Language::Instance ? Language::Instance->Format("CrossKingBattle", "OpenTime", t[0], t[1], t[2], t[3]) : "",
                  false);
  const int areas = CrossKingBattleData::GetBattleGearsNum();
  match_.award_lists.resize(static_cast<size_t>(areas) + 1);
  for (int i = 1; i <= areas; ++i) {
    if (auto ph = ph_list.find(AreaWidget("ph_award_list_", i)); ph != ph_list.end())
      match_.award_lists[static_cast<size_t>(i)] = AwardCellList::Create(root, ph->second);
    // The area is captured by value because the click comes after the loop variable is gone.
    XUI::AddClickEventListener(GetWidget(AreaWidget("btn_match_", i)), [this, i] { OnClickMatch(i); });
  }
  for (size_t k = 0; k < kRules.size(); ++k)
    if (auto* line = dynamic_cast<Label*>(GetWidget("lbl_rule_" + std::to_string(k + 1)))) line->setString(kRules[k]);
  XUI::AddClickEventListener(GetWidget("btn_rank_reward"), [this] { ChangeToIndex(TabIndex::cross_king_rank); });
  XUI::AddClickEventListener(GetWidget("btn_history"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossKingBattleHistory);
  });
  XUI::AddClickEventListener(GetWidget("btn_rules"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(KingText("TipContent"), KingText("TipTitle"));
  });
  // One effect for the window, shown over the pending area's button.
  EffectArgs args;
  args.zorder = 50;
  if (AnimateSprite* eff = RenderUnit::CreateEffect(kMatchEffectId, root, args)) {
    // Stays hidden until FlushMatchView has found the pending area's button.
    eff->setVisible(false);
    match_.effect = eff;
  }
  FlushMatchView();
}

void CrossKingBattleView::ReleaseMatchView() {
  match_.award_lists.clear();
  match_.effect = NodeRef();
  // Lets InitMatchView build again, and keeps a flush arriving after the release from drawing.
  match_.built = false;
}

// Redraws all areas in one pass and remembers the pending area's button on the way, so the effect
// can be placed after the loop. With no records the area rows and the effect stay as they were,
// but the remaining fights are still rewritten.
void CrossKingBattleView::FlushMatchView() {
  if (!match_.built) return;
  const CrossKingBattleData* data = CrossKingBattleData::Instance;
  if (!data) return;
  const std::vector<KingBattleMyRecord>& records = data->GetMyRankingInfo();
  if (!records.empty()) {
    const auto [pending, match_index] = data->IsHadMatch();
    const int64_t power = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER) : 0;
    Node* pending_button = nullptr;
    for (int i = 1; i <= static_cast<int>(records.size()); ++i) {
      // The record's position decides its area: records[0] is area 1.
      const KingBattleMyRecord& r = records[static_cast<size_t>(i - 1)];
      AwardCellList::Show(GetAwardList(i), r.awards);
      SetKingRichLine(GetWidget(AreaWidget("rich_score_", i)),
                      Language::Instance->Format("CrossKingBattle", "MineScore", KingListText("AreaNameList", i), r.my_integral),
                      true);
      const std::string rank = r.my_rank == 0 ? KingText("NoRanking") : std::to_string(r.my_rank);
      SetKingRichLine(GetWidget(AreaWidget("rich_rank_", i)), Language::Instance->Format("CrossKingBattle", "MineRank", rank), true);
      SetKingRichLine(GetWidget(AreaWidget("rich_recommend_", i)), KingListText("RecommendBattle", i), true);
      auto* button = dynamic_cast<Button*>(GetWidget(AreaWidget("btn_match_", i)));
      if (!button) continue;
      const bool is_pending_area = pending && i == match_index;
      // The button keeps the layout's size whatever the picture's.
      const Size size = button->getContentSize();
      button->loadTextures(ResPath::GetFCrossKingBattle(is_pending_area ? "btn_cancel_match" : "btn_match"));
      button->setContentSize(size);
      button->setTitleText(KingText(is_pending_area ? "CancelMatch" : "StartMatch"));
      // While a match is pending only its own button works, as the cancel button and whatever the
      // power. Otherwise the role's power decides: with minCapacity 5000, a power of 4999 disables
      // the button and 5000 enables it.
      XUI::SetButtonEnabled(button, pending ? is_pending_area : r.minCapacity <= power);
      if (is_pending_area) pending_button = button;
    }
    if (Node* eff = match_.effect.get()) {
      eff->setVisible(pending_button != nullptr);
      if (pending_button) {
        const Size s = pending_button->getContentSize();
        const Vec2 a = pending_button->getAnchorPoint();
        // Moves from the button's anchor point to its centre: for a width of 120, anchor 0 adds
        // 60, anchor 0.5 adds nothing and anchor 1 takes 60 away.
        eff->setPosition(pending_button->getPositionX() + s.width * (0.5f - a.x),
                         pending_button->getPositionY() + s.height * (0.5f - a.y));
      }
    }
  }
  SetKingRichLine(GetWidget("rich_remain_time"),
                  Language::Instance ? Language::Instance->Format("CrossKingBattle", "RemainTime", data->GetMatchRemainTime()) : "",
                  false);
}

// The pending state is read at the click, not from the title last drawn, so a click sends a cancel
// as soon as the model holds a match.
void CrossKingBattleView::OnClickMatch(int area) {
  const CrossKingBattleData* data = CrossKingBattleData::Instance;
  if (!data) return;
  if (data->IsHadMatch().first) SendKingMatchReq(CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME, area);
  else if (area != GetTopArea()) ConfirmOtherArea(area);
  else SendKingMatchReq(CrossKingBattleReqType::REQ_MATCH_GAME, area);
}

void CrossKingBattleView::ConfirmOtherArea(int area) {
  if (!confirm_) confirm_ = std::make_unique<Alert>();
  confirm_->SetLableString(kOtherAreaConfirm);
  // Set anew on each call because the dialog is reused: otherwise one first opened for area 1
  // would still ask for area 1 after a click on area 2.
  confirm_->SetOkFunc([area] { SendKingMatchReq(CrossKingBattleReqType::REQ_MATCH_GAME, area); });
  if (!confirm_->IsOpen()) confirm_->Open();
}
