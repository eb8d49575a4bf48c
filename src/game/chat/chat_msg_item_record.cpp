/*
 * Draws the voice bubble and ties its look to one playback controller. The constructor builds the
 * child nodes under a view that home_ owns; SetData then finds the controller by file name,
 * retains it and registers two listeners, through which the pictures follow the sound. A tap asks
 * the controller to play, and the picture changes when the start listener runs. ReleaseController
 * gives back what SetData took, and SetData, Restore and the destructor all go through it.
 */
#include "game/chat/chat_msg_item_record.h"

#include <cmath>

#include "core/core_consts.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "platform/scene/rich_text.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/xui.h"

namespace {
constexpr Vec2 kUnreadPos{70, 14};
constexpr Vec2 kIconPos{12, 12};
constexpr Vec2 kLengthPos{49.5f, 12};
constexpr int kPlayZ = 9999;
constexpr float kLengthFont = 16;
}  // namespace

ChatMsgItemRecord::ChatMsgItemRecord(int type) : show_type(type) {
  auto view = XUI::CreateLayout(0, 0, lyaout_w, lyaout_h);
  view->setAnchorPoint({0, 0});
  view->setTouchEnabled(true);
  auto bg = XUI::CreateImageViewScale9(0, 0, lyaout_w, lyaout_h, ResPath::GetMainui("chat_record_bg3"));
  bg->setAnchorPoint({0, 0});
  bg_ = NodeRef(view->addChild(std::move(bg)));
  auto unread = XUI::CreateImageView(kUnreadPos.x, kUnreadPos.y, ResPath::GetMainui("chat_record_icon1"));
  unread->setAnchorPoint({0, 0});
  unread_ = NodeRef(view->addChild(std::move(unread)));
  idle_ = NodeRef(view->addChild(XUI::CreateImageView(kIconPos.x, kIconPos.y, ResPath::GetMainui("chat_record_icon2"))));
  length_ = NodeRef(view->addChild(XUI::CreateText(kLengthPos.x, kLengthPos.y, 40, 20, TextHAlign::Center, "", kLengthFont)));
  // Taken before the view moves into home_, because the click listener is attached after the move.
  Node* raw = view.get();
  home_ = std::make_shared<InlineNodeHome>(std::move(view));
  XUI::AddClickEventListener(raw, [this] { OnClickViewHandler(); });
}

ChatMsgItemRecord::~ChatMsgItemRecord() {
  // The listeners capture this, so they come off first; a controller that outlives the bubble
  // would otherwise call into a destroyed object.
  ReleaseController();
  home_.reset();  // the view goes, wherever it stands
}

Node* ChatMsgItemRecord::GetView() const { return home_ ? home_->get() : nullptr; }

void ChatMsgItemRecord::AddTo(RichText* rich) {
  if (rich) XUI::RichTextAddElement(rich, RichElement::MakeNode(0, home_));
}

void ChatMsgItemRecord::SetPosition(float x, float y) {
  if (Node* v = GetView()) v->setPosition(x, y);
}

std::string ChatMsgItemRecord::GetLengthText() const {
  const Label* l = length_.as<Label>();
  return l ? l->getString() : std::string();
}

void ChatMsgItemRecord::SetDirection(int dir) {
  direction = dir;
  if (Node* icon = idle_.get()) icon->setScale(dir == 0 ? -1.f : 1.f);
}

void ChatMsgItemRecord::SetData(const std::shared_ptr<msg_info>& record) {
  ReleaseController();  // one record at a time, also when the caller skipped Restore
  if (!record || !record->audio_name || !ChatRecordMgr::Instance) return;
  std::shared_ptr<ChatRecordController> c = ChatRecordMgr::Instance->GetRecordPtr(*record->audio_name);
  if (!c) return;
  // Paired with the Release in ReleaseController. The early returns above leave the bubble
  // unattached, so nothing is owed for them.
  c->Retain();
  // The duration comes in tenths of a second: 47 shows as 4.
  if (Label* l = length_.as<Label>()) l->setString(std::to_string(c->GetDuration() / 10) + "〃");
  if (Node* mark = unread_.get()) mark->setVisible(!c->IsRead());
  start_handle_ = c->addStartListener([this](ChatRecordController* rc) { OnPlayStart(rc); });
  end_handle_ = c->addEndListener([this](ChatRecordController* rc) { OnPlayEnd(rc); });
  // A sound that is already running sent its start before this bubble listened, so the playing
  // look is taken over here.
  if (c->IsPlaying()) SetIsPlay(true);
  controller = std::move(c);
}

void ChatMsgItemRecord::Restore() {
  ReleaseController();
  if (Node* mark = unread_.get()) mark->setVisible(true);
  if (Label* l = length_.as<Label>()) l->setString("");
  SetIsPlay(false);
  SetDirection(0);
}

void ChatMsgItemRecord::ReleaseController() {
  if (!controller) return;
  // The member is emptied before the calls below, so a nested call finds no controller and returns
  // at once; the local pointer keeps the object alive until Release is done.
  std::shared_ptr<ChatRecordController> c = std::move(controller);
  controller.reset();
  c->removeStartListener(start_handle_);
  c->removeEndListener(end_handle_);
  start_handle_ = end_handle_ = 0;
  c->Release();
}

void ChatMsgItemRecord::OnPlayStart(ChatRecordController*) {
  if (Node* mark = unread_.get()) mark->setVisible(false);
  SetIsPlay(true);
}

void ChatMsgItemRecord::OnPlayEnd(ChatRecordController*) { SetIsPlay(false); }

void ChatMsgItemRecord::OnClickViewHandler() {
  if (!controller || !ChatRecordMgr::Instance) return;
  // The controller may go while the others stop; this bubble's reference keeps it.
  std::shared_ptr<ChatRecordController> c = controller;
  ChatRecordMgr::Instance->SetCurPlayRecord(c->GetSoundName());
  c->Play();
}

void ChatMsgItemRecord::StopRecordCallBack() {
  GlobalEventSystem::Fire(MainUIEventType::CHAT_MSG_PLAY_END);
  SetIsPlay(false);
}

void ChatMsgItemRecord::SetIsPlay(bool value) {
  // A repeated value stops here, so a second start does not set the animation going from its
  // beginning again.
  if (is_play == value) return;
  is_play = value;
  SetShowPlayEff(value);
}

void ChatMsgItemRecord::SetShowPlayEff(bool playing) {
  Node* view = GetView();
  if (!view) return;
  // Built on the first change of the playing state, then kept and only shown or hidden.
  if (!play_anim_.get()) {
    auto anim = AnimateSprite::create();
    anim->setPosition(kIconPos.x, kIconPos.y);
    play_anim_ = NodeRef(view->addChild(std::move(anim), kPlayZ));
  }
  auto* anim = play_anim_.as<AnimateSprite>();
  // Direction is read here only; SetDirection during play turns the idle icon, and the animation
  // follows at the next change.
  anim->setScaleX(direction == 0 ? 1.f : -1.f);
  if (Node* icon = idle_.get()) icon->setVisible(!playing);
  anim->setVisible(playing);
  if (playing) {
    const AnimRes sheet = ResPath::GetEffectUiAnimPath(kPlayEffect);
    anim->SetAnimation(sheet.path, sheet.name, COMMON_CONSTS::MAX_LOOPS, kPlayFrameTime);
  }
}
