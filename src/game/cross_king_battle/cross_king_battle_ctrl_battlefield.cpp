// CrossKingBattleCtrl: the cross-server battlefield's messages and request, its exit button, the
// arena icon's open label and the creator battle's result.
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_part.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

namespace {

// The arena's HUD icon (its row "165" of the icon table).
constexpr const char* kArenaIconRes = "165";
constexpr float kArenaLabelX = 30, kArenaLabelY = -12, kArenaLabelSize = 16;

}  // namespace

// Being static, this can be called from the exit button's handler without a controller pointer.
// Without a protocol pool the request is silently dropped.
void CrossKingBattleCtrl::SendGoToBattlefield(int op_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSBattlefieldReq>();
  req.opType = op_type;
  req.EncodeAndSend();
}

void CrossKingBattleCtrl::OnSCBattlefieldActState(const SCBattlefieldActState& msg) {
  // Stored first, because LabelArenaIcon reads the state back from the model instead of taking it
  // as an argument.
  data_->SetBattlefieldActState(msg.nState);
  LabelArenaIcon();
}

void CrossKingBattleCtrl::LabelArenaIcon() {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon(kArenaIconRes) : nullptr;
  if (!icon) return;
  // Only state 1 gives a text. Any other state passes an empty string, which replaces a label set
  // by an earlier message.
  const std::string text = data_->GetBattlefieldActState() == 1 && Language::Instance ? Language::Instance->Text("Fuben", "IsOpen") : "";
  const C3b green = COLOR3B.COLOR_36FF00;
  icon->SetTimeTxt(text, kArenaLabelX, kArenaLabelY, Color3B{green.r, green.g, green.b});
  if (Label* label = icon->GetTimeStr()) label->setFontSize(kArenaLabelSize);
}

void CrossKingBattleCtrl::OnSCBattlefieldActInfo(const SCBattlefieldActInfo& msg) {
  // Must precede UpdateMainUiLayout, which picks the HUD column from this state through
  // IsInBattlefieldScene. The HUD can therefore change on a message alone, without a scene load.
  data_->SetCrossServerState(msg.nCrossServerState);
  data_->SetBossStateList(msg.boss_state_list);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::CrossKingBattle, TabIndex::cruss_battlefield);
  UpdateMainUiLayout();
}

void CrossKingBattleCtrl::OnSCBattlefieldAlert(const SCBattlefieldAlert& msg) { view->ShowAlert(msg.nState); }

void CrossKingBattleCtrl::OnSCCreatorBattleResultInfo(const SCCreatorBattleResultInfo& msg) {
  data_->SetCreatorMyCamp(msg.nMyCamp);
  data_->SetCreatorWinCamp(msg.nWinCamp);
  OpenCreatorResultView();
}

// The button is made on first need and made again once the HUD holding it has gone, since the
// reference then reads null. With no HUD layer yet it gives up until the next call.
void CrossKingBattleCtrl::CheckIsShowExitBattlefieldButton(int scene_id) {
  if (!exit_battlefield_btn_.get()) {
    MainuiMultiLayout* root = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetRootLayout() : nullptr;
    Layout* layer = root ? root->EffectLayout() : nullptr;
    if (!layer) return;
    const Size screen = MainuiScreenSize();
    // The position is the button's centre, given the anchor below: on a 1280 by 720 screen it is
    // (1085, 690), so the button spans x 1057 to 1113 and y 670 to 710.
    auto btn = XUI::CreateButton(screen.width - 195, screen.height - 30, kExitBattlefieldBtnW, kExitBattlefieldBtnH, "",
                                 ResPath::GetCommon("img_jianyou_3"));
    btn->setAnchorPoint(Vec2(0.5f, 0.5f));
    btn->setName(kExitBattlefieldButtonName);
    btn->setVisible(false);
    XUI::AddClickEventListener(btn.get(), [] { SendGoToBattlefield(2); });
    exit_battlefield_btn_ = NodeRef(layer->addChild(std::move(btn), kHudZOrder));
  }
  const int battlefield = CrossKingBattleData::GetBattlefieldSceneId();
  // The scene hook passes 0 when there is no scene model, so without the zero test an unset
  // battlefield id would match it and show the button.
  exit_battlefield_btn_.get()->setVisible(battlefield != 0 && scene_id == battlefield);
}
