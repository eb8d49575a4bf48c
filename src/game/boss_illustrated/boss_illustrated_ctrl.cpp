/*
 * Connects the boss card windows and their model with the server messages, the bag, the item tips
 * and the red dots. Card data changes on two paths, a server answer and a bag change; both rescan
 * the bag into the model and then flush the main view. Put-on and upgrade requests pass through a
 * gate each, and the info message answers both. The destructor withdraws the tip buttons, the
 * remind check and the bag callback that the constructor registered.
 */
#include "game/boss_illustrated/boss_illustrated_ctrl.h"

#include "config/text/text_tables.h"
#include "game/boss_illustrated/boss_illustrated_tips.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "game/boss_illustrated/boss_preview_view.h"
#include "game/common/equip_tip.h"
#include "protocol/boss_illustrated_msg.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

BossIllustratedCtrl::BossIllustratedCtrl()
    : Singleton(this, "[BossIllustratedCtrl]:Attempt to create singleton twice!") {
  // The model and windows are made before anything is registered, because the handlers below use
  // data without creating it.
  data = std::make_unique<BossIllustratedData>();
  view = std::make_unique<BossIllustratedView>();
  preview_view = std::make_unique<BossPreviewView>();
  suit_tips = std::make_unique<BossSuitTips>();
  devour_tips = std::make_unique<BossDevourTips>();
  // A model-only host (a benchmark) has no message layer.
  if (ProtocolPool::Instance && GameNet::Instance) {
    // The three requests are registered without a handler, as they are only sent from here. The
    // info message is the one that comes in.
    RegisterProtocol<CSBossIllustratedReqInfo>();
    RegisterProtocol<CSBossIllustratedReqPutOn>();
    RegisterProtocol<CSBossIllustratedReqUpgrade>();
    RegisterProtocol(&BossIllustratedCtrl::OnSCBossIllustratedInfo);
  }
  RegisterAllEvents();
  RegisterTipButtons();
  // The red dots follow the bag: the count is registered, and every card change rescans.
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); },
                                                 RemindName::BossIllustrated);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::BossIllustratedGroup, {RemindName::BossIllustrated});
  }
  if (ItemData::Instance) {
    // Kept in a member because the destructor needs the same handle to take the callback back.
    bag_change_ = std::make_shared<ItemData::ChangeFn>(
        [this](int type, std::optional<int> id, std::optional<int> grid, std::optional<int64_t> series, std::optional<int> reason) {
          ItemChangeCallBack(type, id, grid, series, reason);
        });
    // Remembers which bag holds the callback, for the comparison in the destructor.
    bag_owner_ = ItemData::Instance;
    bag_owner_->NotifyDataChangeCallBack(bag_change_);
  }
}

// Takes down in dependency order: the tip buttons are replaced by an empty set, the windows go
// next, then the remind and bag callbacks. The model goes last because those callbacks read it.
BossIllustratedCtrl::~BossIllustratedCtrl() {
  if (ItemTipService::Instance) ItemTipService::Instance->SetFromButtons(EquipTip::FROM_BOSS_ILLUSTRATED, {});
  for (XuiBaseView* v : {static_cast<XuiBaseView*>(view.get()), static_cast<XuiBaseView*>(preview_view.get()),
                         static_cast<XuiBaseView*>(suit_tips.get()), static_cast<XuiBaseView*>(devour_tips.get())})
    if (v) v->DeleteMe();
  view.reset();
  preview_view.reset();
  suit_tips.reset();
  devour_tips.reset();
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::BossIllustrated);
  // The bag may have gone or been replaced since the constructor ran. The stored pointer is
  // compared with the current instance before it is followed, so a bag that no longer exists is
  // not touched.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_change_);
  data.reset();
}

// The argument is unnamed and has no effect on the request.
void BossIllustratedCtrl::SendBossIllustratedReqInfo(int) {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSBossIllustratedReqInfo>().EncodeAndSend();
}

void BossIllustratedCtrl::SendBossIllustratedReqPutOn(int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSBossIllustratedReqPutOn>();
  req.series = series;
  req.EncodeAndSend();
}

void BossIllustratedCtrl::SendBossIllustratedReqUpgrade(std::optional<int> nGroup, std::optional<int> nIndex,
                                                        const std::vector<MsgBossIllustratedItem>& tBossList) {
  if (!ProtocolPool::Instance) return;
  // The message is a reference into the pool, so all three fields are written before sending and
  // nothing from an earlier request remains. A missing group or index is sent as 0.
  auto& req = ProtocolPool::Instance->GetProtocol<CSBossIllustratedReqUpgrade>();
  req.nGroup = nGroup.value_or(0);
  req.nIndex = nIndex.value_or(0);
  req.tBossList = tBossList;
  req.EncodeAndSend();
}

void BossIllustratedCtrl::OpenSuitTips(int type, int group) {
  if (!suit_tips) return;
  suit_tips->Open();
  suit_tips->SetData(type, group);
}

void BossIllustratedCtrl::OpenBossDevourView(const BossIllustratedCard& card) {
  if (!devour_tips) return;
  devour_tips->Open();
  devour_tips->SetData(card);
}

void BossIllustratedCtrl::OpenBossPreviewView() {
  if (preview_view) preview_view->Open();
}

// Closes the suit and devour tips; the preview window is left as it is.
void BossIllustratedCtrl::CloseTips() {
  if (suit_tips && suit_tips->IsOpen()) suit_tips->Close();
  if (devour_tips && devour_tips->IsOpen()) devour_tips->Close();
}

void BossIllustratedCtrl::RegisterTipButtons() {
  if (!ItemTipService::Instance) return;
  // A card's tip puts it on its slot: "activate" while the slot is locked (the tip's parameter
  // carries no experience), "put on" over an activated slot's card.
  auto label = [](const char* key) {
    // The label is a function, so the text is looked up when the label is needed and not at
    // registration, when the text tables may be absent.
    return ItemTipService::TipLabel(std::function<std::string()>([key] {
      return Language::Instance ? Language::Instance->TextAt({"BossIllustrated", key}) : std::string();
    }));
  };
  auto put_on = [](const ViewValue& item, const ViewValue&) {
    const auto* card = item.AsObject<ItemRecord>();
    // The controller is found through Instance at the click instead of being captured, so the
    // handler does nothing once the controller is gone.
    if (card && Instance) Instance->RequestPutOn(card->series);
  };
  // The two conditions are opposites on the key nType, so a given parameter passes exactly one of
  // them. Both buttons run the same request.
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_BOSS_ILLUSTRATED,
      {{label("Activate"), put_on, [](const ViewValue& param) { return !param.Has(std::string("nType")); }},
       {label("PutOn"), put_on, [](const ViewValue& param) { return param.Has(std::string("nType")); }}});
}

bool BossIllustratedCtrl::RequestPutOn(int64_t series) {
  return put_on_gate_.TrySend([series] { SendBossIllustratedReqPutOn(series); });
}

bool BossIllustratedCtrl::RequestUpgrade(int group, int index, const std::vector<MsgBossIllustratedItem>& list) {
  // The list is captured by reference, which holds only while TrySend runs the function before
  // returning. A send put off until later would need a copy.
  return upgrade_gate_.TrySend([group, index, &list] { SendBossIllustratedReqUpgrade(group, index, list); });
}

// The gates are answered first, then the model takes the slots, the limit and a fresh bag scan.
// The flushes come last so that the view draws from the updated model.
void BossIllustratedCtrl::OnSCBossIllustratedInfo(const SCBossIllustratedInfo& msg) {
  put_on_gate_.Answered();
  upgrade_gate_.Answered();
  data->SetActivateIllustratedData(msg);
  data->SetTodayLimitExp(msg.n_limit_exp);
  data->SetIllustratedByBag();
  if (ViewManager::Instance) {
    // The bag path sends "change_data" too, while "upgrade" is sent only after a server answer.
    ViewManager::Instance->FlushView(ViewName::BossIllustratedView, 0, "change_data");
    ViewManager::Instance->FlushView(ViewName::BossIllustratedView, 0, "upgrade");
  }
}

int BossIllustratedCtrl::GetRemindNum(const std::string& remind_name) const {
  // Another remind name, or a call without the model, counts as 0.
  return remind_name == RemindName::BossIllustrated && data ? data->GetRemindNum() : 0;
}

void BossIllustratedCtrl::ItemChangeCallBack(int change_type, std::optional<int> item_id, std::optional<int>,
                                             std::optional<int64_t>, std::optional<int>) {
  // A change without an item id is not taken for a card. It still causes a rescan when its type is
  // LIST, which passes whatever the id is; other types need a card's id.
  const bool card = item_id && BossIllustratedData::IsCard(*item_id);
  if (change_type != ITEM_CHANGE_TYPE::LIST && !card) return;
  data->SetIllustratedByBag();
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::BossIllustratedView, 0, "change_data");
}
