// MainuiSmallParts: the top-right scene corner. Scene name, tile, the area under the role,
// the device clock and the battery; on multi-player idle maps the idle panel, the VIP icon and
// the back button; in boss scenes the back button alone.
//
// The area label has two writers: each tile change asks for an area evaluation through the
// HUD's keyed flush (so several changes in one frame evaluate once, on the next frame), and each
// change of area attributes writes the safe or danger text at once; the later one stands.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/core/config_global.h"
#include "config/tables/scene_area_table.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/scene/scene.h"
#include "platform/scene/stand_in.h"
#include "platform/sdk/agent_helper.h"
#include "platform/device/platform_adapter.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr float kLabelSize = 16;
constexpr float kClockSize = 18;
constexpr float kIdleTextSize = 18;
// Order of the back button among the children of the root's texture layout, where it sits instead
// of in the corner.
constexpr int kBackZ = 999;
// Back-button places: the lower-left corner's distance from the screen edges.
constexpr float kIdleBackRight = 450, kIdleBackTop = 35;
// The only place measured from the left edge, so PlaceBackButton adds the left notch offset to it
// and subtracts the right one from the other two.
constexpr float kShenShouBackLeft = 300, kShenShouBackTop = 250;
constexpr float kBossBackRight = 350, kBossBackTop = 50;

Color3B Rgb(const C3b& c) { return Color3B{c.r, c.g, c.b}; }
Color4B Rgba(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Color4B Rgba(const C4b& c) { return Color4B{c.r, c.g, c.b, c.a}; }

// Six hex digits to an opaque colour: "ff2828" becomes 0xff2828, and the casts keep the low eight
// bits of each shift, giving 255, 40, 40. Another length, or a character at which strtoul stops
// early, gives nullopt, and the caller then leaves its colour alone.
std::optional<Color4B> HexColor(const std::string& hex) {
  if (hex.size() != 6) return std::nullopt;
  char* end = nullptr;
  const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
  if (!end || *end != '\0') return std::nullopt;
  return Color4B{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
}

// Without the language tables the text is empty, so the corner can still be built.
std::string CornerText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

int CurSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// The live scene object comes first; the vo's position serves while the scene has no main role,
// and (0, 0) stands in when there is neither.
std::pair<int, int> MainRoleTile() {
  if (SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr) return role->GetLogicPos();
  if (GameVoManager::Instance) {
    const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
    return {vo.pos_x, vo.pos_y};
  }
  return {0, 0};
}

// Above 0 means on an idle map, 0 means not, also when the controller is missing.
// isShowMultiGuajiIcon treats a negative value as "change nothing".
int IdleState() { return MultiGuaJiCtrl::Instance ? MultiGuaJiCtrl::Instance->isGuaJi : 0; }

// A reference that yields no Label is skipped. The events are bound before the widgets are built,
// so their handlers rely on this.
void SetText(const NodeRef& ref, const std::string& text) {
  if (auto* l = ref.as<Label>()) l->setString(text);
}
}  // namespace

// ---- set-up and tear-down ----

void MainuiSmallParts::InitTopRight() {
  // Needs the event system only, not the widgets. Each binding is held in a ScopedEvent because
  // the handlers capture this; DeleteTopRight lets them go.
  if (!GlobalEventSystem::Instance) return;
  eh_change_scene = ScopedEvent(
      GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) { OnSceneChangeComplete(); }));
  eh_mainrole_pos = ScopedEvent(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE,
                                                        [this](int x, int y) { OnMainRolePosChange(x, y); }));
  eh_scene_attr_change = ScopedEvent(GlobalEventSystem::Bind(
      SceneEventType::SCENE_AREA_ATTR_CHANGE,
      [this](const SceneAreaInfo* cur, const SceneAreaInfo* old) { OnSceneAreaAttrChange(cur, old); }));
}

void MainuiSmallParts::DeleteTopRight() {
  eh_change_scene = ScopedEvent();
  eh_mainrole_pos = ScopedEvent();
  eh_scene_attr_change = ScopedEvent();
  // The listener is withdrawn only if the RoleData it was registered with is still the current
  // instance; after a replacement the stored pointer may no longer be valid and must not be used.
  if (role_data_event && role_data_owner_ && role_data_owner_ == RoleData::Instance)
    role_data_owner_->UnNotifyAttrChange(role_data_event);
  role_data_event.reset();
  time_quest.Reset();
  // Ends the countdown that the multi-player idle controller placed here through SetFlushTimer,
  // not a timer of the corner itself.
  flush_timer.Reset();
}

// Needs mt_layout_root. Widgets come first, then the listeners, and last the calls that fill in
// the present state, since those write into the widgets.
void MainuiSmallParts::InitTopRightUi() {
  if (!mt_layout_root) return;
  const Size screen = MainuiScreenSize();
  const Size s = kTopRightSize;
  // Pinned by its upper-right corner to that of the screen: on a screen 1280 wide the 152 wide
  // corner covers x 1128 to 1280. Children count from the corner's lower-left, so a negative x
  // lies to its left.
  mt_layout_top_right = MainuiMultiLayout::CreateMultiLayout(screen.width, screen.height, {1, 1}, s, mt_layout_root, -1);
  Layout* tex = mt_layout_top_right->TextureLayout();
  Layout* text = mt_layout_top_right->TextLayout();
  if (!tex || !text) return;

  // The corner: its background opens the map window.
  auto bg = XUI::CreateImageViewScale9(0, 0, s.width, s.height, ResPath::GetFMainui("img_001"));
  bg->setAnchorPoint({0, 0});
  bg->setTouchEnabled(true);
  XUI::AddClickEventListener(bg.get(), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Map);
  });
  img_top_right_bg = NodeRef(tex->addChild(std::move(bg)));
  // The clock's plate and the battery with its fill.
  DeclareStandInSize(ResPath::GetFMainui("time_bg"), ::Size(60, 22));
  DeclareStandInSize(ResPath::GetFMainui("cell_bg"), ::Size(36, 16));
  DeclareStandInSize(ResPath::GetFMainui("cell_bar"), ::Size(30, 10));
  tex->addChild(XUI::CreateImageView(34, s.height - 13, ResPath::GetFMainui("time_bg")), 1);
  tex->addChild(XUI::CreateImageView(s.width - 30, s.height - 13, ResPath::GetFMainui("cell_bg")), 1);
  // The fill starts at 0 and lies at order 2, over its frame at order 1 and at the same centre;
  // ChangeBatteryView moves only the fill.
  auto cell = XUI::CreateLoadingBar(s.width - 30, s.height - 13, ResPath::GetFMainui("cell_bar"), 0);
  cell->setAnchorPoint({0.5f, 0.5f});
  cell_bar = NodeRef(tex->addChild(std::move(cell), 2));

  // The clock's box starts at x 4 and is 60 wide, so its middle is 4 + 30 = 34, the centre of the
  // plate behind it. Change the two together.
  lbl_time = NodeRef(text->addChild(
      XUI::CreateText(4, s.height - 24, 60, 22, TextHAlign::Center, "", kClockSize, Rgb(COLOR3B.COLOR_FFE9B9))));
  label_map_name = NodeRef(text->addChild(
      XUI::CreateText(0, 36, s.width, 20, TextHAlign::Center, "", kLabelSize, Rgb(COLOR3B.COLOR_FFE9B9))));
  // Tile and area share one row, each 152 / 2 - 4 = 72 wide, the tile in the left half and the
  // area in the right.
  label_mainrole_pos = NodeRef(
      text->addChild(XUI::CreateText(4, 10, s.width / 2 - 4, 20, TextHAlign::Center, "", kLabelSize, Rgb(COLOR3B.GREEN))));
  label_mainrole_area = NodeRef(text->addChild(
      XUI::CreateText(s.width / 2, 10, s.width / 2 - 4, 20, TextHAlign::Center, "", kLabelSize, Rgb(COLOR3B.OLIVE))));

  // The clock: the device's local time, now and every minute counted from here.
  auto show_clock = [ref = lbl_time] {
    // The function captures the label's reference and not this, and leaves the last time standing
    // while there is no time service. Hour 9 and minute 5 show as "09:05".
    if (!TimeService::Instance) return;
    const TimeService::Calendar c = TimeService::Instance->DeviceCalendar();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", c.hour, c.minute);
    SetText(ref, buf);
  };
  // Called once directly so that the label is not blank until the quest's first run.
  show_clock();
  time_quest = ScopedQuest(GlobalTimerQuest::AddRunQuest(show_clock, kClockInterval));

  // The battery: now, then whenever the channel kit reports it.
  ChangeBatteryView(PlatformAdapter::GetBatteryPercent());
  // DeleteTopRight does not withdraw this callback, so a report can arrive after the part is gone.
  // alive_ goes with the part and the weak pointer then expires; the test has to stay ahead of
  // every use of this.
  std::weak_ptr<int> alive = alive_;
  agent_helper::SetBatteryChangeCallback([this, alive](const std::string& level) {
    if (alive.expired()) return;
    char* end = nullptr;
    const long v = std::strtol(level.c_str(), &end, 10);
    // strtol reads leading digits, so "85%" gives 85. Text without a leading number leaves end at
    // the start, which passes nullopt and empties the bar.
    ChangeBatteryView(end && end != level.c_str() ? std::optional<int>(static_cast<int>(v)) : std::nullopt);
  });

  // The idle panel, left of the corner, hidden until an idle map.
  const C4b label_c = COLOR4B.COLOR_FFE9B9, value_c = COLOR4B.COLOR_0CFF00;
  // 225 wide from x -230, the panel ends at -5, just left of the corner. It lies at order 3, and
  // its title, button and rows at 4 so that they stay visible on it.
  auto panel_bg = XUI::CreateImageViewScale9(-230, -70, 225, 160, ResPath::GetMainui("titlebgbb"));
  panel_bg->setAnchorPoint({0, 0});
  panel_bg->setTouchEnabled(true);  // taps on the panel stay on it
  multi_bg = NodeRef(tex->addChild(std::move(panel_bg), 3));
  multi_title = NodeRef(tex->addChild(XUI::CreateImageView(-117, 72, ResPath::GetMainui("multyguajipp1")), 4));
  auto change = XUI::CreateImageView(-40, -50, ResPath::GetMainui("switchbtnb"), true);
  XUI::AddClickEventListener(change.get(), [] {
    if (MultiGuaJiCtrl::Instance) MultiGuaJiCtrl::Instance->sendChangePointReq();
  });
  img_change = NodeRef(tex->addChild(std::move(change), 4));
  // Adds one line of the panel: a caption at x -222, 100 wide, and its value right behind it at
  // -122, starting as "0". Both go on the texture layout, not the text layout, so that their order
  // counts against the panel's background.
  auto row = [&](NodeRef& label, NodeRef& value, std::string_view key, float y) {
    auto l = XUI::CreateText(-222, y, 100, 22, TextHAlign::Left, CornerText("MultiGuaJi", key), kIdleTextSize);
    l->setTextColor(Rgba(label_c));
    label = NodeRef(tex->addChild(std::move(l), 4));
    auto v = XUI::CreateText(-122, y, 110, 22, TextHAlign::Left, "0", kIdleTextSize);
    v->setTextColor(Rgba(value_c));
    value = NodeRef(tex->addChild(std::move(v), 4));
  };
  row(MultiGuaJi_LeftTime, MultiGuaJi_LeftTime_num, "remainTimeText", 40);
  row(MultiGuaJi_cur_liveness, MultiGuaJi_cur_liveness_num, "curLivenessText", 12);
  row(MultiGuaJi_sum_exp, MultiGuaJi_sum_exp_num, "totalExpText", -16);
  // Hides the panel and sets icon_state_ to a defined value. The back button does not exist yet at
  // this point, so it is hidden separately when it is made.
  SetMultiGuajiIconState(MultiGuajiIconState::AllHide);

  auto vip = XUI::CreateImageView(-30, s.height / 2, ResPath::GetMainui("icon_267"), true);
  XUI::AddClickEventListener(vip.get(), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::Find("vip_privilege"));
  });
  vip->setVisible(false);
  inMulti_Member = NodeRef(tex->addChild(std::move(vip), 5));

  // The back button hangs on the root and not on the corner, because PlaceBackButton gives it
  // screen coordinates. Moving the corner for a notch therefore does not move the button; it has
  // to be placed again.
  if (Layout* root_tex = mt_layout_root->TextureLayout()) {
    auto back = XUI::CreateImageView(0, 0, ResPath::GetMainui("returnnn"), true);
    back->setAnchorPoint({0, 0});
    back->setVisible(false);
    XUI::AddClickEventListener(back.get(), [this] { OnClickBack(); });
    img_back = NodeRef(root_tex->addChild(std::move(back), kBackZ));
  }

  // The role's attributes: liveness and VIP grade.
  if (RoleData::Instance && !role_data_event) {
    // The guard above keeps a second set-up from registering twice. The function object and its
    // owner are both kept, as DeleteTopRight needs the same pair to withdraw it.
    role_data_event = std::make_shared<RoleData::AttrChangeFn>(
        [this](OBJ_ATTR key, int64_t value, int64_t old) { RoleDataChangeCallback(key, value, old); });
    role_data_owner_ = RoleData::Instance;
    role_data_owner_->NotifyAttrChange(role_data_event);
  }
  // The zeros are placeholders: the callback ignores the values and reads the attribute itself.
  // This and the next calls pull the present state, since the events that announced it may have
  // passed before the widgets existed.
  RoleDataChangeCallback(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY, 0, 0);
  OnSceneChangeComplete();
  isShowMultiGuajiIcon();
  SetVipMemberImgVisible();
}

Node* MainuiSmallParts::GetTopRightNode(const std::string& name) const {
  // Some keys are image names and differ from the field, such as "img_001" for img_top_right_bg.
  // The result is null for an unknown name and also for a known widget that has not been built.
  const std::pair<const char*, const NodeRef*> fields[] = {
      {"img_001", &img_top_right_bg},
      {"label_map_name", &label_map_name},
      {"label_mainrole_pos", &label_mainrole_pos},
      {"label_mainrole_area", &label_mainrole_area},
      {"lbl_time", &lbl_time},
      {"cell_bar", &cell_bar},
      {"titlebgbb", &multi_bg},
      {"multyguajipp1", &multi_title},
      {"img_change", &img_change},
      {"MultiGuaJi_LeftTime", &MultiGuaJi_LeftTime},
      {"MultiGuaJi_LeftTime_num", &MultiGuaJi_LeftTime_num},
      {"MultiGuaJi_cur_liveness", &MultiGuaJi_cur_liveness},
      {"MultiGuaJi_cur_liveness_num", &MultiGuaJi_cur_liveness_num},
      {"MultiGuaJi_sum_exp", &MultiGuaJi_sum_exp},
      {"MultiGuaJi_sum_exp_num", &MultiGuaJi_sum_exp_num},
      {"inMulti_Member", &inMulti_Member},
      {"img_back", &img_back},
  };
  for (const auto& [n, ref] : fields)
    if (name == n) return ref->get();
  return nullptr;
}

// ---- scene, position and area ----

void MainuiSmallParts::OnSceneChangeComplete() {
  // Without a scene the old name stays. This also replaces a name set through ChangeSceneName,
  // which holds only until the next completed scene change.
  if (Scene::Instance) SetText(label_map_name, Scene::Instance->GetSceneName());
}

void MainuiSmallParts::ChangeSceneName(const std::string& name) { SetText(label_map_name, name); }

void MainuiSmallParts::OnMainRolePosChange(int x, int y) {
  // Tile 12, 34 shows as "12,34". Only the label uses these arguments; the area evaluation
  // requested next reads the role's tile anew when it runs.
  SetText(label_mainrole_pos, std::to_string(x) + "," + std::to_string(y));
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "smallparts_area");
}

void MainuiSmallParts::FlushSceneAreaInfo() {
  const int scene_id = CurSceneId();
  const auto [x, y] = MainRoleTile();
  std::shared_ptr<const SceneAreaEntry> entry = SceneCtrlEntry::GetSceneAreaInfo(scene_id);
  // A scene without area data leaves the label, its colour and last_area_info as they were.
  if (!entry) return;
  // A reference into entry, not a copy: entry must stay in scope as long as area is used, and the
  // address comparison with default_area below depends on it.
  const SceneAreaInfo& area = entry->FindArea(x, y);
  if (auto* l = label_mainrole_area.as<Label>()) {
    l->setString(area.area_name);
    // An area with no colour, or with one HexColor rejects, keeps the colour the label had before.
    if (area.name_color)
      if (std::optional<Color4B> c = HexColor(*area.name_color)) l->setTextColor(*c);
  }
  // A notice needs a changed area name in the same scene and a move of less than 2 tiles on each
  // axis since the last evaluation. From (10, 10) a step to (11, 11) qualifies, but a jump to (12,
  // 10) changes the label silently, as do the very first evaluation and a scene change.
  if (last_area_info && last_area_info->area_name != area.area_name && last_area_info->scene_id == scene_id &&
      std::abs(x - last_area_info->x) < 2 && std::abs(y - last_area_info->y) < 2 && Language::Instance) {
    const char* color = area.is_danger ? "ff2828" : "1eff00";
    // The default area is the ground outside the listed ones, so reaching it is told as leaving
    // the old area, by the old name. Any other area is told as entered, by its own name. The
    // colour follows the new area's danger flag in both cases.
    const bool into_default = &area == &entry->default_area;
    const std::string notice = into_default ? Language::Instance->Format("Map", "LeaveArea", color, last_area_info->area_name)
                                            : Language::Instance->Format("Map", "EnterArea", color, area.area_name);
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(notice);
  }
  // Recorded on each evaluation, with or without a notice, so the distance above is measured from
  // the previous evaluation and not from the last change of area.
  last_area_info = LastAreaInfo{scene_id, x, y, area.area_name};
}

void MainuiSmallParts::OnSceneAreaAttrChange(const SceneAreaInfo* cur, const SceneAreaInfo* /*old*/) {
  // A null current area leaves the label as it is; the previous area is not used.
  auto* l = label_mainrole_area.as<Label>();
  if (!l || !cur) return;
  auto it = cur->attr_t.find(MapAreaAttribute::aaSaft);
  // A missing attribute counts the same as a zero one: the area is shown as dangerous.
  if (it != cur->attr_t.end() && it->second != 0) {
    l->setString(CornerText("Common", "SaftArea"));
    l->setTextColor(Rgba(COLOR3B.GREEN));
  } else {
    l->setString(CornerText("Common", "DangerArea"));
    l->setTextColor(Rgba(COLOR3B.RED));
  }
}

bool MainuiSmallParts::ChangeBatteryView(std::optional<int> battery_num) {
  if (auto* bar = cell_bar.as<LoadingBar>()) bar->setPercent(static_cast<float>(battery_num.value_or(0)));
  return true;
}

// ---- idle maps and boss scenes ----

bool MainuiSmallParts::IsShenShouScene() {
  return BossCtrl::Instance && BossCtrl::Instance->data->IsShenShouBossFuBen(CurSceneId());
}

// True in the three boss scene kinds and in scenes switched on in the config table; an id listed
// there with false does not count. It decides both whether the button shows outside idle maps and
// what a tap on it does.
bool MainuiSmallParts::IsBackBossScene() {
  const int id = CurSceneId();
  if (BossCtrl::Instance) {
    const BossData& b = *BossCtrl::Instance->data;
    if (b.IsWorldBossFuBen(id) || b.IsShenShouBossFuBen(id) || b.IsTreasureBossFuBen(id)) return true;
  }
  auto sp = Config.MainViewSpHandleSceneId.find(id);
  return sp != Config.MainViewSpHandleSceneId.end() && sp->second;
}

void MainuiSmallParts::OnClickBack() {
  // The scene is judged at the moment of the tap, not from icon_state_, which does not tell which
  // request fits.
  if (IsBackBossScene()) {
    BossCtrl::ReqWorldBossBack();
  } else if (MultiGuaJiCtrl::Instance) {
    MultiGuaJiCtrl::Instance->sendBack();
  }
}

void MainuiSmallParts::PlaceBackButton(MultiGuajiIconState state) {
  Node* back = img_back.get();
  if (!back) return;
  const Size screen = MainuiScreenSize();
  // Both notch offsets are read on each call, so calling this again is enough after the notch side
  // changes.
  const float left = GetAdaptNotchUIOff(Config.MainUIOffDir.Left);
  const float right = GetAdaptNotchUIOff(Config.MainUIOffDir.Right);
  if (state == MultiGuajiIconState::AllShow) {
    // On a 1280 x 720 screen without offsets the button lands at (830, 685) on idle maps, at (300,
    // 470) in ShenShou scenes and at (930, 670) in the other cases.
    back->setPosition(screen.width - kIdleBackRight - right, screen.height - kIdleBackTop);
  } else if (IsShenShouScene()) {
    back->setPosition(kShenShouBackLeft + left, screen.height - kShenShouBackTop);
  } else {
    back->setPosition(screen.width - kBossBackRight - right, screen.height - kBossBackTop);
  }
}

void MainuiSmallParts::isShowMultiGuajiIcon() {
  const int state = IdleState();
  // A negative state leaves everything as it is shown now.
  if (state < 0) return;
  // The idle map is tested before the boss scenes, so it wins if both apply.
  if (state > 0) {
    SetMultiGuajiIconState(MultiGuajiIconState::AllShow);
    PlaceBackButton(MultiGuajiIconState::AllShow);
    SetVipMemberImgVisible();
    return;
  }
  if (IsBackBossScene()) {
    // State and place are settled before the early return below, so the button is already right
    // when this runs during set-up.
    SetMultiGuajiIconState(MultiGuajiIconState::ExitShow);
    PlaceBackButton(MultiGuajiIconState::ExitShow);
    // During the part's own set-up the HUD does not hold it yet: the icon bar's answer (which
    // asks this decision again) waits for the next occasion.
    if (!view_ || view_->GetSmallparts() != this) return;
    if (MainUiIconbar* bar = view_->GetIconbar()) bar->OnPassiveChangeState(true);
    // The flag is sent as "is_show" with the keyed flush, so the HUD handles it when it flushes
    // and not within this call.
    const bool hide = FubenCtrl::Instance && FubenCtrl::Instance->data->IsInHideHeadIconScene();
    if (ViewManager::Instance)
      ViewManager::Instance->FlushView(ViewName::MainUi, 0, "passive_change_iconbar", ViewValue::Map({{"is_show", hide}}));
    if (MainUiIconbar* bar = view_->GetIconbar())
      if (MainUiIcon* daily = bar->GetDailyActivityIcon()) daily->SetVisible(false);
    return;
  }
  // Neither an idle map nor a boss scene: the back button and the panel go, and the VIP icon is
  // judged again, which hides it at state 0.
  SetMultiGuajiIconState(MultiGuajiIconState::AllHide);
  SetVipMemberImgVisible();
}

void MainuiSmallParts::SetMultiGuajiIconState(MultiGuajiIconState state) {
  // Recorded whether or not the widgets exist, for GetMultiGuajiIconState. ExitShow shows the back
  // button alone, AllShow adds the nine panel widgets, AllHide hides all ten. The VIP icon is not
  // among them and has its own rule.
  icon_state_ = state;
  const bool back = state != MultiGuajiIconState::AllHide;
  const bool panel = state == MultiGuajiIconState::AllShow;
  SetNodeVisible(img_back, back);
  for (const NodeRef* r : {&multi_bg, &multi_title, &img_change, &MultiGuaJi_LeftTime, &MultiGuaJi_LeftTime_num,
                           &MultiGuaJi_cur_liveness, &MultiGuaJi_cur_liveness_num, &MultiGuaJi_sum_exp,
                           &MultiGuaJi_sum_exp_num})
    SetNodeVisible(*r, panel);
}

void MainuiSmallParts::SetVipMemberImgVisible() {
  const int64_t grade = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0;
  // Shown only to a role of VIP grade 0, and only on an idle map. It depends on two sources, so it
  // is worked out again both when the grade changes and when the idle state is evaluated.
  SetNodeVisible(inMulti_Member, grade == 0 && IdleState() > 0);
}

// Switches the button without touching icon_state_; the next SetMultiGuajiIconState overrules it.
void MainuiSmallParts::VisibleBtnBack(bool visible) { SetNodeVisible(img_back, visible); }

void MainuiSmallParts::RoleDataChangeCallback(OBJ_ATTR key, int64_t /*value*/, int64_t /*old_value*/) {
  // The value is read from RoleData and not taken from the arguments, which lets the set-up call
  // this with zeros. Keys other than these two are ignored.
  if (key == OBJ_ATTR::ACTOR_TOTAL_ACTIVITY) {
    const int64_t v = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY) : 0;
    SetText(MultiGuaJi_cur_liveness_num, std::to_string(v));
  } else if (key == OBJ_ATTR::ACTOR_VIP_GRADE) {
    SetVipMemberImgVisible();
  }
}

// The text is shown as given, so its format is up to the caller; before the panel is built the
// call has no effect.
void MainuiSmallParts::SetMultiGuaJiLeftTime(const std::string& text) { SetText(MultiGuaJi_LeftTime_num, text); }

void MainuiSmallParts::SetMultiGuaJiSumExp(const std::string& text) { SetText(MultiGuaJi_sum_exp_num, text); }
