/*
 * Shows a fight's outcome and then leads the player out. LoadCallBack draws the flag and the cards
 * from the arena model, and OpenCallBack starts a tick of one second. The end of that count and
 * the return button both go through OnClickReturnMyServer, where returned_ lets only the first of
 * them act. Closing stops the tick, and release drops the cards as well.
 */
#include "game/cross_king_battle/cross_king_battle_result_view.h"

#include "base/format.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "game/cross_king_battle/role_info_render.h"
#include "game/login/main_prober.h"
#include "runtime/ui/layout_record.h"

namespace {

constexpr const char* kResultRoot = "layout_result";

// The card template of the layout (a placeholder holding the card's widgets; both sides draw
// their cards from it), as the item layout of a render placed at its slot.
LayoutRecord CardTemplate(const XuiBaseView& view) {
  LayoutRecord card;
  card.kind = "layout";
  const LayoutRecord* row = view.config_tab.empty() ? nullptr : view.config_tab.front().config;
  // If the row or the template is not found, the bare "layout" record is returned, so callers
  // always get a usable item layout.
  if (const LayoutRecord* t = row ? FindLayoutRecord(*row, "ph_role_card") : nullptr) {
    card = *t;
    card.kind = "layout";
    // CreateCards places each card at its slot, so the template's own offset is cleared; kept, it
    // would remain in the layout beside the slot's position.
    card.x = card.y = 0;
  }
  return card;
}

}  // namespace

CrossKingBattleResultView::CrossKingBattleResultView()
    : XuiBaseView(ViewName::CrossKingBattleResult), count_down_(CrossKingBattleData::GetReturnMyServerCountDownTime()) {
  king_battle_view::ModalFixed(*this);
  texture_path_list = {king_battle_view::kCrossAtlas, king_battle_view::kNumberAtlas};
  config_tab = {{king_battle_view::kLayout, 8, {0}}};
}

CrossKingBattleResultView::~CrossKingBattleResultView() { DeleteMe(); }

std::string CrossKingBattleResultView::SlotName(const char* side, size_t index, size_t count) {
  // Slots count from 1 and a lone fighter takes the middle one: index 0 of 3 gives "ph_left_01",
  // index 0 of 1 gives "ph_left_02".
  const size_t slot = count == 1 ? 2 : index + 1;
  return FormatText("ph_%s_%02d", side, slot);
}

void CrossKingBattleResultView::LoadCallBack(int, int) {
  // Nothing under the result reacts while it shows.
  if (auto* root = dynamic_cast<Widget*>(GetRootNode())) root->setTouchEnabled(true);
  XUI::AddClickEventListener(GetWidget("btn_return"), [this] { OnClickReturnMyServer(); });
  if (Node* bg = GetWidget("img_bg")) bg->setScale(MainProber::GetWinSizeScale());
  CrossKingBattleCtrl* ctrl = CrossKingBattleCtrl::Instance;
  const bool in_arena = ctrl && ctrl->IsInKingBattleScene();
  ShowWinnerFlag(in_arena);
  const CrossKingBattleData* data = CrossKingBattleData::Instance;
  CreateCards("left", in_arena && data ? data->GetLeftRoleDataList() : std::vector<KingBattleFighterCard>{}, left_cards_);
  CreateCards("right", in_arena && data ? data->GetRightRoleDataList() : std::vector<KingBattleFighterCard>{}, right_cards_);
}

void CrossKingBattleResultView::ShowWinnerFlag(bool in_arena) {
  // Outside the arena, or without a model, the value stays -1 and the model's own flag is not
  // spent.
  int flag = -1;
  if (in_arena && CrossKingBattleData::Instance) {
    flag = CrossKingBattleData::Instance->GetResultFlag();
    // Spent once drawn: a later window shows no flag from this fight.
    CrossKingBattleData::Instance->ResetResultFlag();
  }
  // One result, seen from the player's side, drives both pictures: a win marks the left, a loss
  // the right, and any other value hides both.
  if (Node* left = GetWidget("img_winner_flag_left")) left->setVisible(flag == CrossKingBattleMatchResult::MATCH_RESULT_WIN);
  if (Node* right = GetWidget("img_winner_flag_right")) right->setVisible(flag == CrossKingBattleMatchResult::MATCH_RESULT_LOSE);
}

void CrossKingBattleResultView::CreateCards(const char* side, const std::vector<KingBattleFighterCard>& list,
                                            std::vector<std::unique_ptr<RoleInfoRender>>& out) {
  // Cards of an earlier load go first, and an empty list therefore leaves the side empty.
  out.clear();
  Node* root = GetWidget(kResultRoot);
  if (!root) return;
  const LayoutRecord card = CardTemplate(*this);
  for (size_t i = 0; i < list.size() && i < kSlots; ++i) {
    auto slot = ph_list.find(SlotName(side, i, list.size()));
    // A fighter whose slot the layout lacks is skipped, so a card's index in out need not be its
    // record's index in list.
    if (slot == ph_list.end()) continue;
    auto render = std::make_unique<RoleInfoRender>();
    render->SetUiConfig(card);
    render->SetPosition(slot->second.origin.x, slot->second.origin.y);
    render->AddTo(root, 10);
    render->SetData(ViewValue::Object(list[i]));
    out.push_back(std::move(render));
  }
}

void CrossKingBattleResultView::OpenCallBack() {
  returned_ = false;
  // A countdown still running is kept and not started afresh, though the new opening may again
  // send its one request.
  if (timer_.pending()) return;
  count_down_ = CrossKingBattleData::GetReturnMyServerCountDownTime();
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
}

void CrossKingBattleResultView::Tick() {
  // From 10, nine ticks leave 9 down to 1, and the tenth reaches 0 and returns.
  if (--count_down_ > 0) return;
  timer_.Reset();
  OnClickReturnMyServer();
}

void CrossKingBattleResultView::CloseCallBack() {
  timer_.Reset();
  // Refilled so that GetCountDown reports the full time while the window is closed.
  count_down_ = CrossKingBattleData::GetReturnMyServerCountDownTime();
}

void CrossKingBattleResultView::ReleaseCallBack() {
  timer_.Reset();
  left_cards_.clear();
  right_cards_.clear();
}

void CrossKingBattleResultView::OnClickReturnMyServer() {
  // One exit request per opening: a second press, or the countdown's end in the same frame,
  // asks nothing more.
  if (returned_) return;
  // Set before Close, so a call that comes back here while closing ends at the check above.
  returned_ = true;
  Close();
  CrossKingBattleCtrl* ctrl = CrossKingBattleCtrl::Instance;
  // Tested after Close: outside the arena the window still goes away, but the rival's record is
  // kept and no request is sent.
  if (!ctrl || !ctrl->IsInKingBattleScene()) return;
  ctrl->GetData()->ResetRivalInfo();
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_EXIT_SCENE, 0);
}
