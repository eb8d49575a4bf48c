/*
 * Passes the battle's messages to the model and then refreshes what shows them, opens or closes
 * the top bar as scenes load, and follows object events to keep a bar over each flag monster. The
 * model is written before a view is flushed or a bar is fed, because they read the model and not
 * the message. A monster's id doubles as its flag id, so one number finds the table row, the score
 * record and the bar.
 */
#include "game/camp_flag/camp_flag_ctrl.h"

#include <utility>
#include <vector>

#include "game/camp_flag/camp_flag_data.h"
#include "game/camp_flag/camp_flag_left_view.h"
#include "game/camp_flag/camp_flag_monster.h"
#include "game/camp_flag/camp_flag_view.h"
#include "game/common/view_def.h"
#include "game/scene/world_obj.h"
#include "protocol/camp_flag_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr float kBarAboveHead = 20;
}  // namespace

// The model and both views exist before any handler is registered, since the handlers use all
// three without a null check.
CampFlagCtrl::CampFlagCtrl() : Singleton(this, "[CampFlagCtrl] attempt to create singleton twice!") {
  data_ = std::make_unique<CampFlagData>();
  view_ = std::make_unique<CampFlagView>();
  left_view_ = std::make_unique<CampFlagLeftView>();
  RegisterProtocol(&CampFlagCtrl::OnFightFlagActLeft);
  RegisterProtocol(&CampFlagCtrl::OnFightFlagActResult);
  RegisterProtocol(&CampFlagCtrl::OnFightFlagActScore);
  RegisterProtocol<CSFightFlagActRequest>();
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnSceneLoading(); });
  Bind(ObjectEventType::OBJ_CREATE, [this](SceneObj* obj) { OnObjCreate(obj); });
  Bind(ObjectEventType::OBJ_DELETE, [this](SceneObj* obj) { OnObjDelete(obj); });
}

CampFlagCtrl::~CampFlagCtrl() {
  // The views go before the model they read.
  if (view_) view_->DeleteMe();
  view_.reset();
  if (left_view_) left_view_->DeleteMe();
  left_view_.reset();
  data_.reset();
  // The bars belong to the monsters' drawings; those still standing lose them now.
  for (auto& [id, bar] : bars_)
    if (Node* n = bar.get(); n && n->getParent()) n->removeFromParent();
  bars_.clear();
}

void CampFlagCtrl::SendCmapFlagOperate(std::optional<int> op_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSFightFlagActRequest>();
  req.opType = op_type.value_or(1);
  req.EncodeAndSend();
}

bool CampFlagCtrl::IsLeftViewOpen() const { return left_view_ && left_view_->IsOpen(); }
void CampFlagCtrl::OpenLeftView() {
  if (left_view_) left_view_->Open();
}
void CampFlagCtrl::CloseLeftView() {
  if (left_view_) left_view_->Close();
}

void CampFlagCtrl::OnFightFlagActLeft(const SCFightFlagActLeft& msg) {
  data_->SetActLeftData(msg);
  left_view_->Flush();
}

void CampFlagCtrl::OnFightFlagActResult(const SCFightFlagActResult& msg) {
  data_->SetActResultData(msg);
  if ((view_->IsOpen() || left_view_->IsOpen()) && ViewManager::Instance) {
    ViewManager::Instance->Close(ViewName::CampFlag);
    // A left panel open without its top bar closes with the result too.
    if (left_view_->IsOpen()) left_view_->Close();
  }
}

void CampFlagCtrl::OnFightFlagActScore(const SCFightFlagActScore& msg) {
  // A message without a list leaves the stored flags alone, while an empty list replaces them with
  // none.
  if (!msg.flagList) return;
  std::vector<CampFlagInfo> flags;
  flags.reserve(msg.flagList->size());
  // Missing fields become 0 or no camp. The last member keeps a blueScore that was sent as 0 apart
  // from one that was not sent, which the bars over the monsters must not draw.
  for (const MsgCampFlagRecord& r : *msg.flagList)
    flags.push_back(CampFlagInfo{r.flagId.value_or(0), r.blueScore.value_or(0), r.owner.value_or(TYPE_CAMP_FLAG::CAMP_NONE),
                                 r.blueScore.has_value()});
  data_->SetFlagsInfos(std::move(flags));
  view_->Flush();
  UpdateFlagProgress();
}

void CampFlagCtrl::OnSceneLoading() {
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // An unloaded table also gives scene 0, so the test against 0 keeps "no scene" from matching it
  // and opening the bar.
  const bool here = scene != 0 && scene == CampFlagData::GetActSceneId();
  if (!ViewManager::Instance) return;
  if (here && !view_->IsOpen()) ViewManager::Instance->Open(ViewName::CampFlag);
  else if (!here && view_->IsOpen()) ViewManager::Instance->Close(ViewName::CampFlag);
}

void CampFlagCtrl::AddFlagProgress(int monster_id, Node* bar) { bars_[monster_id] = NodeRef(bar); }

void CampFlagCtrl::RemoveFlagProgress(int monster_id) { bars_.erase(monster_id); }

// Gives null both for a monster that was never registered and for one whose node has gone since.
Node* CampFlagCtrl::GetFlagProgress(int monster_id) const {
  auto it = bars_.find(monster_id);
  return it == bars_.end() ? nullptr : it->second.get();
}

void CampFlagCtrl::UpdateFlagProgress() {
  for (auto& [id, ref] : bars_)
    if (auto* bar = dynamic_cast<CampFlagMonster*>(ref.get())) bar->SetFlagData(data_->GetFlagInfoId(id));
}

void CampFlagCtrl::OnObjCreate(SceneObj* obj) {
  if (!obj || !CampFlagData::IsFlag(obj->GetMonsterId())) return;
  auto* drawn = dynamic_cast<WorldObj*>(obj);
  if (!drawn) return;
  auto bar = std::make_unique<CampFlagMonster>();
  // The bar is filled at once from the stored records and need not wait for the next score
  // message. If the flag has no record yet, the empty one gives blue 0 and red 100.
  bar->SetFlagData(data_->GetFlagInfoId(obj->GetMonsterId()));
  // The drawing takes ownership of the bar and only the returned node is registered. A monster 100
  // high gets its bar at y = 120.
  Node* node = drawn->draw_obj().AttachNode(std::move(bar), Vec2(0, drawn->GetHeight() + kBarAboveHead), GRQ_SCENE_OBJ,
                                            InnerLayerType::HpBar);
  if (node) AddFlagProgress(obj->GetMonsterId(), node);
}

// Drops the handle only; the node itself belongs to the monster's drawing.
void CampFlagCtrl::OnObjDelete(SceneObj* obj) {
  if (obj && CampFlagData::IsFlag(obj->GetMonsterId())) RemoveFlagProgress(obj->GetMonsterId());
}
