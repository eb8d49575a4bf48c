/*
 * Connects the preview model with the server, the role's level and the preview windows. A server
 * answer goes into the data first and then out to the list window, the HUD and the model's
 * listeners. Level changes and OnSetCurrId both end in OpenPreTips, which decides whether the next
 * feature's tip appears. The role subscription is made once, at construction or at login,
 * whichever first finds a RoleData.
 */
#include "game/func_open_preview/func_open_preview_ctrl.h"

#include "core/render_unit.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/func_open_preview/func_open_before_mar.h"
#include "game/func_open_preview/func_open_pet_active_view.h"
#include "game/func_open_preview/func_open_preview_list_view.h"
#include "game/func_open_preview/func_open_preview_view.h"
#include "game/func_open_preview/func_open_preview_view_tip.h"
#include "game/func_open_preview/func_open_tips_view.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"
#include "protocol/func_open_preview_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
int64_t Level() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 1; }
}  // namespace

FuncOpenPreviewCtrl::FuncOpenPreviewCtrl()
    : Singleton(this, "[FuncOpenPreviewCtrl] attempt to create singleton twice!"),
      data(std::make_unique<FuncOpenPreviewData>()) {
  preview_view_ = std::make_unique<FuncOpenPreviewView>();
  pet_active_view_ = std::make_unique<FuncOpenPetActiveView>();
  list_view_ = std::make_unique<FuncOpenPreviewListView>();
  tip_view_ = std::make_unique<FuncOpenPreviewViewTip>();
  tips_view_ = std::make_unique<FuncOpenTipsView>();
  before_mar_view_ = std::make_unique<FuncOpenBeforeMar>();
  // Without a protocol pool and a network the windows and the model are still built; only the
  // message handling is left out.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&FuncOpenPreviewCtrl::OnFuncOpenAward);
    RegisterProtocol<CSFuncOpenAwardReq>();
  }
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL) OpenPreTips();
  });
  SubscribeRole();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    SubscribeRole();
    if (data) data->OnStart();
  });
}

FuncOpenPreviewCtrl::~FuncOpenPreviewCtrl() {
  // Compares the pointers without using the old one: if RoleData has been replaced or destroyed,
  // attr_owner_ may dangle and must not be called.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  // The windows are torn down before the members are destroyed. data is declared ahead of them, so
  // it outlives them.
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{preview_view_.get(), list_view_.get(), pet_active_view_.get(),
                                                            tip_view_.get(), tips_view_.get(), before_mar_view_.get()})
    if (v) v->DeleteMe();
}

void FuncOpenPreviewCtrl::SubscribeRole() {
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
}

void FuncOpenPreviewCtrl::OnFuncOpenAward(const SCFuncOpenAward& msg) {
  // SetIsOpen can already notify the listeners while the previous flags are still stored. The
  // OnStart at the end calls them again with both state and flags in place.
  data->SetIsOpen(msg.nState);
  data->SetFlag(std::vector<int>(msg.tFlag.begin(), msg.tFlag.end()));
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::FuncOpenPreList);
  if (msg.nState == 0 && hud.set_free_panel_hide) hud.set_free_panel_hide(false);
  data->OnStart();
}

// Changes nothing locally: the claimed flag shows up only with the next SCFuncOpenAward.
void FuncOpenPreviewCtrl::SendFuncOpenAwardReq(int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSFuncOpenAwardReq>();
  req.nIndex = index;
  req.EncodeAndSend();
}

void FuncOpenPreviewCtrl::OpenPreList() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::FuncOpenPreList);
  ViewManager::Instance->FlushView(ViewName::FuncOpenPreList);
}

void FuncOpenPreviewCtrl::OpenBeforeActiveMarView() {
  if (!before_mar_view_ || before_mar_view_->IsOpen()) return;
  before_mar_view_->Open();
}

void FuncOpenPreviewCtrl::OpenPetActiveView() {
  if (!pet_active_view_ || pet_active_view_->IsOpen()) return;
  pet_active_view_->Open();
}

void FuncOpenPreviewCtrl::SetViewType(int view_type, const MarsActiveData& mars) {
  if (preview_view_) preview_view_->SetViewType(view_type, mars);
}

void FuncOpenPreviewCtrl::OpenFuncOpenTips(const FuncOpenTipData& tip) {
  if (tips_view_) tips_view_->SetData(tip);
}

void FuncOpenPreviewCtrl::OnSetCurrId(int id) {
  // The id must be stored first, since OpenPreTips works from data->nFuncId.
  data->OnSetCurrId(id);
  OpenPreTips();
}

// Looks one feature ahead only. With nFuncId 3 and needLevel 30 on entry 4, level 29 does nothing
// and level 30 shows tip 4. A role that is already past several features gets the following tip
// after OnSetCurrId has moved nFuncId on. Past the last entry there is no config and no tip.
void FuncOpenPreviewCtrl::OpenPreTips() {
  const int next = data->nFuncId + 1;
  const FuncOpenAwardEntry* entry = FuncOpenPreviewData::GetFuncConfig(next);
  if (!entry || entry->needLevel > Level() || !tip_view_) return;
  tip_view_->SetData(next);
}

void FuncOpenPreviewCtrl::FlushView() {
  if (preview_view_) preview_view_->Flush();
}

void FuncOpenPreviewCtrl::FlyImage(const std::string& path, Vec2 to, std::function<void()> done) {
  if (!HandleRenderUnit) {
    // When nothing can be shown, done runs at once, so the caller's next step still happens.
    if (done) done();
    return;
  }
  auto img = XUI::CreateImageView(0, 0, path);
  img->setAnchorPoint({0, 0});
  img->setPosition({HandleRenderUnit->GetWidth() / 2, HandleRenderUnit->GetHeight() / 2});
  Node* node = HandleRenderUnit->AddUi(std::move(img), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  if (!node) {
    if (done) done();
    return;
  }
  // done is captured by value because it runs a second after this call has returned, just before
  // the picture removes itself.
  node->runAction(Sequence::create(MakeActionList(MoveTo::create(1, to), CallFunc::create([done] {
                                                    if (done) done();
                                                  }),
                                                  RemoveSelf::create())));
}
