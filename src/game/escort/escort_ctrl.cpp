/*
 * Connects the server's escort messages, the escort model, the window and the main role. Incoming
 * messages are written to the model first; the window then redraws from the model, and the role
 * enters or leaves escort mode. Requests go out through the protocol pool and are dropped when
 * there is none. The controller owns the model, the window and the end-of-run dialog, and its
 * destructor takes them down in an order that keeps the model alive longest.
 */
#include "game/escort/escort_ctrl.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "protocol/escort_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// Gives an empty string while no language table is loaded, so dialogs can still open, only without
// text.
std::string Txt(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

MainRole* Role() { return SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr; }

bool OutsideQualities(int q) { return q < EscortData::kMinQuality || q > EscortData::kMaxQuality; }

}  // namespace

EscortCtrl::EscortCtrl() : Singleton(this, "[EscortCtrl] Attemp to create a singleton twice !") {
  data = std::make_unique<EscortData>();
  view_ = std::make_unique<EscortView>();
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&EscortCtrl::OnRefreshQualityResult);
    RegisterProtocol(&EscortCtrl::OnTodayRemainCount);
    RegisterProtocol(&EscortCtrl::OnMonsterHandle);
  }
  // Both callbacks are held as members because the destructor must pass the same pointers again to
  // unregister them.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { FlushOpenView(); });
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::ACTOR_GOLD) FlushOpenView();
  });
  // Tried at once and again at the login event. Whatever is already subscribed is skipped the
  // second time.
  Subscribe();
  // The bag and role models may come after this controller.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Subscribe(); });
}

EscortCtrl::~EscortCtrl() {
  // A model may have been destroyed or replaced before this controller. The remembered pointer is
  // used only if it is still the live instance; otherwise it would dangle.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_fn_);
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  if (end_alert_) end_alert_->DeleteMe();
  end_alert_.reset();
  // The window goes before the model because it reads the model through this controller.
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

// The owner pointers double as "already subscribed" marks, one per model, so repeated calls never
// register a callback twice.
void EscortCtrl::Subscribe() {
  if (!bag_owner_ && ItemData::Instance) {
    bag_owner_ = ItemData::Instance;
    bag_owner_->NotifyDataChangeCallBack(bag_fn_);
  }
  if (!attr_owner_ && RoleData::Instance) {
    attr_owner_ = RoleData::Instance;
    attr_owner_->NotifyAttrChange(attr_fn_);
  }
}

void EscortCtrl::FlushOpenView() {
  if (view_ && view_->IsOpen()) view_->OnFlushData();
}

void EscortCtrl::OnCSEscortReq(int type, int param) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEscortReq>();
  // The message object comes from the pool, so both fields are set on each send and no earlier
  // value can go out.
  req.request_type = type;
  req.param = param;
  req.EncodeAndSend();
}

void EscortCtrl::StartEscortingReq(int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSStartEscort>();
  req.index = index;
  req.EncodeAndSend();
  // OnMonsterHandle clears this flag when the server reports a handle that is not above 0.
  if (SceneCtrlEntry::Instance) SceneCtrlEntry::Instance->m_start_escort = true;
}

void EscortCtrl::RefreEscortCarReq(int is_buy) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSRefreshQualityReq>();
  req.is_buy_token = is_buy;
  req.EncodeAndSend();
}

void EscortCtrl::ContiuneEscort() {
  if (!data || data->escort_remain_count <= 0) return;
  OnCSEscortReq(EscortData::EscortReq::Continue, 0);
}

void EscortCtrl::OnRefreshQualityResult(const SCRefreshQualityResultPost& msg) {
  if (data) data->SetRefreQualityData(msg);
}

void EscortCtrl::OnTodayRemainCount(const SCEscortTodayRemainCount& msg) {
  if (!data) return;
  if (msg.remain_count < 0) DebugLog("[EscortCtrl] escorts left ", msg.remain_count, " below 0: shown as 0");
  if (OutsideQualities(msg.escortIdx))
    DebugLog("[EscortCtrl] cart quality ", msg.escortIdx, " outside 1-5: the window selects ",
             std::clamp(msg.escortIdx, EscortData::kMinQuality, EscortData::kMaxQuality));
  // The count is stored held to 0 or more, but the quality is stored as received: the window greys
  // its rows by the raw value and selects through GetSelectQuality, which clamps it.
  data->escort_remain_count = std::max(0, msg.remain_count);
  data->escortIdx = msg.escortIdx;
  FlushOpenView();
  // Must come after the count is stored, since ShowRunEnd reads it to decide whether to offer
  // another run.
  ShowRunEnd(msg);
}

// Needs a live model, which OnTodayRemainCount has checked. A plain count update, with none of the
// three end marks, leaves the role and the dialog alone.
void EscortCtrl::ShowRunEnd(const SCEscortTodayRemainCount& msg) {
  const bool delivered = msg.award_index && *msg.award_index > 0;
  const bool out_of_time = msg.isOutTime && *msg.isOutTime > 0;
  const bool robbed = msg.name && !msg.name->empty();
  if (!delivered && !out_of_time && !robbed) return;
  // The run is over whatever the dialog can say about it.
  if (MainRole* role = Role()) role->StopEscort();
  std::string text;
  if (delivered) {
    const AwardList* awards = EscortData::GetEscortItmeDataCfg(*msg.award_index);
    if (!awards || awards->empty()) {
      DebugLog("[EscortCtrl] run ended with cart ", *msg.award_index, " that the table lacks: no dialog");
      return;
    }
    // Widened before multiplying so that a large reward cannot overflow int. A missing multiple
    // counts as 1: 5000 with multiple 2 shows 10000, without it 5000.
    const int64_t exp = static_cast<int64_t>(awards->front().count) * msg.multiple.value_or(1);
    text = Language::Instance ? Language::Instance->FormatAt({"Escort", "EscortSucc"}, exp) : std::string();
  }
  if (out_of_time) text = Txt({"Escort", "OutTime"});
  if (robbed) {
    // The name goes into rich text, so it is escaped to be shown literally and not parsed as
    // markup.
    const std::string who = RichTextUtil::EscapeRichText(*msg.name);
    text = Language::Instance ? Language::Instance->FormatAt({"Escort", "JieBiao"}, who) : who;
  }
  // One dialog is reused for every run end, so the texts, buttons and callbacks are set anew each
  // time.
  if (!end_alert_) end_alert_ = std::make_unique<Alert>();
  Alert& alert = *end_alert_;
  alert.SetLableString(text);
  if (data->escort_remain_count > 0) {
    alert.SetOkString(Txt({"Escort", "Continue"}));
    alert.SetCancelString(Txt({"Common", "Confirm"}));
    alert.SetShowCancelBtn(true);
  } else {
    alert.SetOkString(Txt({"Common", "Confirm"}));
    alert.SetShowCancelBtn(false);
  }
  // Also right for the single Confirm button: with no escorts left ContiuneEscort sends nothing,
  // so the button only dismisses the dialog.
  alert.SetOkFunc([this] { ContiuneEscort(); });
  alert.SetCancelFunc(nullptr);
  // If the dialog is still open from an earlier end, it just takes on the new text.
  if (!alert.IsOpen()) alert.Open();
}

void EscortCtrl::OnMonsterHandle(const SCEscortMonsterHandle& msg) {
  if (!data) return;
  data->escort_handle = msg.escort_handle;
  if (msg.escort_handle > 0) {
    if (MainRole* role = Role()) role->StartEscort();
    if (view_) view_->Close();
  } else if (SceneCtrlEntry::Instance) {
    SceneCtrlEntry::Instance->m_start_escort = false;
  }
}
