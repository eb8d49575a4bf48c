/*
 * Draws the outcome of a creator battle from the arena model: pictures, tip colour and a centred
 * reward row. LoadCallBack builds what stays the same, namely the tip's text, the button and the
 * empty list. Each showing calls Flush, and OnFlush picks the winning or losing look and refills
 * the list. The outcome is worked out anew at each flush; only shows_win_ keeps the last one.
 */
#include "game/cross_king_battle/cross_king_battle_creator_result_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr Color4B kWinTipColor{0xff, 0xe4, 0x00, 0xff};   // yellow
constexpr Color4B kLoseTipColor{0x9a, 0x9a, 0x3c, 0xff};  // olive

// dynamic_cast turns a null node or one of another type into null, so a layout without that
// picture is skipped.
void LoadImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

}  // namespace

CrossKingBattleCreatorResultView::CrossKingBattleCreatorResultView() : XuiBaseView(ViewName::CreatorResultView) {
  king_battle_view::ModalFixed(*this);
  texture_path_list = {king_battle_view::kCrossAtlas};
  config_tab = {{king_battle_view::kLayout, 14, {0}}};
}

CrossKingBattleCreatorResultView::~CrossKingBattleCreatorResultView() { DeleteMe(); }

void CrossKingBattleCreatorResultView::LoadCallBack(int, int) {
  // The root takes every touch, so nothing beneath reacts.
  if (auto* root = dynamic_cast<Layout*>(GetWidget("layout_creator_result"))) root->setTouchEnabled(true);
  if (auto* tip = dynamic_cast<Label*>(GetWidget("lbl_creator_tip")))
    tip->setString(Language::Instance ? Language::Instance->Text("CrossKingBattle", "CreatorResultTips") : "");
  XUI::AddClickEventListener(GetWidget("btn_creator_confirm"), [this] { Close(); }, true);
  Node* root = GetWidget("layout_creator_result");
  auto ph = ph_list.find("ph_creator_reward_list");
  // The list is built once and kept through further load callbacks; ReleaseCallBack clears it so
  // that a new layout gets a new one.
  if (root && ph != ph_list.end() && !reward_list_) {
    const Rect r = ph->second;
    reward_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                    [] { return std::make_unique<CommonCell>(); });
    reward_list_->SetItemsInterval(kRewardInterval);
    reward_list_->AddTo(root, 10);
  }
}

void CrossKingBattleCreatorResultView::ShowIndexCallBack(int) { Flush(); }

void CrossKingBattleCreatorResultView::OnFlush(const XuiFlushParam&, int) {
  const CrossKingBattleData* data = CrossKingBattleData::Instance;
  // A missing model is drawn as a win as well.
  const bool win = !data || data->GetCreatorMyCamp() == data->GetCreatorWinCamp();
  shows_win_ = win;
  LoadImage(GetWidget("img_creator_bg"), ResPath::GetFBigPainting(win ? "img_success_bg" : "img_fail_bg"));
  LoadImage(GetWidget("img_creator_title_bg"), ResPath::GetFCrossKingBattle(win ? "img_success_title_bg" : "img_fail_title_bg"));
  LoadImage(GetWidget("img_creator_title"), ResPath::GetFCrossKingBattle(win ? "img_success" : "img_fail"));
  LoadImage(GetWidget("img_creator_desc"), ResPath::GetFCrossKingBattle(win ? "img_success_desc" : "img_fail_desc"));
  // The tip's words are the same for both outcomes; only the colour tells them apart.
  if (auto* tip = dynamic_cast<Label*>(GetWidget("lbl_creator_tip"))) tip->setTextColor(win ? kWinTipColor : kLoseTipColor);
  // The pictures and the tip above are drawn even when the layout gave no place for the list.
  if (!reward_list_) return;
  const AwardList awards = win ? CrossKingBattleData::GetWinRewardList() : CrossKingBattleData::GetFailRewardList();
  std::vector<ViewValue> cells;
  // An award that does not say whether it is bound is passed on with bind 0.
  for (const AwardEntry& a : awards)
    cells.push_back(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
  // The row stands centred under the texts: as wide as its cells, in the middle of its place.
  auto ph = ph_list.find("ph_creator_reward_list");
  if (ScrollView* v = reward_list_->GetView(); v && ph != ph_list.end()) {
    const float n = static_cast<float>(cells.size());
    // Three cells take 3 * 80 + 2 * 5 = 250; in a place 400 wide the row moves right by 75. Six
    // cells would need 505, so the width is capped at 400 and the shift is 0. With no cells the
    // inner max keeps the gap term at 0 instead of -5.
    const float width = std::min(ph->second.size.width, n * kCellSize + std::max(0.0f, n - 1) * kRewardInterval);
    v->setContentSize({width, ph->second.size.height});
    v->setPosition(ph->second.origin.x + (ph->second.size.width - width) / 2, ph->second.origin.y);
  }
  // Comes after the width is worked out, because the move gives the cells away and their count
  // can't be relied on afterwards.
  reward_list_->SetDataList(std::move(cells));
}

void CrossKingBattleCreatorResultView::ReleaseCallBack() { reward_list_.reset(); }
