/*
 * Links the main HUD with the rest of the game. Server messages, global events and role attribute
 * changes come in here and end as view flushes or as calls on single HUD parts, while requests
 * leave through the protocol pool. The constructor makes the data and the views before it
 * registers handlers, and it fills static hooks through which other controllers reach the HUD; the
 * destructor empties those hooks before the views go. The view can answer null for a part, so part
 * pointers are tested before use. A last section turns a held touch into joystick movement.
 */
#include "game/mainui/mainui_ctrl.h"

#include <algorithm>
#include <cmath>

#include "config/core/config_global.h"
#include "config/server/fuben_cfg_tables.h"
#include "core/render_unit.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/view_def.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_get_gift_tip.h"
#include "game/mainui/mainui_view.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "platform/scene/input.h"
#include "runtime/event_types.h"
#include "runtime/game_math.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {
// Asks the main HUD view to refresh under the given key at index 0. Without a value the list
// {"all"} is passed, and without a ViewManager the request is dropped.
void FlushHud(const std::string& key, const ViewValue& value = ViewValue::List({"all"})) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, key, value);
}
}  // namespace

MainuiCtrl::MainuiCtrl() : Singleton(this, "[MainuiCtrl]:Attempt to create singleton twice!") {
  // These come before any registration because the message handlers below use view and data
  // without a null test.
  data = std::make_unique<MainuiData>();
  view = std::make_unique<MainuiView>();
  giftTip = std::make_unique<MainuiGetGiftTip>();
  RegisterProtocol(&MainuiCtrl::OnPKModeChange);
  RegisterProtocol(&MainuiCtrl::OnOpenOnHookGuide);
  RegisterProtocol(&MainuiCtrl::OnEquipReliveRingCd);
  RegisterProtocol(&MainuiCtrl::OnUseTreasureMap);
  RegisterProtocol(&MainuiCtrl::OnDailyRecord);
  RegisterProtocol(&MainuiCtrl::OnWabao);
  // Registered by type alone, with no handler: these are the messages this class sends.
  RegisterProtocol<CSSetPKMode>();
  RegisterProtocol<CSRideMountReq>();
  RegisterProtocol<CSDailyRecordReq>();
  RegisterProtocol<CSCancelDoubleRide>();
  // The leading :: is needed because the method CSWabaofly hides the message type of the same name
  // inside the class.
  RegisterProtocol<::CSWabaofly>();

  Bind(MainUIEventType::CHAT_CHANGE, [this](const MsgInfoPtr& msg) { UpdateChat(msg); });
  Bind(ObjectEventType::MAIN_ROLE_COLLECT_STATE, [this] {
    if (view) view->SetGatherBarTime();
  });
  eh_load_quit = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                                     [this](int, int, int) { OnSceneChangeComplete(); }));
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); });
  // The HUD opens when the role enters the world.
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { Open(); });
  // The role model may come after this controller: subscribe once it answers.
  role_attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  SubscribeRoleData();
  // Runs on each such event, but SubscribeRoleData does nothing once a subscription exists.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SubscribeRoleData(); });
  // The cross hop's HUD adjustment: the task tracker shield.
  LoginCrossCtrl::hud.SetFubenShieldVisible = [](bool is_visible) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetFubenShieldVisible(is_visible);
  };
  // The login banners play on the HUD while it is open.
  CoolChatData::hud.IsOpen = [] { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetView()->IsOpen(); };
  CoolChatData::hud.ShowLoginEffect = [] {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->GetView()->ShowLoginEffect();
  };
  // The chat's invitation icons and horn line.
  // The idle controller reaches the corner's idle panel through these.
  auto small = [] { return MainuiCtrl::Instance ? MainuiCtrl::Instance->view->GetSmallparts() : nullptr; };
  MultiGuaJiCtrl::hud.set_left_time = [small](const std::string& t) {
    if (MainuiSmallParts* p = small()) p->SetMultiGuaJiLeftTime(t);
  };
  MultiGuaJiCtrl::hud.set_sum_exp = [small](const std::string& t) {
    if (MainuiSmallParts* p = small()) p->SetMultiGuaJiSumExp(t);
  };
  MultiGuaJiCtrl::hud.has_timer = [small] {
    MainuiSmallParts* p = small();
    return !p || p->HasFlushTimer();  // without the corner no countdown starts
  };
  MultiGuaJiCtrl::hud.set_timer = [small](ScopedQuest q) {
    if (MainuiSmallParts* p = small()) p->SetFlushTimer(std::move(q));
  };
  ChatCtrl::HudInvateTip = [](int tip_type, int count, std::function<void()> on_click) {
    if (!MainuiCtrl::Instance) return;
    MainuiChat::TipCallback cb;
    // An empty on_click leaves cb empty. Wrapping it anyway would give a callback that looks set
    // and throws std::bad_function_call on a click, whereas ClickTipIconHandler skips an empty
    // one.
    if (on_click) cb = [on_click](MainUiIcon*) { on_click(); };
    MainuiCtrl::Instance->InvateTip(tip_type, count, std::move(cb));
  };
  ChatCtrl::HudOpenHorn = [](const MsgInfoPtr& msg) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->OpenHorn(msg);
  };
  // The feature preview: its panel, the layout its tip switches, the icon its tip flies to.
  FuncOpenPreviewCtrl::hud.set_free_panel_hide = [](bool is_visible) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->setFreePanelHide(is_visible);
  };
  FuncOpenPreviewCtrl::hud.is_normal_view = [] {
    return MainuiCtrl::Instance && MainuiCtrl::Instance->GetView()->GetLayoutCurType() == MainuiViewType::NORMAL_VIEW;
  };
  FuncOpenPreviewCtrl::hud.get_icon_node = [](const std::string& icon) -> Node* {
    return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon(icon, true) : nullptr;
  };
}

// Loads index 0 ahead of time and hides the root, so nothing shows yet; SetMainViewVisible(true)
// reveals it. When that index is already loaded the call changes nothing, not even the visibility.
void MainuiCtrl::PreloadView() {
  if (view->IsLoadedIndex(0)) return;
  view->Release();
  view->Load(0);
  view->SetRootNodeVisible(false);
}

MainuiCtrl::~MainuiCtrl() {
  // The hooks are static and outlive this object, so they are emptied before anything they lead to
  // is taken apart.
  LoginCrossCtrl::hud.SetFubenShieldVisible = nullptr;
  CoolChatData::hud = {};
  ChatCtrl::HudInvateTip = nullptr;
  ChatCtrl::HudOpenHorn = nullptr;
  FuncOpenPreviewCtrl::hud = {};
  MultiGuaJiCtrl::hud = {};
  // The stored owner is used only while it is still the current RoleData. If that instance has
  // been replaced or is gone, the old pointer is compared but not followed.
  if (role_attr_owner_ && role_attr_owner_ == RoleData::Instance) role_attr_owner_->UnNotifyAttrChange(role_attr_fn_);
  eh_load_quit.Reset();
  // DeleteMe runs on both views while the data object still exists; data is released last.
  if (giftTip) giftTip->DeleteMe();
  if (view) view->DeleteMe();
  giftTip.reset();
  view.reset();
  data.reset();
}

// Subscribes at most once. With no RoleData yet it returns without marking anything, so a later
// call can succeed.
void MainuiCtrl::SubscribeRoleData() {
  if (role_attr_owner_ || !RoleData::Instance) return;
  role_attr_owner_ = RoleData::Instance;
  role_attr_owner_->NotifyAttrChange(role_attr_fn_);
}

// ---- server messages ----

void MainuiCtrl::OnPKModeChange(const SCPKModeChange& msg) {
  if (MainuiHeadBar* head = view->GetHeadbar()) head->SetAttackMode(msg.mode);
}

void MainuiCtrl::OnOpenOnHookGuide(const SCOpenOnHookGuide& msg) {
  // Type 1 only plays the auto-fight button's effect. Other types press the button for the player,
  // unless auto fight is already running.
  if (msg.on_hook_type == 1) {
    FlushHud("act_skillbar_auto_fight_effect");
    return;
  }
  if (GuajiCache::guaji_type == GuajiType::Auto) return;
  if (MainuiSkillBar* skill = view->GetSkillbar()) skill->OnClickAutoFight();
}

void MainuiCtrl::OnEquipReliveRingCd(const SCEquipReliveRingCd& msg) {
  FlushHud("nReliveRingCd", ViewValue::Map({{"cd_time", msg.cd_time}}));
}

void MainuiCtrl::OnUseTreasureMap(const SCUseTreasureMap& msg) {
  if (msg.info.size() > 1) Log("[MainuiCtrl] SCUseTreasureMap with ", msg.info.size(), " places; the first is used");
  if (!msg.info.empty())
    if (MainuiSkillBar* skill = view->GetSkillbar()) skill->SetUseTreasureMapInfo(msg.info.front());
  // The use count is stored even when the message has no places or the skill bar is missing.
  data->SetMibaoUseCount(msg.useCount);
}

void MainuiCtrl::OnDailyRecord(const SCDailyRecord& msg) {
  // Stored before the flush, so a refresh that reads the record finds the new value.
  // OnCSDailyPrayerReq builds its next request on this value as well.
  data->SetDailyData(msg.data);
  FlushHud("show_effect");
}

void MainuiCtrl::OnWabao(const SCWabao& msg) {
  if (msg.isOk != 1) return;
  if (MainuiSkillBar* skill = view->GetSkillbar()) skill->StartUseTreasureMap();
}

// ---- requests ----

void MainuiCtrl::SendSetAttackMode(int mode) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSetPKMode>();
  req.mode = mode;
  req.EncodeAndSend();
}

void MainuiCtrl::SendSetRideMode(int nOpType, int nShowType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSRideMountReq>();
  req.nOpType = nOpType;
  req.nShowType = nShowType;
  req.EncodeAndSend();
}

void MainuiCtrl::OnCSDailyPrayerReq(int index) {
  // The record is a signed 64-bit mask, so bits 0 to 62 are usable and bit 63 would be the sign.
  if (index < 0 || index > 62) {
    ErrorLog("[MainuiCtrl] daily record bit ", index, " out of 0..62; nothing sent");
    return;
  }
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSDailyRecordReq>();
  // Sends the whole mask with one bit added: a record of 5 (bits 0 and 2) with index 1 becomes 5 |
  // 2 = 7. The shift starts from int64_t because a plain int could not reach the higher bits. The
  // local record stays as it is until OnDailyRecord stores the server's answer.
  req.data = data->GetDailyData() | (int64_t{1} << index);
  req.index = index;
  req.EncodeAndSend();
}

void MainuiCtrl::OnCSCancelDoubleRide() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSCancelDoubleRide>().EncodeAndSend();
}

void MainuiCtrl::CSWabaofly(int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSWabaofly>();
  req.series = series;
  req.EncodeAndSend();
}

// ---- invitation tips ----

MainUiIcon* MainuiCtrl::InvateTip(int tip_type, int count, MainuiChat::TipCallback callback, const ViewValue& param,
                                  std::optional<int> effect_id, std::optional<Vec2> anim_pos) {
  MainuiChat* chat = view->GetChat();
  if (!chat) return nullptr;
  // A count of zero or less withdraws the tip. The null result then means hidden, and it is also
  // what a missing chat part gives.
  if (count <= 0) {
    chat->RemoveTipIcon(tip_type);
    return nullptr;
  }
  // No effect_id means the default effect. Passing 0 explicitly is different: AddTipIcon then
  // removes the icon's effect.
  return chat->AddTipIcon(tip_type, count, std::move(callback), param, effect_id.value_or(kDefaultTipEffect), anim_pos);
}

MainUiIcon* MainuiCtrl::GetTipIcon(int tip_type) {
  MainuiChat* chat = view->GetChat();
  return chat ? chat->GetTipIcon(tip_type) : nullptr;
}

// ---- forwarding ----

MainuiMultiLayout* MainuiCtrl::GetRootLayout() const { return view->GetRootLayout(); }

void MainuiCtrl::Open() { view->Open(); }

void MainuiCtrl::UpdateChat(const MsgInfoPtr& msg) {
  if (MainuiChat* chat = view->GetChat()) chat->UpdateWorldChatContent(msg);
}

void MainuiCtrl::OpenHorn(const MsgInfoPtr& msg) {
  if (MainuiChat* chat = view->GetChat()) chat->OpenHorn(msg);
}

void MainuiCtrl::UpdatePrivateTip() {
  if (MainuiChat* chat = view->GetChat()) chat->UpdataChatHead();
}

void MainuiCtrl::SetMainViewVisible(bool visible) { view->SetRootNodeVisible(visible); }

bool MainuiCtrl::GetMenuIsShow() const { return view->GetMenuIsShow(); }

MainUiIcon* MainuiCtrl::GetUiIcon(const std::string& icon_res) {
  MainUiIconbar* bar = view->GetIconbar();
  return bar ? bar->GetFunIconByName(icon_res) : nullptr;
}

Node* MainuiCtrl::GetUiIcon(const std::string& icon_res, bool getIconObj) {
  MainUiIconbar* bar = view->GetIconbar();
  return bar ? bar->GetFunIconByName(icon_res, getIconObj) : nullptr;
}

MainUiIcon* MainuiCtrl::GetDailyActivityIcon() {
  MainUiIconbar* bar = view->GetIconbar();
  return bar ? bar->GetDailyActivityIcon() : nullptr;
}

MainUiIcon* MainuiCtrl::GetTop2IconByViewName(const std::string& view_name) {
  MainUiIconbar* bar = view->GetIconbar();
  return bar ? bar->GetTop2IconByViewName(view_name) : nullptr;
}

std::string MainuiCtrl::GetTaskGuideName(const std::string& slot) const {
  MainuiTask* task = view->GetTask();
  return task ? task->GetTaskGuideName(slot) : std::string();
}

void MainuiCtrl::SetIsLowFpsWarn(bool value) {
  MainuiSmallParts* small = view->GetSmallparts();
  if (!small) return;
  const bool hides_roles = Scene::Instance && Scene::Instance->is_pingbi_other_role;
  // The hint shows only when the frame rate is low and other roles are still drawn; once they are
  // hidden, a value of true still switches it off.
  small->SetShieldingDescIconVisble(value && !hides_roles);
}

void MainuiCtrl::ChangeSceneName(const std::string& name) {
  if (MainuiSmallParts* small = view->GetSmallparts()) small->ChangeSceneName(name);
}

void MainuiCtrl::NetStateChanged(int net_state) {
  // Only state 0 is reported, as a normal disconnect; other states are ignored.
  if (net_state != 0) return;
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, GameNet::DISCONNECT_REASON_NORMAL);
}

void MainuiCtrl::SetFubenShieldVisible(bool /*is_visible*/, int /*type*/) { view->SetFubenShieldVisible(); }

void MainuiCtrl::SetFubenShieldVisibleTwo(bool is_visible, int /*type*/) { view->SetFubenShieldVisibleTwo(is_visible); }

void MainuiCtrl::SetFubenShieldVisibleThree(bool is_visible, int /*type*/) {
  view->SetFubenShieldVisibleThree(is_visible);
}

void MainuiCtrl::SetMapLayoutVisble(bool is_visible) { view->SetMapLayoutVisble(is_visible); }

void MainuiCtrl::setFreePanelHide(bool is_visible) { view->setFreePanelHide(is_visible); }

void MainuiCtrl::CloseTipsView() { view->CloseTipsView(); }

// ---- scene joystick ----

std::optional<MainuiCtrl::Area> MainuiCtrl::MakeArea() const {
  MainuiChat* chat = view->GetChat();
  MainuiTask* task = view->GetTask();
  if (!chat || !task) return std::nullopt;
  // The area where a touch may start the joystick runs from the notch-adjusted left edge to the
  // chat's left edge, and from the chat's bottom up to the task tracker's bottom. Without either
  // part there is no area.
  return Area{GetAdaptNotchUIOff(Config.MainUIOffDir.Left), chat->GetLeftX(), chat->GetBottomY(), task->GetBottomY()};
}

bool MainuiCtrl::CheckIsInSpecialArea(Vec2 p) {
  // Worked out on the first call that finds both parts, then reused. A failed attempt stores
  // nothing, so the next call tries again and this one answers false.
  if (!special_area) special_area = MakeArea();
  if (!special_area) return false;
  const Area& a = *special_area;
  // The comparisons are strict, so a point exactly on an edge is outside.
  return a.left < p.x && p.x < a.right && a.bottom < p.y && p.y < a.top;
}

// Tracks one joystick drag across calls. The first calls wait for the touch to qualify, later ones
// move the knob and walk the role, and a null touch ends the drag and resets the knob. The result
// tells whether a drag is active after the call.
bool MainuiCtrl::SetJoyStickPos(const Touch* touch, double touch_began_time) {
  MainuiSmallParts* small = view->GetSmallparts();
  if (!touch) {
    is_setpos_flag = false;
    if (small) small->SetJoyStickPos(std::nullopt);
    return is_setpos_flag;
  }
  const Vec2 start = touch->getStartLocation();
  const Vec2 now = touch->getLocation();
  const Vec2 f = now - start;
  if (is_setpos_flag) {
    const float d = f.length();
    // Keeps the knob on the circle around the start point. For a drag twice as long as the radius,
    // f is scaled by 0.5, which keeps the direction and cuts the length to kKnobRadius.
    const Vec2 knob = d > kKnobRadius ? start + f * (kKnobRadius / d) : now;
    if (small) small->SetJoyStickPos(knob);
    // The drag is reduced to a direction number, so its length does not affect the walk.
    const int dir = GameMath::GetDirectionNumber(f.x, f.y);
    const GameMath::Vec2 step = GameMath::DirOffset(dir);
    Vec2 role;
    if (GameVoManager::Instance) {
      const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
      // The role's logical position becomes a world position and then a screen position, because
      // MoveMainRoleByClick expects a screen point.
      role = RenderUnit::LogicToWorld(Vec2(static_cast<float>(vo.pos_x), static_cast<float>(vo.pos_y)));
      if (HandleRenderUnit) role = HandleRenderUnit->WorldToScreen(role);
    }
    // The target is set again on each call, kWalkAhead in front of the role, so the role keeps
    // walking for as long as the touch is reported.
    const Vec2 target = role + Vec2(static_cast<float>(step.x), static_cast<float>(step.y)) * kWalkAhead;
    MoveMainRoleByClick(target);
    return is_setpos_flag;
  }
  // A drag starts only when the touch has been held longer than kDragHold, has moved more than
  // kDragStart along at least one axis, and is now inside the area. This call only shows the knob
  // at the start point; walking begins with the next one.
  if (Status::NowTime - touch_began_time > kDragHold &&
      (std::fabs(f.x) > kDragStart || std::fabs(f.y) > kDragStart) && CheckIsInSpecialArea(now)) {
    is_setpos_flag = true;
    if (small) small->SetJoyStickPos(start);
  }
  return is_setpos_flag;
}

void MainuiCtrl::MoveMainRoleByClick(Vec2 screen_point) {
  // A hook in DoMoveByClick replaces the normal path entirely; the main role is asked only when
  // none is set.
  if (DoMoveByClick) {
    DoMoveByClick(screen_point);
    return;
  }
  if (SceneCtrlEntry::Instance)
    if (MainRole* role = SceneCtrlEntry::Instance->GetMainRole()) role->DoMoveByClick(screen_point);
}

void MainuiCtrl::ShowSceneJoystick(std::optional<Vec2> init_pos, std::optional<Vec2> pos, const Touch* touch) {
  // A touch that began outside the area is ignored. A call without a touch skips this test and
  // goes straight to the corner.
  if (touch && !CheckIsInSpecialArea(touch->getStartLocation())) return;
  if (MainuiSmallParts* small = view->GetSmallparts()) small->ShowSceneJoystick(init_pos, pos);
}

// ---- events ----

void MainuiCtrl::RemindChange(const std::string& remind_name, int num) {
  if (data->IsGiftTipRemind(remind_name)) data->SetGfitTip(remind_name, num);
}

void MainuiCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t /*value*/, int64_t /*old_value*/) {
  // The values are not passed on; the key only selects which part of the HUD to refresh.
  // Attributes not listed here cause no refresh.
  switch (key) {
    case OBJ_ATTR::ACTOR_RIDE_STATE:
    case OBJ_ATTR::ACTOR_RIDE_LEVEL:
      FlushHud("flushRide");
      break;
    case OBJ_ATTR::CREATURE_LEVEL:
      if (MainuiHeadBar* head = view->GetHeadbar()) {
        head->SetMonthCardVisible(true, true);
        head->flushVip();
      }
      break;
    case OBJ_ATTR::ACTOR_CIRCLE:
      FlushHud("icon_pos");
      break;
    case OBJ_ATTR::PROP_ACTOR_SHIFT_MONSTER:
      FlushHud("flush_boss_transfrom");
      break;
    default:
      break;
  }
}

void MainuiCtrl::OnSceneChangeComplete() {
  std::optional<std::vector<int32_t>> ids = ExpFbSceneIds();
  // No list at all leaves the icon as it is, while an empty list counts as an answer and turns it
  // off.
  if (!ids) return;
  MainUiIconbar* bar = view->GetIconbar();
  if (!bar) return;
  // Without a scene the id is 0, which is then looked up like any other.
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  bar->SetExpFbIconVis(std::find(ids->begin(), ids->end(), scene_id) != ids->end());
}
