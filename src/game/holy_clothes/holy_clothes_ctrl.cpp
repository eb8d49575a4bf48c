/*
 * Ties the soul gear's models and windows to the server and to the rest of the client. Requests go
 * out through the static senders and change nothing locally; their results come back as changes of
 * worn equipment, role attributes or task state. Listeners on those models then redraw the open
 * window and have both reminders counted again. The listeners and the reminder checks are taken
 * off before the windows and models are destroyed.
 */
#include "game/holy_clothes/holy_clothes_ctrl.h"

#include "game/common/view_def.h"
#include "game/holy_clothes/holy_clothes_task_view.h"
#include "game/holy_clothes/holy_clothes_view.h"
#include "protocol/holy_clothes_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

namespace {

void Recount() {
  if (RemindManager* rm = RemindManager::Instance) {
    rm->DoRemind(RemindName::MindUp);
    rm->DoRemind(RemindName::MindAct);
  }
}

}  // namespace

// Registration comes last because the handlers use the objects made above; OnMindTaskInfo reads
// task_data without a null check.
HolyClothesCtrl::HolyClothesCtrl() : Singleton(this, "[HolyClothesCtrl]:Attempt to create singleton twice!") {
  view = std::make_unique<HolyClothesView>();
  data = std::make_unique<HolyClothesData>();
  task_data = std::make_unique<HolyClothesTaskData>();
  task_view = std::make_unique<HolyClothesTaskView>();
  RegisterAllProtocols();
  RegisterAllRemind();
}

// The listeners go first, each removed by the same shared pointer it was added with, which is why
// the fields keep them. Two of them capture this and must not outlive the controller.
HolyClothesCtrl::~HolyClothesCtrl() {
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  if (EquipData::Instance) EquipData::Instance->UnNotifyDataChangeCallBack(equip_fn_);
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
  bag_fn_.reset();
  equip_fn_.reset();
  attr_fn_.reset();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->UnRegisterCheckRemind(RemindName::MindUp);
    rm->UnRegisterCheckRemind(RemindName::MindAct);
  }
  // The windows, then the models they read.
  if (task_view) task_view->DeleteMe();
  if (view) view->DeleteMe();
  task_view.reset();
  view.reset();
  task_data.reset();
  data.reset();
}

void HolyClothesCtrl::RegisterAllProtocols() {
  RegisterProtocol(&HolyClothesCtrl::OnMindWearInfo);
  RegisterProtocol(&HolyClothesCtrl::OnMindTaskInfo);
  // The details of the change are ignored: any bag change may alter how many activation items are
  // held. This listener recounts the reminders but does not redraw the window.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { Recount(); });
  // A listener is added only if its model already exists, here and for the two below, so those
  // models must be made before this controller.
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  equip_fn_ = std::make_shared<EquipData::ChangeFn>([this](int slot, int64_t, int) {
    // Of the worn slots only the two soul gear slots matter; a negative slot passes as well.
    if (slot < 0 || slot == EquipIndex::MindAtack || slot == EquipIndex::MindDefense) OnGearChange();
  });
  if (EquipData::Instance) EquipData::Instance->NotifyDataChangeCallBack(equip_fn_);
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
    // Other attribute changes are skipped, since soul points are the one attribute that pays for
    // an upgrade.
    if (key == OBJ_ATTR::PROP_ACTOR_GOD_SOUL) OnGearChange();
  });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(attr_fn_);
}

void HolyClothesCtrl::RegisterAllRemind() const {
  if (RemindManager* rm = RemindManager::Instance) {
    // The check captures nothing and looks the controller up on each call, giving 0 once it is
    // gone.
    for (const char* name : {RemindName::MindUp, RemindName::MindAct})
      rm->RegisterCheckRemind([](const std::string& n) { return Instance ? Instance->GetRemindNum(n) : 0; }, name);
    rm->SetRemindGroup(RemindGroupName::HolyClothesGroup, {RemindName::MindUp, RemindName::MindAct});
  }
}

void HolyClothesCtrl::OnGearChange() {
  // The window holds no subscription of its own: without this redraw an upgrade's answer would
  // not show until the next tab change.
  if (view && view->IsOpen()) view->Flush(view->GetShowIndex());
  // Recounted with the window closed too, as the reminders are shown outside it.
  Recount();
}

void HolyClothesCtrl::CSOPMindTask(int index) {
  if (!ProtocolPool::Instance) return;
  // The leading colons pick the message type; inside the class the plain name means this method.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSOPMindTask>();
  req.index = index;
  req.EncodeAndSend();
}

void HolyClothesCtrl::SendUpgradeMind(int kind) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSUpgradeMindReq>();
  req.kind = kind;
  req.EncodeAndSend();
}

void HolyClothesCtrl::CSWearMind(int kind, int flag) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSWearMindReq>();
  req.kind = kind;
  req.flag = flag;
  req.EncodeAndSend();
}

// The worn pieces are read from the equipment model, so nothing is taken from this message.
void HolyClothesCtrl::OnMindWearInfo(const SCMindWearInfo&) {}

void HolyClothesCtrl::OnMindTaskInfo(const SCMindTaskInfo& protocol) {
  // Stored before the flush, so that the redraw finds the new state.
  task_data->SetTaskInfo(protocol.mind_task_info);
  if (task_view) task_view->Flush();
}

// The names do not tell the kinds apart: MindUp counts the attack kind and MindAct the defence
// kind.
int HolyClothesCtrl::GetRemindNum(const std::string& remind_name) const {
  if (!data) return 0;
  if (remind_name == RemindName::MindUp) return data->CanActNum(MindType::AttackMind);
  if (remind_name == RemindName::MindAct) return data->CanActNum(MindType::DenfenseMind);
  return 0;
}
