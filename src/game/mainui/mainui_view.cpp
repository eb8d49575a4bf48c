// MainuiView: building the HUD, flushes, the attribute and reminder fan-outs, the simplified
// state, guide lookups and notch placement.
#include "game/mainui/mainui_view.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/gather_bar.h"
#include "platform/scene/director.h"
#include "runtime/event_types.h"
#include "runtime/models/entity_state.h"
#include "runtime/models/scene.h"
#include "runtime/models/skill_data.h"
#include "runtime/status.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

// Before a Director exists the size falls back to 1136 x 640, so layout code gets a usable size.
Size MainuiScreenSize() {
  if (Director::Instance) return Director::Instance->GetWinSize();
  return Size(1136, 640);
}

MainuiPartFactories MainuiPartFactories::Default() {
  MainuiPartFactories f;
  f.skillbar = [](MainuiView* v) { return std::make_unique<MainuiSkillBar>(v); };
  f.iconbar = [](MainuiView* v) { return std::make_unique<MainUiIconbar>(v); };
  f.headbar = [](MainuiView* v) { return std::make_unique<MainuiHeadBar>(v); };
  f.smallparts = [](MainuiView* v) { return std::make_unique<MainuiSmallParts>(v); };
  f.chat = [](MainuiView* v) { return std::make_unique<MainuiChat>(v); };
  f.task = [](MainuiView* v) { return std::make_unique<MainuiTask>(v); };
  f.near = [](MainuiView* v) { return std::make_unique<MainuiNear>(v); };
  return f;
}

// One table is shared by the whole program and returned by reference, so a replaced factory
// reaches views constructed after the change.
MainuiPartFactories& MainuiView::PartFactories() {
  static MainuiPartFactories f = MainuiPartFactories::Default();
  return f;
}

namespace {

// 64-bit join of two 32-bit halves, as the server splits a value too large for one attribute.
uint64_t Merge64(int64_t low, int64_t high) {
  // Each half passes through uint32_t to drop its sign extension. With low = -1 and high = 1 the
  // result is 0x1FFFFFFFF, or 8589934591; without the narrowing, the negative low half would set
  // all the upper bits and swallow the high half.
  return (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
}

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The atlases the HUD needs, each once (the list names two of them twice).
std::vector<std::string> HudAtlases() {
  const char* listed[] = {"res/xui/mainui.png",   "res/xui/skill.png",     "res/xui/face.png",
                          "res/xui/attText.png",  "res/xui/mainui.png",    "res/xui/skill.png",
                          "res/xui/ui_number.png", "res/xui/f_guide.png",  "res/xui/cool_chat.png",
                          "res/xui/guild_help.png"};
  std::vector<std::string> out;
  // The comparison is by string content, so the ten listed names give eight, in the order they
  // first appear.
  for (const char* p : listed)
    if (std::find(out.begin(), out.end(), p) == out.end()) out.emplace_back(p);
  return out;
}

}  // namespace

MainuiView::MainuiView() : XuiBaseView(ViewName::MainUi), factories_(PartFactories()) {
  zorder = kZOrder;
  can_penetrate = true;
  close_mode = CloseMode::CloseVisible;
  isAdaptNotch = true;
  texture_path_list = HudAtlases();
  // The callback lives in a shared pointer because the same object is needed again to unregister
  // it in the destructor. It captures this, so it must not stay registered after the view is gone.
  // The third argument is not used.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  // The view name and the flag of the event are ignored: each VIEW_OFF re-evaluates the shield as
  // a whole.
  view_off_event_ = ScopedEvent(GlobalEventSystem::Bind(MainUIEventType::VIEW_OFF, [this](const std::string&, bool) {
    SetFubenShieldVisible();
  }));
  // This is bound at construction and not at the first opening, so scene changes can arrive before
  // the HUD is built; the handler drops those.
  scene_change_event_ = ScopedEvent(GlobalEventSystem::Bind(
      SceneEventType::SCENE_CHANGE_COMPLETE,
      [this](int old_type, int new_type, int old_id) { OnSceneChangeComplete(old_type, new_type, old_id); }));
}

MainuiView::~MainuiView() {
  // The stored owner is compared with the current instance first, so that a role model that has
  // already been destroyed or replaced is not called through a stale pointer.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  if (Node* banner = show_le_layout.get()) banner->removeFromParent();
  DeleteMe();
  DeleteParts();
}

// ---- building ----

void MainuiView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  const Size screen = MainuiScreenSize();
  screen_w = screen.width;
  screen_h = screen.height;
  Node* root = root_node.get();
  if (!root) return;
  root->setContentSize(screen);

  mt_layout_root = std::make_unique<MainuiMultiLayout>();
  mt_layout_root->CreateByParent(root);
  mt_layout_root->setPosition(screen_w / 2, screen_h / 2);
  mt_layout_root->setContentSize(screen);

  // Initialises one part, lists it and takes ownership. A factory may return null: the part is
  // then left out and its pointer stays null, which is why each use elsewhere tests the pointer.
  // The raw pointer is taken before the move and stays valid, since moving a unique_ptr does not
  // move the part itself.
  auto add = [this](auto part) {
    auto* raw = part.get();
    if (!raw) return raw;
    raw->Init(*mt_layout_root);
    mainui_part_list.push_back(raw);
    owned_parts_.push_back(std::move(part));
    return raw;
  };
  mainui_skillbar = add(factories_.skillbar(this));
  mainui_iconbar = add(factories_.iconbar(this));
  mainui_headbar = add(factories_.headbar(this));
  if (mainui_headbar) {
    mainui_headbar->SetClickHeadCallback([] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Role, TabIndex::Find("role_intro"));
    });
  }
  mainui_smallparts = add(factories_.smallparts(this));
  mainui_chat = add(factories_.chat(this));
  mainui_task = add(factories_.task(this));
  mainui_near = add(factories_.near(this));

  // The bar hangs on the root and not on the parts' layout, so DeleteParts does not cover it and
  // ReleaseCallBack resets it separately.
  if (!gather_bar) gather_bar = std::make_unique<GatherBar>(root);

  // The x of 0 is provisional; RefreshAdaptNotchPos sets the real one.
  auto btn = XUI::CreateButton(0, kJingjianSize.height / 2, kJingjianSize.width, kJingjianSize.height, "",
                               ResPath::GetMainui("btn_jingjian"));
  btn->setAnchorPoint({0.5f, 0.5f});
  btn->setTouchEnabled(true);
  btn->setPressedActionEnabled(true, kJingjianPressScale);
  btn->addClickEventListener([this](Widget*) { OnClickJingjian(); });
  jingjian_btn = root->addChild(std::move(btn), kJingjianZ);

  // This has to come after the parts and the button exist, because it positions both.
  RefreshAdaptNotchPos();
  // Set when OpenCallBack ran before the HUD was built. The values it could not show then are
  // applied now, once.
  if (initial_pending_) {
    initial_pending_ = false;
    ApplyInitialAttrs();
  }
}

void MainuiView::OpenCallBack() {
  // Later openings return here, so the listeners are registered only once and remain across
  // closing and reopening.
  if (opened_once_) return;
  opened_once_ = true;
  // The role model may not exist yet; attr_owner_ then stays null and the role info event below
  // registers the callback instead.
  if (RoleData::Instance) {
    attr_owner_ = RoleData::Instance;
    attr_owner_->NotifyAttrChange(attr_fn_);
  }
  remind_group_event_ = ScopedEvent(GlobalEventSystem::Bind(
      OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& group, int num) { RemindGroupChange(group, num); }));
  main_role_event_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    // The role model may have been made after the first opening.
    if (!attr_owner_ && RoleData::Instance) {
      attr_owner_ = RoleData::Instance;
      attr_owner_->NotifyAttrChange(attr_fn_);
    }
    ApplyInitialAttrs();
  }));
  if (IsBuilt()) {
    ApplyInitialAttrs();
  } else {
    // Without widgets there is nothing to fill, so the work is left to the end of LoadCallBack.
    initial_pending_ = true;
  }
}

// Replays the current value of each listed attribute through the normal change path, so the first
// display and later updates share one code path.
void MainuiView::ApplyInitialAttrs() {
  for (OBJ_ATTR key : kInitialAttrs) RoleDataChangeCallback(key, Attr(key));
}

// Drops what LoadCallBack built but keeps the event bindings, which belong to the view's whole
// life. The crisis and story marks are cleared because they describe widgets that no longer exist.
void MainuiView::ReleaseCallBack() {
  DeleteParts();
  gather_bar.reset();
  jingjian_btn.reset();
  crisisImg.reset();
  iSShowCrisis = false;
  mainui_story_scene = false;
}

// The shared pointers to parts are cleared before the parts are destroyed, so code reached from a
// part's destructor finds null and not a half-destroyed neighbour. The layout goes last, since the
// parts were initialised into it. A second run, as from the destructor after a release, finds
// everything empty and does nothing.
void MainuiView::DeleteParts() {
  mainui_part_list.clear();
  mainui_skillbar = nullptr;
  mainui_iconbar = nullptr;
  mainui_headbar = nullptr;
  mainui_smallparts = nullptr;
  mainui_chat = nullptr;
  mainui_task = nullptr;
  mainui_near = nullptr;
  // In creation order, as the parts were made.
  for (auto& p : owned_parts_) p.reset();
  owned_parts_.clear();
  if (mt_layout_root) mt_layout_root->removeFromParent();
  mt_layout_root.reset();
}

// ---- flushes ----

namespace {

// The type is checked strictly: a number such as 1 is not taken for true. On failure the error is
// logged, out keeps its old value and false is returned, so callers can chain the read and the
// part call with &&.
bool ReadBool(const std::string& key, const ViewValue& v, const char* field, bool& out) {
  const ViewValue& f = v[field];
  if (!f.IsBool()) {
    ErrorLog("[MainuiView] flush ", key, ": ", field, f.IsNil() ? " missing" : " is not a boolean", "; skipped");
    return false;
  }
  out = f.AsBool();
  return true;
}

bool ReadNumber(const std::string& key, const ViewValue& v, const char* field, int64_t& out) {
  const ViewValue& f = v[field];
  if (!f.IsNumber()) {
    ErrorLog("[MainuiView] flush ", key, ": ", field, f.IsNil() ? " missing" : " is not a number", "; skipped");
    return false;
  }
  out = f.AsInt();
  return true;
}

// The dig place of a flush: a TreasureMapInfo record, or a table of its named numbers.
bool ReadMapInfo(const ViewValue& v, TreasureMapInfo& out) {
  const ViewValue& f = v["info"];
  // A typed record is copied whole and needs no field checks.
  if (const TreasureMapInfo* rec = f.AsObject<TreasureMapInfo>()) {
    out = *rec;
    return true;
  }
  // For a table only sceneId is required to be a number; x, y and series are read without a check
  // of their own.
  if (!f.IsTable() || !f["sceneId"].IsNumber()) {
    ErrorLog("[MainuiView] flush UseTreasureMap: info", f.IsNil() ? " missing" : " is not a place", "; skipped");
    return false;
  }
  out.sceneId = static_cast<int32_t>(f["sceneId"].AsInt());
  out.x = static_cast<int32_t>(f["x"].AsInt());
  out.y = static_cast<int32_t>(f["y"].AsInt());
  out.series = f["series"].AsInt();
  return true;
}

// A pane's data: absent (remove the pane) or a table.
bool ReadPane(const std::string& key, const ViewValue& v, ViewValue& out) {
  const ViewValue& f = v["data"];
  // Nil passes on purpose and reaches the caller as an empty value, which is how a pane is
  // removed.
  if (!f.IsNil() && !f.IsTable() && !f.IsObject()) {
    ErrorLog("[MainuiView] flush ", key, ": data is not a table; skipped");
    return false;
  }
  out = f;
  return true;
}

}  // namespace

// Hands each key of the delivery to the parts concerned. A bad value skips only its own key and
// the rest are still handled. Deliveries that arrive before the HUD is built are dropped, not
// queued.
void MainuiView::OnFlush(const XuiFlushParam& param, int /*index*/) {
  if (!IsBuilt()) return;
  const bool clearing = param.count("clear_task_other_data") > 0;
  for (const auto& [key, v] : param) {
    bool b = false;
    int64_t n = 0;
    if (key == "icon_pos") {
      if (mainui_task) mainui_task->OnRefreshIcon();
      if (mainui_iconbar) mainui_iconbar->UpdateIconPos();
      if (mainui_skillbar) mainui_skillbar->UpdateXinfaSkill();
      if (mainui_chat) mainui_chat->OnRefreshIcon();
      if (mainui_headbar) mainui_headbar->OnRefreshChargeFirst();
    } else if (key == "other_task_guide_left" || key == "other_task_guide_right" || key == "other_task_guide_bottom") {
      ViewValue data;
      if (!mainui_task || !ReadPane(key, v, data)) continue;
      if (key == "other_task_guide_left") {
        mainui_task->RefreshLeftOtherView(data);
      } else if (key == "other_task_guide_right") {
        mainui_task->RefreshRightOtherView(data);
      } else {
        mainui_task->RefreshBottomOtherView(data);
      }
    } else if (key == "task_other_data") {
      // A clearing in the same delivery wins, whatever the order of the keys.
      if (clearing || !mainui_task) continue;
      // ReadPane would accept nil, but here nil is an error, because removal has its own key,
      // clear_task_other_data.
      if (v["data"].IsNil()) {
        ErrorLog("[MainuiView] flush task_other_data: data missing; skipped");
        continue;
      }
      ViewValue data;
      if (ReadPane(key, v, data)) mainui_task->SetOtherData(data);
    } else if (key == "clear_task_other_data") {
      if (mainui_task) mainui_task->ClearOtherData();
    } else if (key == "smallparts_area") {
      if (mainui_smallparts) mainui_smallparts->FlushSceneAreaInfo();
    } else if (key == "act_skillbar_auto_fight_effect") {
      if (mainui_skillbar) mainui_skillbar->ActAutoFightRemindEffect();
    } else if (key == "cancel_skillbar_auto_fight_effect") {
      if (mainui_skillbar) mainui_skillbar->CancelAutoFightRemindEffect();
    } else if (key == "update_card") {
      if (mainui_headbar) mainui_headbar->UpdateGuideIconPos();
    } else if (key == "passive_change_iconbar") {
      if (mainui_iconbar && ReadBool(key, v, "is_show", b)) mainui_iconbar->OnPassiveChangeState(b);
    } else if (key == "skillbar_visible") {
      if (mainui_skillbar && ReadBool(key, v, "visible", b)) mainui_skillbar->SetVisible(b);
    } else if (key == "skillOtherBar_visible") {
      if (mainui_skillbar && ReadBool(key, v, "visible", b)) mainui_skillbar->SetSkillOtherBar(b);
    } else if (key == "nReliveRingCd") {
      if (mainui_headbar && ReadNumber(key, v, "cd_time", n)) mainui_headbar->UpdateReliveRingCDLabel(static_cast<int>(n));
    } else if (key == "flushRide") {
      if (mainui_skillbar) mainui_skillbar->FlushRideState();
    } else if (key == "UseTreasureMap") {
      TreasureMapInfo info;
      if (mainui_skillbar && ReadMapInfo(v, info)) mainui_skillbar->SetUseTreasureMapInfo(info);
    } else if (key == "show_effect") {
      if (mainui_iconbar) mainui_iconbar->SetIconEffects();
    } else if (key == "flush_boss_transfrom") {
      if (mainui_skillbar) mainui_skillbar->FlushTransfromState();
    } else if (key == "hide_head_icon") {
      if (mainui_headbar && ReadBool(key, v, "is_show", b)) mainui_headbar->SetFubenShieldVisibleThree(b);
    } else if (key == "smallparts_MultiGuaJiIcon" || key == "smallparts_MultiGuaJiIcon2") {
      // Both keys ask for the same refresh, so a delivery carrying both runs it twice.
      if (mainui_smallparts) mainui_smallparts->isShowMultiGuajiIcon();
    } else if (key == "update_change_prof_task") {
      if (mainui_iconbar) mainui_iconbar->updateChangeProfTaskNum();
    } else if (key == "flush_boss_bounty") {
      if (mainui_skillbar) mainui_skillbar->FlushBossBounty();
    } else if (key == "update_mar_icon") {
      if (mainui_chat) mainui_chat->UpdateMarsIcon();
      if (mainui_skillbar) mainui_skillbar->UpdateHeJiSkillIconState();
    } else if (key == "update_heaven_good_gift") {
      if (mainui_task) mainui_task->SetHeavenGoodGift();
    } else if (key == "update_prof_awaken_task") {
      if (mainui_iconbar) mainui_iconbar->updateProfAwakenTask();
    }
    // Any other key ("all" among them) is not the HUD's.
  }
}

// ---- fan-outs ----

void MainuiView::RoleDataChangeCallback(OBJ_ATTR key, int64_t value) {
  // Changes before the first build are dropped here; ApplyInitialAttrs reads the current values
  // once the widgets exist.
  if (!IsBuilt()) return;
  switch (key) {
    // This key serves only as the trigger. The passed value is ignored and the power is joined
    // from its two halves, which have no case of their own and so do not redraw anything by
    // themselves.
    case OBJ_ATTR::ACTOR_BATTLE_POWER:
      if (mainui_headbar)
        mainui_headbar->SetMainRoleCapability(Merge64(Attr(OBJ_ATTR::ACTOR_BATTLE_POWER_L), Attr(OBJ_ATTR::ACTOR_BATTLE_POWER_H)));
      break;
    case OBJ_ATTR::CREATURE_LEVEL:
      if (mainui_headbar) mainui_headbar->SetMainRoleLevel(value);
      if (mainui_skillbar) mainui_skillbar->UpdateGiftTip();
      break;
    case OBJ_ATTR::CREATURE_HP:
    // Either key sends the pair, both read from the role model, so a change of the maximum alone
    // also corrects the bars. The inner value is refreshed along with them.
    case OBJ_ATTR::CREATURE_MAX_HP: {
      const int64_t hp = Attr(OBJ_ATTR::CREATURE_HP), max_hp = Attr(OBJ_ATTR::CREATURE_MAX_HP);
      if (mainui_chat) mainui_chat->SetMainRoleHp(hp, max_hp);
      if (mainui_headbar) {
        mainui_headbar->SetMainRoleHp(hp, max_hp);
        mainui_headbar->SetMainRoleNg(Attr(OBJ_ATTR::ACTOR_INNER_VALUE), Attr(OBJ_ATTR::ACTOR_MAX_INNER));
      }
      RefreshShowCrisisRemind();
      break;
    }
    case OBJ_ATTR::ACTOR_TRANFER_JOB:
      if (mainui_headbar) mainui_headbar->UpdateMainRoleAvatar();
      break;
    case OBJ_ATTR::ACTOR_EXP_L:
    case OBJ_ATTR::ACTOR_EXP_H:
    case OBJ_ATTR::ACTOR_MAX_EXP_L:
    case OBJ_ATTR::ACTOR_MAX_EXP_H:
      if (mainui_smallparts) {
        // Each of the four keys re-reads all four halves, so the bar is right once the last half
        // of an update has arrived. The conversion to double is exact up to 2^53.
        const uint64_t exp = Merge64(Attr(OBJ_ATTR::ACTOR_EXP_L), Attr(OBJ_ATTR::ACTOR_EXP_H));
        const uint64_t max_exp = Merge64(Attr(OBJ_ATTR::ACTOR_MAX_EXP_L), Attr(OBJ_ATTR::ACTOR_MAX_EXP_H));
        mainui_smallparts->SetExpProgValue(static_cast<double>(exp), static_cast<double>(max_exp));
      }
      break;
    case OBJ_ATTR::CREATURE_STATE: {
      const bool sing = HasEntityState(value, EntityState::StateSing);
      const bool passenger = HasEntityState(value, EntityState::StatePassengger);
      const bool silenced = HasEntityState(value, EntityState::StateNotUseSkill);
      // Once the singing state is gone, a gather time still set is cleared. This touches the skill
      // model and not a widget, so it does not depend on any part being present.
      if (SkillData::Instance && SkillData::Instance->GetGatherEndTime() > 0 && !sing) SkillData::Instance->SetGatherTime(0);
      if (mainui_smallparts) mainui_smallparts->SetJoyStickVisible(!passenger);
      if (mainui_skillbar) mainui_skillbar->HandleSkillSilence(silenced);
      break;
    }
    case OBJ_ATTR::ACTOR_INNER_VALUE:
    case OBJ_ATTR::ACTOR_MAX_INNER:
      if (mainui_headbar) mainui_headbar->SetMainRoleNg(Attr(OBJ_ATTR::ACTOR_INNER_VALUE), Attr(OBJ_ATTR::ACTOR_MAX_INNER));
      break;
    default:
      break;
  }
}

// Passes the reminder to each part that shows marks. The parts pick out the groups they know;
// MainuiTask, for one, returns at once for names it has no tag for.
void MainuiView::RemindGroupChange(const std::string& group_name, int num) {
  if (!IsBuilt()) return;
  if (mainui_iconbar) mainui_iconbar->IconbarRemindGroupChange(group_name, num);
  if (mainui_headbar) mainui_headbar->HeadbarRemindGroupChange(group_name, num);
  if (mainui_chat) mainui_chat->SetMainuiControlBtnRemaind(group_name, num);
  if (mainui_task) mainui_task->RemindGroupChange(group_name, num);
  if (mainui_chat) mainui_chat->ShowOpenviewRedPacketIconEffect(group_name, num);
  // The gift list was updated on the reminder's own change, which the manager fires first.
  if (mainui_skillbar) mainui_skillbar->UpdateGiftTip();
}

// ---- simplified state and menu ----

void MainuiView::EnterSimplified() {
  // The flag is changed before the parts are told, so a part that reads it from the view sees the
  // new state. LeaveSimplified keeps the same order.
  simplify_mode = true;
  EachPart([](MainuiPart& p) { p.SimplifyMode(true); });
}

void MainuiView::LeaveSimplified() {
  simplify_mode = false;
  EachPart([](MainuiPart& p) { p.ResetShowState(); });
}

void MainuiView::OnClickJingjian() {
  if (!IsBuilt()) return;
  if (simplify_mode) {
    LeaveSimplified();
  } else {
    EnterSimplified();
  }
}

namespace {
// An id that is absent counts as false. The lookup uses find, so asking does not add entries to
// the config.
bool Flag(const ConfigOther::Flags& flags, int id) {
  auto it = flags.find(id);
  return it != flags.end() && it->second;
}
}  // namespace

// Applies the per-scene config after a change of scene. Without a Scene instance the id is 0, and
// the flags are looked up for that id.
void MainuiView::OnSceneChangeComplete(int /*old_scene_type*/, int /*new_scene_type*/, int old_scene_id) {
  if (!IsBuilt()) return;
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // This is sent on each change and not only when hiding, so that leaving a hidden scene shows the
  // parts again.
  const bool hide = Flag(Config.ForceHide, scene_id);
  EachPart([hide](MainuiPart& p) { p.SetForceHideView(hide); });
  const bool story = Flag(Config.StroyScene, scene_id);
  // The mainui_story_scene mark makes this a transition: going from one story scene to another
  // changes nothing, and only the first entry and the final exit act.
  if (story && !mainui_story_scene) {
    // A HUD already simplified by the player is first reset, so the parts enter the story state
    // from their normal one and are not simplified twice in a row.
    if (simplify_mode) EachPart([](MainuiPart& p) { p.ResetShowState(); });
    mainui_story_scene = true;
    simplify_mode = true;
    // The button is hidden for the length of the story, as a tap would end the simplified state.
    if (Node* b = jingjian_btn.get()) b->setVisible(false);
    EachPart([](MainuiPart& p) { p.SimplifyMode(true); });
  } else if (!story && mainui_story_scene) {
    // A simplified state chosen before the story is not restored.
    if (Node* b = jingjian_btn.get()) b->setVisible(true);
    mainui_story_scene = false;
    LeaveSimplified();
  }
  // Arriving in the same scene again does not unfold the icon bar: a change from 100 to 100 is
  // skipped, while 100 to 200 unfolds it if 200 is flagged.
  if (Flag(ShowIconBarScene, scene_id) && scene_id != old_scene_id && mainui_iconbar) mainui_iconbar->ShowIconBar();
  if (mainui_skillbar) mainui_skillbar->OnSceneChangeComplete();
}

// Asking for the state already held is ignored, so the animation is not started again; HideMenu
// does the same the other way.
void MainuiView::ShowMenu() {
  if (!show_menu) ChangeShowState(true);
}

void MainuiView::HideMenu() {
  if (show_menu) ChangeShowState(false);
}

// Starts the change in every part, then reports its completion after PLAY_TIME, the length allowed
// for the animation. In between, is_actioning tells that a change is under way.
void MainuiView::ChangeShowState(bool menu) {
  show_menu = menu;
  EachPart([menu](MainuiPart& p) { p.ChangeShowState(menu); });
  is_actioning = true;
  if (!GlobalTimerQuest::Instance) return;
  // Handles of finished timers are removed before a new one is added, so the list does not grow
  // with each toggle.
  std::erase_if(menu_timers_, [](const ScopedQuest& q) { return !q.pending(); });
  // The timer captures menu by value, so each completion reports the state it was started for,
  // even if show_menu has changed since. Keeping a list of handles lets a quick hide follow a show
  // without replacing the first timer.
  menu_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer(
      [this, menu] {
        is_actioning = false;
        EachPart([menu](MainuiPart& p) { p.ChangeShowStateComoplete(menu); });
      },
      PLAY_TIME));
}

// ---- guides and notch ----

std::pair<Node*, bool> MainuiView::OnGetUiNode(const std::string& node_name) {
  if (!IsOpen() || !IsBuilt()) return {nullptr, false};
  std::pair<Node*, bool> r{nullptr, false};
  if (mainui_iconbar && (r = mainui_iconbar->OnGetUiNode(node_name)).first) return r;
  if (mainui_skillbar && (r = mainui_skillbar->OnGetUiNode(node_name)).first) return r;
  if (mainui_chat && (r = mainui_chat->OnGetUiNode(node_name)).first) return r;
  if (mainui_headbar && (r = mainui_headbar->OnGetUiNode(node_name)).first) return r;
  // The scene corner at the top right opens the map window.
  if (node_name == ViewName::Map && mainui_smallparts)
    if (Node* corner = mainui_smallparts->GetTopRightNode("img_001")) return {corner, true};
  return {nullptr, false};
}

std::pair<Node*, bool> MainuiView::OnGetUiListNode(const std::string& node_name, const ViewValue& param) {
  // The only list known here is the task list, and param must be the numeric id of the task whose
  // row is wanted.
  if (node_name != "taskList" || !mainui_task || !param.IsNumber()) return {nullptr, false};
  return mainui_task->GetItemByTaskId(static_cast<int>(param.AsInt()));
}

void MainuiView::RefreshAdaptNotchPos() {
  if (!IsBuilt()) return;
  const bool normal = cur_view_type == MainuiViewType::NORMAL_VIEW;
  EachPart([normal](MainuiPart& p) { p.RefreshAdaptNotchPos(normal); });
  // The button is anchored at its centre, so half its width is added to bring its left edge to the
  // notch offset: with an offset of 40 and a width of 60 the centre goes to 70.
  if (Node* b = jingjian_btn.get()) b->setPositionX(GetAdaptNotchUIOff(Config.MainUIOffDir.Left) + b->getContentSize().width / 2);
}
