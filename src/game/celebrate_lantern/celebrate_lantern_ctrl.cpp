/*
 * Receives the lantern activity's state and info messages, stores their records in the data
 * object, and then flushes the matching tab and recounts its reminder. An info message is a map of
 * encoded records keyed by server type, and the table says which type belongs to which section.
 * Sections are handled independently, so a missing or refused record leaves the others untouched.
 * Awards from the turntable are held back and opened from a timer.
 */
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"

#include <vector>

#include "base/log.h"
#include "base/strings.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/common/view_def.h"
#include "protocol/lantern_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {
// Registering, grouping and unregistering all walk this list. A name added here also needs a
// branch in GetRemindNum, which otherwise counts it as 0.
constexpr const char* kReminds[] = {RemindName::CelebrateLanternLoginReward, RemindName::CelebrateLanternDailyCharge,
                                    RemindName::CelebrateLanternTurnTable};
}  // namespace

CelebrateLanternCtrl::CelebrateLanternCtrl()
    : Singleton(this, "[CelebrateLanternCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<CelebrateLanternData>()),
      view_(std::make_unique<CelebrateLanternView>()) {
  RegisterAllProtocols();
  RegisterAllEvents();
}

CelebrateLanternCtrl::~CelebrateLanternCtrl() {
  // The timer goes first, because its callback uses the view and the pending awards that are about
  // to be destroyed.
  awards_quest_ = ScopedQuest();
  // The registered checks capture this object, so they are withdrawn before it goes.
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kReminds) rm->UnRegisterCheckRemind(name);
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void CelebrateLanternCtrl::RegisterAllProtocols() {
  RegisterProtocol(&CelebrateLanternCtrl::OnState);
  RegisterProtocol(&CelebrateLanternCtrl::OnInfo);
  RegisterProtocol<CSReqCommonActivityView35>();
}

void CelebrateLanternCtrl::RegisterAllEvents() {
  RemindManager* rm = RemindManager::Instance;
  if (!rm) return;
  // All names share one check; the name handed to it decides which count is returned.
  for (const char* name : kReminds) rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
  rm->SetRemindGroup(RemindGroupName::CelebrateLanternView, std::vector<std::string>(std::begin(kReminds), std::end(kReminds)));
}

int CelebrateLanternCtrl::GetRemindNum(const std::string& remind_name) const {
  if (!data) return 0;
  if (remind_name == RemindName::CelebrateLanternLoginReward) return data->GetLoginRewardRemind();
  if (remind_name == RemindName::CelebrateLanternDailyCharge) return data->GetTotalChargeRemindNum();
  if (remind_name == RemindName::CelebrateLanternTurnTable) return data->GetLanternRemind();
  return 0;
}

void CelebrateLanternCtrl::SendReqDragonBoatUse(int nType, int param1, int param2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqCommonActivityView35>();
  req.act_type = nType;
  req.param1 = param1;
  req.param2 = param2;
  req.EncodeAndSend();
}

void CelebrateLanternCtrl::OnSCCelebrateLanternStates(const SCOTCommonNewActivityView35_State* protocol) {
  if (!protocol) return;
  // Stored before anything else, since IsActOpen below must answer for the new state.
  data->SetActState(protocol->nState);
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  vm->FlushView(ViewName::MainUi, 0, "icon_pos");
  // When the activity ends, a window still open is closed with it.
  if (!data->IsActOpen() && vm->IsOpen(ViewName::CelebrateLanternView)) vm->Close(ViewName::CelebrateLanternView);
}

// Looks up the section's record by server type and decodes it into out. Callers may use out only
// when this returns true; on false they skip the section and the stored data stays as it was.
template <class Record>
bool CelebrateLanternCtrl::Read(const SCOTCommonNewActivityView35_Info& info, const char* what, int type,
                                Record& out) const {
  auto it = info.tData.find(type);
  if (it == info.tData.end()) {
    Log("lantern info of type ", info.nType, " carries no ", what, " record (server type ", type, "): it is kept as it was");
    return false;
  }
  std::string reason;
  if (!netcodec::DecodeBody(std::string_view(it->second.bytes), out, reason)) {
    ErrorLog("lantern record refused: ", ViewName::CelebrateLanternView, " ", what, " (server type ", type, "): ", reason);
    return false;
  }
  return true;
}

void CelebrateLanternCtrl::FlushTab(int tab) const {
  if (view_) view_->Flush(tab, "all");
}

void CelebrateLanternCtrl::OnSCCelebrateLanternInfos(const SCOTCommonNewActivityView35_Info* protocol) {
  if (!protocol) return;
  // The table supplies the server types. Without it no record can be matched to a section, so the
  // whole message is dropped.
  const LanternFestivalCfg* cfg = data->Config();
  if (!cfg) {
    ErrorLog("lantern info dropped: ", "LanternFestivalConfig", " is not loaded");
    return;
  }
  const SCOTCommonNewActivityView35_Info& info = *protocol;
  const int t = info.nType;
  // A section whose type is 0 in the table is switched off. A message with nType 0 covers all the
  // others, while one with nType 5 reaches only a section whose type is 5.
  auto wanted = [t](int type) { return type != 0 && (t == 0 || t == type); };
  RemindManager* rm = RemindManager::Instance;

  if (wanted(cfg->loginAwardType)) {
    LanternLoginRecord r;
    if (Read(info, "loginAwardType", cfg->loginAwardType, r)) {
      // The new state has to be stored before the reminder is recounted, because GetRemindNum
      // reads it from the data object. The other sections keep the same order.
      data->SetLoginRewardState(r.nStatus);
      FlushTab(TabIndex::celebrate_lantern_login);
      if (rm) rm->DoRemind(RemindName::CelebrateLanternLoginReward);
    }
  }
  if (wanted(cfg->cheapGiftType)) {
    LanternCheapGiftRecord r;
    if (Read(info, "cheapGiftType", cfg->cheapGiftType, r)) {
      data->SetMidBuyInfo(r.gift_list);
      FlushTab(TabIndex::celebrate_lantern_moon_food);
    }
  }
  if (wanted(cfg->flashsaleShopType)) {
    LanternFlashSaleRecord r;
    if (Read(info, "flashsaleShopType", cfg->flashsaleShopType, r)) {
      // Both the purchases and the next refresh time are set before the flush, so the tab is not
      // redrawn with one new and one old value.
      data->SetLimitShopList(r.tBuyData);
      data->SetLimitFlushTime(r.nextTime);
      FlushTab(TabIndex::celebrate_lantern_limit_shop);
    }
  }
  if (wanted(cfg->leijiRechargeType)) {
    LanternRechargeRecord r;
    if (Read(info, "leijiRechargeType", cfg->leijiRechargeType, r)) {
      data->SetTotalChargeCount(r.total_recharge);
      data->SetTotalChargeFlagList(std::move(r.flag_list));
      FlushTab(TabIndex::celebrate_lantern_today_recharge);
      if (rm) rm->DoRemind(RemindName::CelebrateLanternDailyCharge);
    }
  }
  if (wanted(cfg->TurnTableType)) {
    LanternTurnTableRecord r;
    if (Read(info, "TurnTableType", cfg->TurnTableType, r)) {
      data->SetXiQingZhi(r.xi_qi_zhi);
      data->SetLanternList(r.lantern_list);
      data->SetLanternSurplus(r.surplusCount);
      // The award texts come as one string: "a|b" gives two entries. A missing or empty string
      // gives an empty list without being split.
      const std::vector<std::string> texts =
          r.awardString && !r.awardString->empty() ? Split(*r.awardString, "|") : std::vector<std::string>{};
      WheelAwardList awards =
          CelebrateLanternData::GetCommonMarbleAwardList(&cfg->RechargeTurntableCfg, texts, r.type, &r);
      // Info that carries no awards updates the tab but opens no award window.
      if (!awards.empty()) OpenAwardsNextFrame(std::move(awards));
      FlushTab(TabIndex::celebrate_lantern_flower);
      if (rm) rm->DoRemind(RemindName::CelebrateLanternTurnTable);
    }
  }
  if (wanted(cfg->yunJinShopType)) {
    LanternBrocadeRecord r;
    if (Read(info, "yunJinShopType", cfg->yunJinShopType, r)) {
      data->SetLimitTwoShopBuyList(r.tBuyData);
      FlushTab(TabIndex::celebrate_lantern_flower_shop);
    }
  }
}

void CelebrateLanternCtrl::OpenAwardsNextFrame(WheelAwardList awards) {
  // Must be read before the assignment below, which makes the optional hold a value in any case.
  const bool waiting = pending_awards_.has_value();
  pending_awards_ = std::move(awards);
  // A timer already waiting will pick up the newer list. If A and then B arrive before it fires,
  // only B is shown, and once.
  if (waiting) return;
  awards_quest_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [this] {
        std::optional<WheelAwardList> list = std::move(pending_awards_);
        // An optional that was moved from still counts as holding a value. Without this reset the
        // next call would believe a timer was waiting and its awards would never open.
        pending_awards_.reset();
        // The pending state is already cleared here, so awards that arrive while the window opens
        // start a timer of their own.
        if (list && view_) view_->OpenTrunTableView(*list);
      },
      0));
}
