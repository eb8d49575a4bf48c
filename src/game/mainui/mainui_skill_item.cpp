/*
 * Draws and runs the cells of the skill bar: picture, item count, cooldown sweep and taps. SetData
 * picks what a wheel cell shows, and the cooldown setters pass a duration to MainuiSkillCd, which
 * runs it in CountDownManager under the cell's key. Ticks then shrink the sweep and the end
 * callback hides it. A change of the auto-cast setting may turn that same sweep into a fixed
 * cover, which ticks must leave alone. Callbacks of the first two cell types hold a bare `this`,
 * so their destructors stop the countdown; HuiChengSkillItem checks a life token instead.
 */
#include "game/mainui/mainui_skill_item.h"

#include <cmath>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fight/fight_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/stand_in.h"
#include "runtime/count_down.h"
#include "runtime/event_types.h"
#include "runtime/models/skill_data.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace MainuiSkillCd {

// The caller gives a duration; the end is worked out here on the countdown's own clock, so no
// caller has to mix that clock with Status::NowTime. Without a manager nothing starts and neither
// callback runs.
void Start(const std::string& key, double seconds, std::function<void(double, double)> tick,
           std::function<void()> done) {
  if (!CountDownManager::Instance) return;
  CountDownManager::Instance->AddCountDown(key, std::move(tick), std::move(done), CountDownManager::ClockNow() + seconds,
                                           seconds, kTick);
}

void Stop(const std::string& key) {
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(key);
}

void Reserve(const std::string& key) {
  if (CountDownManager::Instance) CountDownManager::Instance->Reserve(key);
}

}  // namespace MainuiSkillCd

namespace {

constexpr double kHudEffectFrame = 0.17;  // seconds per frame of a HUD effect

// What a skill cell's pictures stand in at when they have no art: the frame fills the cell, the
// icon sits inside the frame.
constexpr Size kCellFrame{54, 54};
constexpr Size kCellIcon{46, 46};
// The common attack's face, centred in its 170-pixel corner.
constexpr Size kAttackFace{120, 120};

// `stand_in` is the size the picture fills, for a picture without art (none: a marker).
Node* AddSkillItemImage(Layout* layer, std::string_view path, float x, float y, int z, float scale = 1, Size stand_in = {}) {
  if (!layer) return nullptr;
  if (stand_in.width > 0) DeclareStandInSize(path, stand_in);
  auto img = ImageView::create(path);
  img->setPosition(x, y);
  img->setAnchorPoint({0.5f, 0.5f});
  img->setScale(scale);
  return layer->addChild(std::move(img), z);
}

// A cell's icon changes with what the cell holds; each picture stands in at the icon's size.
void LoadIcon(ImageView* icon, const std::string& path) {
  DeclareStandInSize(path, kCellIcon);
  icon->loadTexture(path);
}

ProgressTimer* AddSweep(Layout* layer, std::string_view path, float x, float y, int z, float scale) {
  if (!layer) return nullptr;
  auto t = ProgressTimer::create(path);
  t->setType(ProgressTimer::Type::Radial);
  t->setReverseDirection(true);
  t->setPosition(x, y);
  t->setScale(scale);
  t->setPercentage(0);
  t->setVisible(false);
  return layer->addChild(std::move(t), z);
}

std::unique_ptr<MainuiMultiLayout> CellLayout(const MainuiMultiLayout* parent, float size, Vec2 anchor) {
  return MainuiMultiLayout::CreateMultiLayout(0, 0, anchor, {size, size}, parent);
}

// Share of the cooldown still to run, for a sweep that shrinks: 2 s gone of 8 gives 75, the full 8
// give 0. A total of zero gives 0 rather than a division by zero.
float Percent(double elapsed, double total) {
  return total > 0 ? static_cast<float>((1 - elapsed / total) * 100) : 0;
}

}  // namespace

// ---- MainuiSkillItem ----

MainuiSkillItem::MainuiSkillItem(const MainuiMultiLayout* parent, int index, float cd_scale, float scale)
    : mt_view_(CellLayout(parent, kSize, {0.5f, 0.5f})),
      index_(index),
      cd_key_(MainuiSkillCd::CellKey(index)),
      cd_scale_(cd_scale),
      scale_(scale) {
  mt_view_->setScale(scale_);
  Layout* tex = mt_view_->TextureLayout();
  icon_ = AddSkillItemImage(tex, ResPath::GetMainui("img_double_clik"), 29, 27, 30, 1, kCellIcon);
  frame_ = AddSkillItemImage(tex, ResPath::GetMainui("img_0022"), 29, 27, 20, 1, kCellFrame);
  silence_ = AddSkillItemImage(tex, ResPath::GetMainui("img_silence"), 29, 27, 30, 1, kCellIcon);
  if (Node* s = silence_.get()) s->setVisible(false);
  if (Layout* text = mt_view_->TextLayout()) {
    auto label = Label::create("", 20);
    label->setPosition(27, 12);
    label->setContentSize({60, 20});
    label->setVisible(false);
    count_ = text->addChild(std::move(label));
  }
  sweep_ = AddSweep(mt_view_->EffectLayout(), ResPath::GetMainui("img_0021"), 29, 27, 40, cd_scale_);
  if (tex) {
    auto area = TouchLayout::create({kSize, kSize});
    area->setName("skill_touch");
    touch_ = tex->addChild(std::move(area), 100);
  }
  if (GlobalEventSystem::Instance) {
    // The handler holds the cell and a weak token that expires with it, so an event delivered
    // after the cell is gone returns before touching a member.
    std::weak_ptr<char> alive = life_;
    auto_binding_ = GlobalEventSystem::Bind(SettingEventType::AUTO_SKILL_CHANGE, [this, alive](int key, bool value) {
      if (!alive.expired()) SkillAutoChangeCallBack(key, value);
    });
  }
  MainuiSkillCd::Reserve(cd_key_);
}

// First ends what could still call into the cell, the event binding and the countdown whose
// callbacks hold `this`, and takes the layout off its parent last.
MainuiSkillItem::~MainuiSkillItem() {
  GlobalEventSystem::UnBind(auto_binding_);
  MainuiSkillCd::Stop(cd_key_);
  if (mt_view_) mt_view_->removeFromParent();
}

ProgressTimer* MainuiSkillItem::GetSweep() const { return sweep_.as<ProgressTimer>(); }
Label* MainuiSkillItem::GetCountText() const { return count_.as<Label>(); }

void MainuiSkillItem::SetData(std::optional<ShortCutRecord> record) {
  // Stored first, since FlushByItemId below compares its argument with data_.
  data_ = record;
  if (Node* c = count_.get()) c->setVisible(false);
  auto* icon = icon_.as<ImageView>();
  if (!data_) {
    // Zero passes the filter in SetCDTime, which holds back positive times alone, so the old
    // content's end time is dropped and a later cooldown is judged afresh.
    SetCDTime(0);
    if (icon) {
      icon->setScale(1);
      LoadIcon(icon, ResPath::GetMainui(IsInnerArt() ? "img_special_skill" : "img_double_clik"));
    }
    SetGrey(false);
    return;
  }
  if (data_->type == SKILL_BAR_TYPE::SKILL) {
    if (icon) {
      icon->setScale(1);
      const int icon_id = SkillData::Instance ? SkillData::Instance->GetSkillIconId(data_->id) : 0;
      LoadIcon(icon, ResPath::GetSkillIcon("skill_00" + std::to_string(icon_id)));
    }
  } else if (data_->type == SKILL_BAR_TYPE::ITEM) {
    FlushByItemId(data_->id);
  }
}

void MainuiSkillItem::FlushByItemId(int item_id) {
  // Ignores an item the cell does not hold, so a caller can report one changed item to a whole row
  // of cells.
  if (!data_ || data_->type != SKILL_BAR_TYPE::ITEM || data_->id != item_id || !ItemData::Instance) return;
  const ItemConfigRecord* cfg = ItemData::Instance->GetItemConfig(item_id);
  if (!cfg) return;
  double count = 0;
  // Transfer stones are measured by total durability in thousandths, the rest by number of pieces:
  // a durability of 2500 gives 2.5.
  if (ItemData::GetIsTransferStone(item_id))
    count = static_cast<double>(ItemData::Instance->GetItemDurabilityInBagById(item_id)) / 1000;
  else
    count = static_cast<double>(ItemData::Instance->GetItemNumInBagById(item_id));
  if (auto* c = count_.as<Label>()) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", count);
    c->setString(buf);
    c->setVisible(true);
  }
  if (auto* icon = icon_.as<ImageView>()) LoadIcon(icon, ResPath::GetItem(cfg->icon));
  SetGrey(count <= 0);
}

void MainuiSkillItem::OnClick() {
  if (data_) {
    last_click_time_ = 0;
    return;
  }
  const double now = Status::NowTime;
  // With kDoubleTap at 0.5, taps at 10.0 and 10.3 make a pair. Taps at 10.0 and 10.6 do not, and
  // the second becomes the new first tap.
  if (now - last_click_time_ > kDoubleTap) {
    last_click_time_ = now;
    return;
  }
  last_click_time_ = 0;
  CrossKingBattleCtrl* king = CrossKingBattleCtrl::Instance;
  // Checked ahead of the inner-art test, so in these scenes an empty inner-art cell gives the
  // message too; elsewhere its double tap does nothing.
  if (king && (king->IsInKingBattleScene() || king->IsIn3v3Scene())) {
    if (SysMsgService::Instance && Language::Instance)
      SysMsgService::Instance->ErrorRemind(Language::Instance->Text("CrossKingBattle", "NotOpenRoleNewViewTip"));
    return;
  }
  if (IsInnerArt()) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Role, TabIndex::Find("role_skill_select"));
}

void MainuiSkillItem::SetGrey(bool value) {
  grey_ = value;
  if (Node* i = icon_.get()) i->setGray(value);
}

void MainuiSkillItem::SetShowEffect(bool value) {
  if (!value) {
    if (Node* e = effect_.get()) e->setVisible(false);
    return;
  }
  if (!effect_) {
    Layout* eff = mt_view_->EffectLayout();
    if (!eff) return;
    const AnimRes res = ResPath::GetEffectUiAnimPath(25);
    auto sprite = AnimateSprite::create();
    sprite->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kHudEffectFrame);
    sprite->setPosition(27, 31);
    sprite->setScale(1.6f);
    effect_ = eff->addChild(std::move(sprite));
  }
  if (Node* e = effect_.get()) e->setVisible(true);
}

// Common end of both cooldown setters. Records the end time even under the auto-cast cover, but
// then leaves the sweep and the countdown as they are.
void MainuiSkillItem::ApplyCd(double end_time) {
  cd_end_time_ = end_time;
  if (!m_bGuajiState) return;
  ProgressTimer* sweep = GetSweep();
  // end_time is on the Status::NowTime clock and Start wants a duration: an end of 105 at time 102
  // gives 3 seconds. An end already past hides the sweep.
  const double left = end_time - Status::NowTime;
  const std::string& key = cd_key_;
  if (end_time > 0 && left > 0) {
    if (sweep) {
      sweep->setVisible(true);
      sweep->setPercentage(100);
    }
    // The callbacks hold the cell alone, which fits their own storage (a cooldown restarts at
    // every attack); the cell's destructor ends the countdown under its key.
    MainuiSkillCd::Start(
        key, left,
        [this](double elapsed, double total) {
          // A cover put up during a cooldown uses this sweep at 100, so a tick that wrote to it
          // would make the cover shrink.
          if (!m_bGuajiState) return;
          if (ProgressTimer* s = GetSweep()) s->setPercentage(Percent(elapsed, total));
        },
        [this] {
          if (!m_bGuajiState) return;
          if (ProgressTimer* s = GetSweep()) {
            s->setVisible(false);
            s->setPercentage(0);
          }
          cd_end_time_ = 0;
        });
  } else {
    if (sweep) sweep->setVisible(false);
    MainuiSkillCd::Stop(key);
  }
}

void MainuiSkillItem::SetCDTime(double end_time) {
  // Keeps the later end: with 110 stored, 108 and 110 are ignored and 112 restarts the sweep. Zero
  // gets through and clears.
  if (end_time > 0 && end_time <= cd_end_time_) return;
  ApplyCd(end_time);
}

void MainuiSkillItem::CanSetCDTime(double end_time) {
  // Unlike SetCDTime this also accepts an earlier end, so 108 replaces 110; a repeat of the same
  // time is dropped without restarting the countdown.
  if (end_time > 0 && end_time == cd_end_time_) return;
  ApplyCd(end_time);
}

// Puts up or lifts the auto-cast cover. m_bGuajiState is the inverse of the flag, and while it is
// false ApplyCd and both countdown callbacks return early, which keeps the sweep still at 100.
void MainuiSkillItem::SetCdBarVis(bool flag) {
  if (ProgressTimer* s = GetSweep()) {
    s->setVisible(flag);
    if (flag) s->setPercentage(100);
  }
  m_bGuajiState = !flag;
}

void MainuiSkillItem::RefreshSilenceIcon(bool visible) {
  if (Node* s = silence_.get()) s->setVisible(visible);
}

void MainuiSkillItem::SkillAutoChangeCallBack(int key, bool value) {
  if (!data_ || !SkillData::Instance) return;
  SkillData& skills = *SkillData::Instance;
  const int id = data_->id;
  // In both lists the first element is the chosen skill's id and the second its auto-cast flag.
  // ONE_TARGET is tried first, so it wins if the same id heads both.
  SkillGuaJiLists& lists = skills.GetSkillGuaJiData();
  std::vector<int32_t>* entry = nullptr;
  if (!lists.ONE_TARGET.empty() && lists.ONE_TARGET[0] == id) entry = &lists.ONE_TARGET;
  else if (!lists.MANY_TARGET.empty() && lists.MANY_TARGET[0] == id) entry = &lists.MANY_TARGET;
  if (!entry) return;
  const SkillCfg* cfg = SkillData::GetSkillCfg(id);
  if (!cfg || !cfg->hasGuaJiLock || key != skills.GetSkillClientIndex(id)) return;
  // The list may hold the id alone; growing it to two gives the flag a place before it is written.
  if (entry->size() < 2) entry->resize(2);
  (*entry)[1] = value ? 1 : 0;
  SetCdBarVis(!value);
}

// ---- MainuiSkillCommonItem ----

MainuiSkillCommonItem::MainuiSkillCommonItem(const MainuiMultiLayout* parent, int zorder)
    : mt_view_(MainuiMultiLayout::CreateMultiLayout(0, 0, {1, 0}, {kSize, kSize}, parent, zorder)) {
  Layout* tex = mt_view_->TextureLayout();
  sweep_ = AddSweep(mt_view_->EffectLayout(), ResPath::GetMainui("skill_mask"), kCentre.x, kCentre.y, 0, 1.5f);
  AddSkillItemImage(tex, ResPath::GetMainui("img_003"), kCentre.x, kCentre.y, 0, 1, kAttackFace);
  // Anchored at its lower right corner and placed at x = kSize, so it covers the square from 0 to
  // 170; z -1 keeps it behind the face.
  if (Node* bg = AddSkillItemImage(tex, ResPath::GetMainui("img_002"), kSize, 0, -1, 1, Size(kSize, kSize)))
    bg->setAnchorPoint({1, 0});
  if (Node* btn = AddSkillItemImage(tex, ResPath::GetMainui("img_0019"), kSize, 0, 0)) btn->setAnchorPoint({1, 0});
  if (Layout* eff = mt_view_->EffectLayout()) {
    streak_ = AddSkillItemImage(eff, ResPath::GetMainui("common_up_effect"), 95, 90, 1);
    glow_ = AddSkillItemImage(eff, ResPath::GetMainui("common_inside_effect"), kCentre.x, kCentre.y, 1);
    if (Node* s = streak_.get()) s->setVisible(false);
    if (Node* g = glow_.get()) g->setVisible(false);
  }
  if (tex) {
    auto area = TouchLayout::create({kSize, kSize});
    area->setName("common_touch");
    touch_ = tex->addChild(std::move(area), 100);
  }
  MainuiSkillCd::Reserve(cd_key_);
}

MainuiSkillCommonItem::~MainuiSkillCommonItem() {
  MainuiSkillCd::Stop(cd_key_);
  if (mt_view_) mt_view_->removeFromParent();
}

ProgressTimer* MainuiSkillCommonItem::GetSweep() const { return sweep_.as<ProgressTimer>(); }

void MainuiSkillCommonItem::SetCDTime(double end_time) {
  ProgressTimer* sweep = GetSweep();
  // Hidden at each call and not shown again here; the ticks still write its percentage.
  if (sweep) sweep->setVisible(false);
  const std::string& key = cd_key_;
  const double left = end_time - Status::NowTime;
  if (left <= 0) {
    MainuiSkillCd::Stop(key);
    return;
  }
  // As for the skill cells: the callbacks hold the cell alone, the destructor ends the countdown.
  MainuiSkillCd::Start(
      key, left,
      [this](double elapsed, double total) {
        if (ProgressTimer* s = GetSweep()) s->setPercentage(Percent(elapsed, total));
      },
      [this] {
        if (ProgressTimer* s = GetSweep()) {
          s->setVisible(false);
          s->setPercentage(0);
        }
      });
}

bool MainuiSkillCommonItem::IsInCD() const {
  const ProgressTimer* sweep = GetSweep();
  // Nothing in this class shows the sweep, so unless it is shown through GetSweep the answer rests
  // on the attack clock.
  return (sweep && sweep->isVisible()) || Status::NowTime < FightCtrl::NextAttackTime();
}

void MainuiSkillCommonItem::PlayInsideEffect() {
  if (Node* g = glow_.get()) g->setVisible(true);
}
void MainuiSkillCommonItem::StopInsideEffect() {
  if (Node* g = glow_.get()) g->setVisible(false);
}

void MainuiSkillCommonItem::PlayExteriorEffect() {
  Layout* eff = mt_view_->EffectLayout();
  if (!eff) return;
  Node* ring = AddSkillItemImage(eff, ResPath::GetMainui("common_exterior_effect"), kCentre.x, kCentre.y, 2, 0.83f);
  if (!ring) return;
  ring->setName("exterior");
  // The ring removes itself after 0.3 s, so quick repeats can have several alive at once;
  // ExteriorCount finds them by name.
  ring->runAction(Sequence::make(ScaleTo::create(0.3, 1.f), RemoveSelf::create()));
}

int MainuiSkillCommonItem::ExteriorCount() const {
  int n = 0;
  if (Layout* eff = mt_view_->EffectLayout())
    for (const auto& c : eff->getChildren()) n += c && c->getName() == "exterior";
  return n;
}

void MainuiSkillCommonItem::PlayStreak(Vec2 pos, float rotation) {
  Node* s = streak_.get();
  if (!s) return;
  // Must come first: a fade still running from the last streak would end in Hide and switch the
  // new one off halfway.
  s->stopAllActions();
  s->setPosition(pos);
  s->setRotation(rotation);
  s->setScaleY(1);
  // An earlier fade leaves the opacity at or near 0, where setVisible alone would show nothing.
  s->setOpacity(255);
  s->setVisible(true);
  s->runAction(Sequence::make(FadeTo::create(0.5, 0), Hide::create()));
}

void MainuiSkillCommonItem::PlayUpEffect() { PlayStreak({90, 70}, 20); }
void MainuiSkillCommonItem::PlayDownEffect() { PlayStreak({100, 80}, 200); }

// ---- HuiChengSkillItem ----

HuiChengSkillItem::HuiChengSkillItem(const MainuiMultiLayout* parent, int index)
    : mt_view_(CellLayout(parent, kSize, {0.5f, 0.5f})), index_(index) {
  Layout* tex = mt_view_->TextureLayout();
  icon_ = AddSkillItemImage(tex, ResPath::GetMainui("img_0030"), 29, 32, 30, 0.9f, kCellIcon);
  sweep_ = AddSweep(mt_view_->EffectLayout(), ResPath::GetMainui("img_0021"), 29, 32, 40, 1);
  AddSkillItemImage(tex, ResPath::GetMainui("img_0022"), 29, 27, 20, 1, kCellFrame);
  caption_ = AddSkillItemImage(tex, ResPath::GetMainui("img_0031"), 32, 11, 40, 0.8f);
}

HuiChengSkillItem::~HuiChengSkillItem() {
  if (mt_view_) mt_view_->removeFromParent();
}

ProgressTimer* HuiChengSkillItem::GetSweep() const { return sweep_.as<ProgressTimer>(); }

void HuiChengSkillItem::SetSkillIcon(const std::string& path) {
  if (auto* i = icon_.as<ImageView>()) {
    LoadIcon(i, path);
    i->setScale(1);
  }
  if (Node* c = caption_.get()) c->setVisible(false);
}

void HuiChengSkillItem::SetCDTime(double seconds, int index) {
  // Both sides are durations, despite the member's name: with 30 stored, 30 and 20 are ignored and
  // 40 restarts.
  if (seconds > 0 && seconds <= cd_end_time_) return;
  cd_end_time_ = seconds;
  // The key comes from the argument, not from index_, so a countdown is stopped by passing the
  // index that started it.
  const std::string key = MainuiSkillCd::HuiChengKey(index);
  ProgressTimer* sweep = GetSweep();
  if (seconds <= 0) {
    if (sweep) sweep->setVisible(false);
    MainuiSkillCd::Stop(key);
    return;
  }
  if (sweep) {
    sweep->setVisible(true);
    sweep->setPercentage(100);
  }
  // The destructor does not stop the countdown, so its callbacks can outlive the button; the token
  // makes them return before they use `this`.
  std::weak_ptr<char> alive = life_;
  MainuiSkillCd::Start(
      key, seconds,
      [this, alive](double elapsed, double total) {
        if (alive.expired()) return;
        if (ProgressTimer* s = GetSweep()) s->setPercentage(Percent(elapsed, total));
      },
      [this, alive] {
        if (alive.expired()) return;
        if (ProgressTimer* s = GetSweep()) {
          s->setVisible(false);
          s->setPercentage(0);
        }
        cd_end_time_ = 0;
      });
}
