/*
 * Builds the HUD's lower-right layers and turns touches, game events and bag changes into updates
 * of the skill cells. Init creates the layers first, then the cells and buttons that hang under
 * them; event handlers bound in the constructor refill the cells from SettingData, XinfaData and
 * SkillData. A drag on a cell changes angle_, from which UpdatePos derives each wheel cell's place
 * and visibility, while a press without a drag goes through OnClickSkillCell to OnUseSkill or to
 * the bag. Cooldowns are pulled from SkillData each time, not counted here.
 */
#include "game/mainui/mainui_skill_bar.h"

#include <cmath>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_ctrl.h"
#include "game/xinfa/xinfa_data.h"
#include "platform/scene/input.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

MainRole* Role() { return SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr; }

void TopRightHint(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

// Gives an empty string while no Language instance exists, so callers need no check of their own.
std::string SkillBarTxt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}

// floor(100 v) / 100
float FloorHundredth(double v) { return static_cast<float>(std::floor(v * 100) / 100); }

}  // namespace

// Binds the events that keep the bar current. Each bound handler holds a weak_ptr to life_ and
// returns at once when it has expired, so a call that arrives after the bar is gone does not touch
// its members. Without a GlobalEventSystem nothing is registered, the bag callback included.
MainuiSkillBar::MainuiSkillBar(MainuiView* view) : view_(view) {
  if (!GlobalEventSystem::Instance) return;
  std::weak_ptr<char> alive = life_;
  // Wraps a member function as an event handler with the life_ check in front, passing on whatever
  // arguments the event carries.
  auto on = [this, alive](auto fn) {
    return [this, alive, fn](const auto&... a) {
      if (!alive.expired()) (this->*fn)(a...);
    };
  };
  events_.emplace_back(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this, alive] {
    if (alive.expired()) return;
    FlushRideState();
    FlushTransfromState();
    UpdateHeJiSkill();
  }));
  // A new skill list and an upgrade share one handler, since both can change which cells are still
  // valid.
  events_.emplace_back(GlobalEventSystem::Bind(OtherEventType::INIT_SKILL_LIST, on(&MainuiSkillBar::OnInitSkillList)));
  events_.emplace_back(GlobalEventSystem::Bind(OtherEventType::UPGRADE_SKILL, on(&MainuiSkillBar::OnInitSkillList)));
  events_.emplace_back(GlobalEventSystem::Bind(SettingEventType::SKILL_BAR_CHANGE, on(&MainuiSkillBar::OnSkillBarChange)));
  events_.emplace_back(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, on(&MainuiSkillBar::OnMainRoleUseSkill)));
  events_.emplace_back(
      GlobalEventSystem::Bind(OtherEventType::SKill_CD_TIME_CHANGE, on(&MainuiSkillBar::CanFlushSkillCd)));
  events_.emplace_back(
      GlobalEventSystem::Bind(OtherEventType::AREA_SKILL_ID_CHANGE, on(&MainuiSkillBar::OnAreaSkillIdChange)));
  // This event carries a plain int, so it needs its own lambda to cast to GuajiType before the
  // call.
  events_.emplace_back(GlobalEventSystem::Bind(OtherEventType::GUAJI_TYPE_CHANGE, [this, alive](int t) {
    if (!alive.expired()) OnGuajiTypeChange(static_cast<GuajiType>(t));
  }));
  events_.emplace_back(
      GlobalEventSystem::Bind(OtherEventType::GUAJI_EFFECT_CHANGE, on(&MainuiSkillBar::OnChangeAutoFightEffect)));
  if (ItemData::Instance) {
    // Kept as a member because the destructor must hand back this same shared_ptr to unregister.
    // Of the five arguments only the item id is used; a change without one is ignored.
    item_cb_ = std::make_shared<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                                   std::optional<int>)>>(
        [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          if (item_id) OnItemChange(*item_id);
        });
    ItemData::Instance->NotifyDataChangeCallBack(item_cb_);
  }
}

// Callbacks go first so that none runs on a half-dismantled bar. Cells and buttons are then
// released before the layers they hang under, and the layers are detached last.
MainuiSkillBar::~MainuiSkillBar() {
  if (item_cb_ && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(item_cb_);
  events_.clear();
  dig_check_ = {};
  if (Node* bar = dig_bar_.get()) bar->removeFromParent();
  for (auto& c : cell_list_) c.reset();
  for (auto& c : xf_cell_list_) c.reset();
  common_cell_.reset();
  hui_cheng_cell_.reset();
  hua_shen_cell_.reset();
  zhanling_cell_.reset();
  boss_bounty_icon_.reset();
  first_charge_icon_.reset();
  first_charge_bg_.reset();
  heji_layout_.reset();
  energy_ball_.reset();
  // This cooldown is registered under a fixed key, not owned through a member, so it has to be
  // stopped by that key.
  MainuiSkillCd::Stop(MainuiSkillCd::kHeJiKey);
  for (MainuiMultiLayout* m : {img_layout_.get(), zh_layout_.get(), mt_layout_skill_.get(), shelter_layout_.get()})
    if (m) m->removeFromParent();
}

// The order matters: the layers are parents of all that follows, UpdatePos needs the cells in
// place, and the state refreshes come after the buttons they act on. The final call moves the two
// skill layers from the raw screen edge to their notch-adjusted place.
void MainuiSkillBar::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  // Every layer is a point at the screen's lower right (size 0, anchored at that corner), so
  // every place inside is an offset from it.
  mt_layout_skill_ = MainuiMultiLayout::CreateMultiLayout(screen.width, kMainY, {1, 0}, {0, 0}, &root, kMainZ);
  shelter_layout_ = MainuiMultiLayout::CreateMultiLayout(screen.width, kSecondY, {1, 0}, {0, 0}, &root, kSecondZ);
  zh_layout_ = MainuiMultiLayout::CreateMultiLayout(screen.width - 325, 290, {1, 0}, {0, 0}, &root, kSecondZ);
  zh_layout_->setVisible(false);
  img_layout_ = MainuiMultiLayout::CreateMultiLayout(screen.width - 300, 260, {1, 0}, {0, 0}, &root, kSecondZ);

  common_cell_ = std::make_unique<MainuiSkillCommonItem>(mt_layout_skill_.get(), 0);
  if (TouchLayout* area = common_cell_->GetTouchArea()) {
    std::weak_ptr<char> alive = life_;
    area->SetTouchFn([this, alive](TouchLayout*, TouchEventType e, const Touch& t) {
      if (!alive.expired()) OnTouchCommonCell(e, t);
    });
  }

  if (Layout* tex = mt_layout_skill_->TextureLayout()) {
    auto wheel = Layout::create();
    wheel->setName("rotation_layout");
    // The wheel's centre, 70 left of and 70 above the layer's origin. UpdatePos and
    // OnTouchSkillCell use the same 70s as literals, so all three must change together.
    wheel->setPosition(-70, 70);
    rotation_layout_ = tex->addChild(std::move(wheel), 10);
  }
  // The cells' own layouts hang under the main layer, placed around the wheel's centre.
  std::weak_ptr<char> alive = life_;
  // The raw cell pointer may be captured because the bar owns the cells and the life_ check runs
  // before it is used.
  auto bind_cell = [this, alive](MainuiSkillItem* cell) {
    if (TouchLayout* area = cell->GetTouchArea())
      area->SetTouchFn([this, alive, cell](TouchLayout*, TouchEventType e, const Touch& t) {
        if (!alive.expired()) OnTouchSkillCell(cell, e, t);
      });
  };
  for (int i = 0; i < CELL_COUNT; ++i) {
    cell_list_[i] = std::make_unique<MainuiSkillItem>(mt_layout_skill_.get(), i + 1);
    // Resting angles run 85, 120, 155, 190 up to 330 degrees. With angle_ at 0 the first three lie
    // in the window UpdatePos shows, and the rest are hidden.
    cell_list_[i]->SetAngle(static_cast<float>(85 + ANGLE_INTERVAL * i));
    bind_cell(cell_list_[i].get());
  }
  // Offsets from the wheel's centre, so the first cell lands at (-170, 228) and the second at
  // (-227, 165). These cells do not turn with the wheel.
  const Vec2 xf_pos[2] = {{-100, 158}, {-157, 95}};
  for (int i = 0; i < 2; ++i) {
    // Indexes 10001 and 10002 keep these two apart from the wheel cells' 1 to 8.
    xf_cell_list_[i] = std::make_unique<MainuiSkillItem>(mt_layout_skill_.get(), kXfIndex1 + i, 1.1f, 0.91f);
    xf_cell_list_[i]->GetMtView()->setPosition(-70 + xf_pos[i].x, 70 + xf_pos[i].y);
    bind_cell(xf_cell_list_[i].get());
  }
  UpdatePos();

  CreateFightButtons();
  CreateHeJiBall();
  CreateFeatureButtons();
  CreateTreasurePanel();
  if (MainuiData::Instance) MainuiData::Instance->SetAutoFightType(GuajiType::HalfAuto);
  FlushRideState();
  FlushTransfromState();
  UpdateXinfaSkill();
  CreateEnergyBall();
  RefreshAdaptNotchPos(true);
}

// Only x changes, and only for these two layers; the treasure panel and the image layer stay where
// Init put them. GetClickOff is virtual, so a subclass can choose another waiting distance.
void MainuiSkillBar::RefreshAdaptNotchPos(bool is_normal_view) {
  const float w = MainuiScreenSize().width;
  const float x = is_normal_view ? w - GetAdaptNotchUIOff(Config.MainUIOffDir.Right) : w + GetClickOff();
  if (mt_layout_skill_) mt_layout_skill_->setPositionX(x);
  if (shelter_layout_) shelter_layout_->setPositionX(x);
}

MainuiMultiLayout* MainuiSkillBar::GetNeedAnimUiLayout() {
  if (mt_layout_skill_) mt_layout_skill_->stopAllActions();
  return mt_layout_skill_.get();
}

void MainuiSkillBar::SetVisible(bool visible) {
  if (mt_layout_skill_) mt_layout_skill_->setVisible(visible);
}

void MainuiSkillBar::SetSkillOtherBar(bool visible) {
  if (shelter_layout_) shelter_layout_->setVisible(visible);
}

MainuiSkillItem* MainuiSkillBar::GetCell(int i) const {
  return i >= 1 && i <= CELL_COUNT ? cell_list_[i - 1].get() : nullptr;
}
MainuiSkillItem* MainuiSkillBar::GetXfCell(int i) const { return i >= 1 && i <= 2 ? xf_cell_list_[i - 1].get() : nullptr; }

std::pair<Node*, bool> MainuiSkillBar::OnGetUiNode(const std::string& node_name) {
  Node* n = nullptr;
  if (node_name == "AutoFightBtn") n = auto_fight_btn_.get();
  else if (node_name == "SkillIcon" && common_cell_) n = common_cell_->GetMtView()->TextureLayout();
  else if (node_name == "TreasureHuntingGoTo") n = zh_tz_btn_.get();
  else if (node_name == "HuaSheAnnex") n = annex_icon_.get();
  // The flag is false both for an unknown name and for a known one whose node does not exist at
  // the moment.
  return {n, n != nullptr};
}

// ---- wheel layout and touch ----

// Touch points in the main layer's space, where the cells' offsets are measured (the HUD root
// may be scaled to the screen).
Vec2 MainuiSkillBar::LocalPoint(const Touch& touch) const {
  return mt_layout_skill_ ? mt_layout_skill_->convertToNodeSpace(touch.location) : touch.location;
}

// Places each cell on the circle at angle_ plus its own angle and shows it only within (80, 165]
// degrees. With angle_ at 0 the second cell is at 120 degrees: offset (-60, 103.92), position
// (-130, 173.92). At angle_ -35 the first cell falls to 50 and hides, while the fourth moves to
// 155 and appears.
void MainuiSkillBar::UpdatePos() {
  for (auto& cell : cell_list_) {
    if (!cell) continue;
    double theta = std::fmod(angle_ + cell->GetAngle(), 360.0);
    // fmod keeps the sign of its input, so a negative sum such as -90 must be lifted to 270 before
    // the window test.
    if (theta < 0) theta += 360;
    const double rad = theta * kPi / 180;
    MainuiMultiLayout* v = cell->GetMtView();
    v->setPosition(-70 + FloorHundredth(kRadius * std::cos(rad)), 70 + FloorHundredth(kRadius * std::sin(rad)));
    v->setVisible(theta > 80 && theta <= 165);
  }
}

// Handles one press from begin to release, for wheel and inner-art cells alike, so a drag that
// starts on an inner-art cell turns the wheel too. The start values are saved once, and each move
// is computed from them, so rounding does not build up over a drag.
void MainuiSkillBar::OnTouchSkillCell(MainuiSkillItem* cell, TouchEventType event_type, const Touch& touch) {
  if (event_type == TouchEventType::BEGAN) {
    if (touch_id_) return;
    touch_id_ = touch.id;
    touch_began_point_ = LocalPoint(touch);
    const Vec2 p = cell->GetMtView()->getPosition();
    began_x_ = p.x + 70;  // relative to the wheel's centre
    began_y_ = p.y - 70;
    began_angle_ = angle_;
    is_touch_moved_ = false;
    cell->GetMtView()->setScale(1.1f);
    return;
  }
  // Events of a second finger, or of a touch that was never accepted, end here.
  if (!touch_id_ || *touch_id_ != touch.id) return;
  if (event_type == TouchEventType::MOVED) {
    const Vec2 d = LocalPoint(touch) - touch_began_point_;
    // The turn is the change in direction from the wheel's centre, applied to the pressed cell's
    // starting place. atan2 jumps at 180 degrees: going from 155 to 190 reads as -325, not 35.
    // With a start of -70 that gives -395, which the loops below bring back to -35.
    const double swept = (std::atan2(began_y_ + d.y, began_x_ + d.x) - std::atan2(began_y_, began_x_)) * 180 / kPi;
    double a = began_angle_ + swept;
    // Into (-280, 80], then held within the wheel's ends.
    const double lo = -CELL_COUNT * ANGLE_INTERVAL, hi = 360 - CELL_COUNT * ANGLE_INTERVAL;
    while (a > hi) a -= 360;
    while (a <= lo) a += 360;
    // At 0 the first three cells show, at -175 the last three, so the wheel cannot be turned to an
    // empty stretch.
    a = std::clamp(a, static_cast<double>(min_angle), static_cast<double>(max_angle));
    angle_ = static_cast<float>(a);
    // Once set, the flag lasts until the next press, so returning to the start does not make the
    // drag a tap again. It compares the clamped angle, so pushing against an end of the wheel does
    // not count as movement.
    if (!is_touch_moved_ && std::fabs(angle_ - began_angle_) >= kTapDegrees) {
      is_touch_moved_ = true;
      cell->GetMtView()->setScale(cell->GetRestScale());
    }
    UpdatePos();
    return;
  }
  // Whatever is neither BEGAN nor MOVED frees the tracked touch, but only ENDED can be a tap; a
  // cancelled touch just restores the scale and settles the wheel.
  const bool tap = event_type == TouchEventType::ENDED && !is_touch_moved_;
  touch_id_.reset();
  cell->GetMtView()->setScale(cell->GetRestScale());
  Snap();
  if (tap) OnClickSkillCell(cell);
}

// Settles angle_ on the nearest multiple of 35. For -50 the remainder is -15, lifted to 20; that
// is above 17.5, so the wheel goes up to -35. For -60 it is 10, so it goes down to -70. An exact
// half goes down.
void MainuiSkillBar::Snap() {
  double m = std::fmod(static_cast<double>(angle_), static_cast<double>(ANGLE_INTERVAL));
  if (m < 0) m += ANGLE_INTERVAL;
  if (m > ANGLE_INTERVAL / 2.0) angle_ = static_cast<float>(angle_ + (ANGLE_INTERVAL - m));
  else angle_ = static_cast<float>(angle_ - m);
  UpdatePos();
}

// ---- filling ----

void MainuiSkillBar::OnSkillBarChange() {
  for (int k = 1; k <= CELL_COUNT; ++k) {
    std::optional<ShortCutRecord> r;
    if (SettingData::Instance) r = SettingData::Instance->GetOneShowSkill(HOT_KEY::SkillBar(k));
    // An unset slot passes an empty record, which clears whatever the cell held before.
    cell_list_[k - 1]->SetData(r);
  }
  FlushSkillCd();
}

// Drops skills that SkillData does not count as the profession's own and sets the others again.
// Item cells are left alone; without SkillData every skill cell is emptied.
void MainuiSkillBar::OnInitSkillList() {
  SkillData* skills = SkillData::Instance;
  for (auto& cell : cell_list_) {
    const auto& d = cell->GetData();
    if (!d || d->type != SKILL_BAR_TYPE::SKILL) continue;
    if (skills && skills->GetIsProfSkill(d->id)) cell->SetData(d);
    else cell->SetData(std::nullopt);
  }
  FlushSkillCd();
  UpdateHeJiSkill();
}

// Fills the two inner-art cells in worn order; records past the second are not shown.
void MainuiSkillBar::UpdateXinfaSkill() {
  std::vector<ShortCutRecord> worn;
  if (XinfaData::Instance) worn = XinfaData::Instance->GetWearSkill();
  const bool gate = ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::Xinfa).allowed;
  for (int i = 0; i < 2; ++i) {
    MainuiSkillItem* cell = xf_cell_list_[i].get();
    if (!cell) continue;
    if (i < static_cast<int>(worn.size())) {
      cell->SetData(worn[i]);
    } else {
      cell->SetData(std::nullopt);
      // SetXinfaSkillCD skips cells without a record, so the old cooldown has to be cleared here.
      cell->SetCDTime(0);
    }
    // The cell keeps its record while the feature is locked; only its texture layer is hidden.
    if (Layout* tex = cell->GetMtView()->TextureLayout()) tex->setVisible(cell->GetData().has_value() && gate);
  }
}

// ---- taps ----

void MainuiSkillBar::ClickSkillById(int skill_id) {
  for (auto& cell : cell_list_) {
    const auto& d = cell->GetData();
    if (d && d->type == SKILL_BAR_TYPE::SKILL && d->id == skill_id) {
      OnClickSkillCell(cell.get());
      return;
    }
  }
}

void MainuiSkillBar::OnClickSkillCell(MainuiSkillItem* cell) {
  cell->OnClick();
  // A copy, so the record stays valid even if using the skill changes the cell.
  const auto d = cell->GetData();
  if (!d) return;
  if (d->type == SKILL_BAR_TYPE::SKILL) {
    const int r = OnUseSkill(d->id);
    // Covers refused, failed and deferred casts. Zero means no area skill is chosen, the value on
    // which OnAreaSkillIdChange removes grey and effect.
    if (r < 0) {
      if (MainuiData::Instance) MainuiData::Instance->SetAreaSkillId(0);
    } else if (r == 1) {
      cell->SetCdBarVis(false);
    } else if (r == 2) {
      cell->SetCdBarVis(true);
    }
  } else if (d->type == SKILL_BAR_TYPE::ITEM) {
    if (!ItemData::Instance) return;
    // The cell stores an item id, while the request needs the series of an actual bag entry; with
    // none in the bag nothing is sent.
    if (const ItemRecord* item = ItemData::Instance->GetItem(d->id))
      if (BagCtrl::Instance) BagCtrl::Instance->SendUseItem(item->series);
  }
}

int MainuiSkillBar::OnUseSkill(int skill_id) {
  MainRole* role = Role();
  if (role && role->IsCanNotUseSkill()) {
    TopRightHint(SkillBarTxt("Role", "CanNotUseSkill"));
    return -1;
  }
  SkillData* skills = SkillData::Instance;
  if (!skills) return -1;
  // Forgets a skill still waiting from an earlier press, so that only the latest one can be
  // pending.
  skills->SetCurUseSkillId(-1);
  const SkillCfg* cfg = SkillData::GetSkillCfg(skill_id);
  if (!cfg) return -1;
  // Skills with this flag are switched on or off for auto-cast here and are not cast by the tap.
  if (cfg->hasGuaJiLock) return ChangeSkillGuaJiState(skill_id, cfg->name);
  // While the role moves, the skill is only noted as the current one and -1 is returned. Area
  // skills skip this and go straight to RealUseSkill.
  if (role && (role->IsMoveIng() || role->InRun()) && cfg->skillSpellType != SKILL_SPELL_TYPE::AREA) {
    skills->SetCurUseSkillId(skill_id);
    return -1;
  }
  return skills->RealUseSkill(skill_id) ? 0 : -1;
}

// Flips a skill's auto-cast flag. A list holds the skill id at [0] and the flag at [1], so one
// with only the id grows to {id, 0}, becomes {id, 1}, and the result is 1; the next tap gives 2.
// The caller must have checked SkillData::Instance.
int MainuiSkillBar::ChangeSkillGuaJiState(int skill_id, const std::string& name) {
  SkillData& skills = *SkillData::Instance;
  SkillGuaJiLists& lists = skills.GetSkillGuaJiData();
  std::vector<int32_t>* entry = nullptr;
  if (!lists.ONE_TARGET.empty() && lists.ONE_TARGET[0] == skill_id) entry = &lists.ONE_TARGET;
  else if (!lists.MANY_TARGET.empty() && lists.MANY_TARGET[0] == skill_id) entry = &lists.MANY_TARGET;
  if (!entry) {
    Log("id:", skill_id, " skill hasGuaJiLock  ERROR!!!!");
    return -1;
  }
  if (entry->size() < 2) entry->resize(2);
  const bool was_on = (*entry)[1] == 1;
  (*entry)[1] = was_on ? 0 : 1;
  if (Language::Instance)
    TopRightHint(Language::Instance->Format("Mainui", was_on ? "SkillCloseTips" : "SkillOpenTips", name));
  const int index = skills.GetSkillClientIndex(skill_id);
  // Only a skill with a positive client index is written to the settings; otherwise the switch
  // changes just the list in SkillData.
  if (index > 0 && SettingCtrl::Instance) SettingCtrl::Instance->ChangeAutoSkillSetting({{index, !was_on}});
  return was_on ? 2 : 1;
}

// With a skill chosen, its cell gets the effect and the other skill cells turn grey; with 0 both
// marks go from all of them. Item and empty cells are not touched.
void MainuiSkillBar::OnAreaSkillIdChange(int skill_id) {
  for (auto& cell : cell_list_) {
    const auto& d = cell->GetData();
    if (!d || d->type != SKILL_BAR_TYPE::SKILL) continue;
    const bool mine = skill_id != 0 && d->id == skill_id;
    cell->SetGrey(skill_id != 0 && !mine);
    cell->SetShowEffect(mine);
  }
}

void MainuiSkillBar::HandleSkillSilence(bool is_silence) {
  for (auto& cell : cell_list_) cell->RefreshSilenceIcon(is_silence);
  for (auto& cell : xf_cell_list_) cell->RefreshSilenceIcon(is_silence);
  if (Node* s = heji_silence_.get()) s->setVisible(is_silence);
}

// ---- cooldowns ----

void MainuiSkillBar::FlushSkillCd() {
  SkillData* skills = SkillData::Instance;
  if (!skills) return;
  if (common_cell_) common_cell_->SetCDTime(skills->GetGlobalCD());
  for (auto& cell : cell_list_) {
    const auto& d = cell->GetData();
    // Item cells and skills not of the profession keep whatever cooldown they show.
    if (d && d->type == SKILL_BAR_TYPE::SKILL && skills->GetIsProfSkill(d->id)) cell->SetCDTime(skills->GetSkillCD(d->id));
  }
}

// Unlike FlushSkillCd, this goes through CanSetCDTime for the wheel cells and also refreshes the
// inner-art cells and the joint skill.
void MainuiSkillBar::CanFlushSkillCd() {
  SkillData* skills = SkillData::Instance;
  if (!skills) return;
  if (common_cell_) common_cell_->SetCDTime(skills->GetGlobalCD());
  for (auto& cell : cell_list_) {
    const auto& d = cell->GetData();
    if (d && d->type == SKILL_BAR_TYPE::SKILL && skills->GetIsProfSkill(d->id))
      cell->CanSetCDTime(skills->GetSkillCD(d->id));
  }
  SetXinfaSkillCD();
  UpdateHeJiSkill();
}

void MainuiSkillBar::SetXinfaSkillCD() {
  SkillData* skills = SkillData::Instance;
  if (!skills) return;
  for (auto& cell : xf_cell_list_) {
    const auto& d = cell->GetData();
    if (d && d->type == SKILL_BAR_TYPE::SKILL) cell->SetCDTime(skills->GetSkillCD(d->id));
  }
}

void MainuiSkillBar::OnMainRoleUseSkill(int skill_id) {
  // SkillData hears of the use first, because the cooldowns shown next are read back from it.
  if (SkillData::Instance) SkillData::Instance->OnUseSkill(skill_id);
  FlushSkillCd();
  FlushSkillImgType(skill_id);
}

void MainuiSkillBar::OnItemChange(int item_id) {
  for (auto& cell : cell_list_) cell->FlushByItemId(item_id);
}
