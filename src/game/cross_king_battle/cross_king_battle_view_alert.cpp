// The arena window's battlefield alert: the server's call to a battlefield, answered by the
// scene map's quick teleport to the battlefield's entry.
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/map/map_ctrl.h"
#include "game/map/map_view.h"

namespace {
// The battlefield's entry: the first row of the second quick-teleport list.
constexpr int kBattlefieldTransmitIndex = 1, kBattlefieldTransmitList = 2;
}  // namespace

void CrossKingBattleView::ShowAlert(int state) {
  last_alert = state;
  if (state != 1) return;
  if (!battlefield_alert_) {
    battlefield_alert_ = std::make_unique<Alert>();
    battlefield_alert_->SetShowCheckBox(false);
    // The dialog closes itself on OK, before this runs; cancel only closes it.
    battlefield_alert_->SetOkFunc([] {
      MapView* map = MapCtrl::Instance ? MapCtrl::Instance->GetMapView() : nullptr;
      if (map) map->OnClickTransmitBtn(kBattlefieldTransmitIndex, kBattlefieldTransmitList);
    });
  }
  battlefield_alert_->SetLableString(Language::Instance ? Language::Instance->Text("CrossKingBattle", "AttlefieldShowAlert") : "");
  if (!battlefield_alert_->IsOpen()) battlefield_alert_->Open();
}
