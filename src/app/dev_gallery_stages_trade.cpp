// The gallery's trading stages: the face-to-face trade window, reached as a player reaches it.
// The devserver's scripted partner (a name with markup characters) asks to trade; the gallery
// taps the HUD's trade invitation and the dialog's OK, and the partner's trade begins with one
// offered item, so the window shows both titles, the partner's offer and the bag grid (a
// tradeable and a bound item in the bag, the bound one absent from it). A second picture after
// the own lock, with which the scripted partner locks: the partner's locked mark.
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"

namespace dev_gallery_stages {

namespace {

constexpr int kTradeable = 11041, kBoundKind = 11042;

MainUiIcon* TradeIcon() {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::EXCHANGE) : nullptr;
  return icon && icon->IsVisible() ? icon : nullptr;
}

}  // namespace

void AddTradeStages(GalleryStages& stages) {
  stages[ViewName::Exchange] = {
      .controls = {"give?item=" + std::to_string(kTradeable), "give?item=" + std::to_string(kBoundKind) + "&bind=1",
                   "exchange?ask=1"},
      .restore = {"take?item=" + std::to_string(kTradeable), "take?item=" + std::to_string(kBoundKind)},
      .ready = [] { return TradeIcon() && BagItem(kTradeable) && BagItem(kBoundKind); },
      .pages = {{0, "locked", [] { ExchangeCtrl::ExchangeLockReq(); }}},
      .way = {{.node = []() -> Node* {
                 MainUiIcon* icon = TradeIcon();
                 return icon ? icon->GetView()->TextureLayout() : nullptr;
               }},
              {.node = []() -> Node* {
                 Alert* dialog = ExchangeCtrl::Instance ? ExchangeCtrl::Instance->GetRequestAlert() : nullptr;
                 return dialog && dialog->IsOpen() ? dialog->GetWidget("btn_alert_ok") : nullptr;
               }}}};
}

}  // namespace dev_gallery_stages
