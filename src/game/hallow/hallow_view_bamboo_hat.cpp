// The hallow window's bamboo-hat tab: the worn hat's name, level stars, score and attributes,
// the next level's attributes and material, the activate button while no hat is worn, the
// level effect, the put-on and upgrade effects and the falling stars.
#include <utility>

#include "base/log.h"
#include "config/server/achieve_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/equip_tip.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/hallow/hallow_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"

namespace {

constexpr float kStarSpace = 64;
// Paint order inside the hat layout: the locked star image lies under the lit effect, which lies
// under a falling star. kEffectZ keeps the put-on and upgrade effects above these.
constexpr int kStarLockZ = 1, kStarEffectZ = 2, kFallZ = 3, kEffectZ = 50;
constexpr Color3B kRed3B{255, 40, 40};

struct HatCellItem {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
};

Vec2 PhOrigin(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  return it != phs.end() ? it->second.origin : Vec2{0, 0};
}

AttrListF ToAttrs(const std::vector<ItemStaticAttr>& attrs) {
  AttrListF out;
  out.reserve(attrs.size());
  for (const ItemStaticAttr& a : attrs) out.push_back({a.type, static_cast<double>(a.value), std::nullopt});
  return out;
}

std::unique_ptr<AnimateSprite> Effect(int id, int loops) {
  auto s = AnimateSprite::create();
  const AnimRes res = ResPath::GetEffectUiAnimPath(id);
  s->SetAnimation(res.path, res.name, loops, FrameTime::Effect);
  return s;
}

// A null node or one of another type is skipped, since dynamic_cast then yields null; callers pass
// GetWidget results unchecked.
void SetRich(Node* node, const std::string& markup) {
  if (auto* r = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(r, markup, HallowView::kTextSize);
}

}  // namespace

// The first level of a group lights no star and its last lights one fewer than the group size.
// With groups of ten, level 1 gives 0, level 10 gives 9 and level 11 gives 0 again. Levels below 1
// give 0, which also keeps the remainder from going negative.
int HallowView::LitStars(int level) { return level >= 1 ? (level - 1) % kStarsPerGroup : 0; }

// Builds the tab's nodes if its layout exists. bamboo_built_ is set after that check, and
// FlushBambooHatView does nothing until it is set.
void HallowView::InitBambooHatView() {
  Node* layout = GetWidget("layout_bamboo_hat");
  if (!layout) return;
  bamboo_built_ = true;
  const Vec2 star_at = PhOrigin(ph_list, "ph_douli_star");
  // The arrays are filled from index 0, while IsStarLit, SetStarLit and SetStars count stars from
  // 1.
  for (int i = 0; i < kStarCount; ++i) {
    const float x = star_at.x + kStarSpace * static_cast<float>(i), y = star_at.y;
    star_locks_[static_cast<size_t>(i)] = layout->addChild(XUI::CreateImageView(x, y, ResPath::GetCommon("star_1_lock")), kStarLockZ);
    auto lit = Effect(kStarLitEffect, AnimateSprite::kEndlessLoops);
    lit->setPosition(x, y);
    // Each lit effect lies on its lock image and starts hidden; its visibility is what IsStarLit
    // reads as the star's state.
    lit->setVisible(false);
    star_effects_[static_cast<size_t>(i)] = layout->addChild(std::move(lit), kStarEffectZ);
  }
  BuildScoreAndCells(layout, "img_cap_1", "ph_item_cell_", hat_score_, hat_cells_);
  XUI::AddClickEventListener(GetWidget("btn_upgrade"), [this] { OnUpgradeClicked(); });
  if (auto ph = ph_list.find("ph_img_bg"); ph != ph_list.end()) {
    const Rect r = ph->second;
    auto btn = XUI::CreateButton(r.origin.x, r.origin.y, r.size.width, r.size.height, "", ResPath::GetFCommon("btn_activate"));
    btn->setVisible(false);
    auto eff = Effect(kActivateEffect, AnimateSprite::kEndlessLoops);
    eff->setPosition(r.size.width / 2, r.size.height / 2);
    eff->setScale(kActivateEffectScale);
    activate_eff_ = btn->addChild(std::move(eff), 1);
    activate_btn_ = layout->addChild(std::move(btn), 3);
    XUI::AddClickEventListener(activate_btn_.get(), [this] { OnUpgradeClicked(); });
  }
  if (auto ph = ph_list.find("ph_hallow"); ph != ph_list.end()) {
    const Rect r = ph->second;
    auto area = XUI::CreateLayout(r.origin.x, r.origin.y, r.size.width, r.size.height);
    area->setTouchEnabled(true);
    auto eff = AnimateSprite::create();
    eff->setPosition(r.size.width / 2, r.size.height / 2);
    eff->setVisible(false);
    hat_effect_ = area->addChild(std::move(eff), 1);
    hat_area_ = layout->addChild(std::move(area), 1);
    XUI::AddClickEventListener(hat_area_.get(), [this] { OpenShunXingTips(); });
  }
}

// Undoes InitBambooHatView and also drops the sprite made by PlayBambooEffect. Clearing
// bamboo_built_ turns later flushes into no-ops until the tab is built again.
void HallowView::DeleteBambooHatView() {
  // Falls still waiting are dropped with their sprites.
  falls_.clear();
  hat_score_.reset();
  for (auto& c : hat_cells_) c.reset();
  for (auto& s : star_locks_) s.reset();
  for (auto& s : star_effects_) s.reset();
  activate_btn_.reset();
  activate_eff_.reset();
  hat_area_.reset();
  hat_effect_.reset();
  bamboo_effect_.reset();
  bamboo_built_ = false;
}

HallowCell* HallowView::GetHatCell(int i) const {
  return i >= 1 && i <= 3 ? hat_cells_[static_cast<size_t>(i - 1)].get() : nullptr;
}

AnimateSprite* HallowView::GetActivateEffect() const { return activate_eff_.as<AnimateSprite>(); }
AnimateSprite* HallowView::GetHatEffect() const { return hat_effect_.as<AnimateSprite>(); }
AnimateSprite* HallowView::GetBambooEffect() const { return bamboo_effect_.as<AnimateSprite>(); }

// A star waiting for its fall still counts as lit, because its effect is hidden when the timer
// runs.
bool HallowView::IsStarLit(int i) const {
  if (i < 1 || i > kStarCount) return false;
  const Node* e = star_effects_[static_cast<size_t>(i - 1)].get();
  return e && e->isVisible();
}

// Entries can be null, since SetStars sizes the list before any star falls, and a fall that has
// run stays in the list; hence both tests.
int HallowView::pending_falls() const {
  int n = 0;
  for (const auto& f : falls_)
    if (f && f->timer.pending()) ++n;
  return n;
}

// Draws the tab from the item in the hat slot. The steps return early where table entries are
// missing, so their order decides what an incompletely configured hat still shows.
void HallowView::FlushBambooHatView() {
  if (!bamboo_built_) return;
  const std::optional<int> slot = HallowData::GetEquipIndex(TabIndex::hallow_bamboo_hat);
  const ItemRecord* hat = EquipData::Instance && slot ? EquipData::Instance->GetGridData(*slot) : nullptr;
  const bool worn = hat != nullptr;
  for (const char* name : {"lbl_hallow_name", "btn_upgrade"})
    if (Node* n = GetWidget(name)) n->setVisible(worn);
  for (auto& c : hat_cells_)
    if (c) c->SetVisible(worn);
  if (Node* b = activate_btn_.get()) b->setVisible(!worn);
  if (!worn) {
    // OpenShunXingTips opens nothing while this is empty.
    current_item_id_.reset();
    return;
  }
  // Stored before the config checks, so a click on the hat area can still ask for the tip when the
  // tables lack the item.
  current_item_id_ = hat->item_id;
  const auto own = HallowData::GetBamBooConfig(hat->item_id);
  // The hat's levels are consecutive item ids: a hat with id 500 looks up 501 for its next level.
  // No entry there means the top level.
  const auto next = HallowData::GetBamBooConfig(hat->item_id + 1);
  const ItemConfigRecord* cfg = ItemData::Config(hat->item_id);
  if (!cfg) return;
  auto* name = dynamic_cast<Label*>(GetWidget("lbl_hallow_name"));
  const std::string attrs = RoleAttrFormat::FormatAttrContent(ToAttrs(cfg->staitcAttrs));
  if (!next) {
    SetStars(kStarCount, false);
    SetRich(GetWidget("rich_next_stage_attr"), Language::Instance ? Language::Instance->Text("Compose", "Top_level") : "");
    if (name) name->setString(cfg->name);
    XUI::SetButtonEnabled(GetWidget("btn_upgrade"), false);
    if (hat_score_) hat_score_->SetNumber(CommonDataManager::GetAttrSetScore(cfg->staitcAttrs));
    SetRich(GetWidget("rich_cur_attr"), attrs);
    ShowLevelEffect(own ? own->second->effect : std::nullopt);
    return;
  }
  const ItemConfigRecord* next_cfg = ItemData::Config(hat->item_id + 1);
  if (!next_cfg) return;
  if (hat_score_) hat_score_->SetNumber(CommonDataManager::GetAttrSetScore(cfg->staitcAttrs));
  SetRich(GetWidget("rich_cur_attr"), attrs);
  // Score and current attributes need just the item config and are drawn by now; the rest needs
  // the hat's own level entry.
  if (!own) return;
  AttrStrColors green = RoleAttrFormat::DefaultAttrStrColors();
  green.value_str_color = C3b2Str(COLOR3B.GREEN);
  // A next level with no attributes of its own repeats the current ones, with green values.
  const std::vector<ItemStaticAttr>& next_attrs = next_cfg->staitcAttrs.empty() ? cfg->staitcAttrs : next_cfg->staitcAttrs;
  SetRich(GetWidget("rich_next_stage_attr"), RoleAttrFormat::FormatAttrContent(ToAttrs(next_attrs), green));
  if (name) {
    name->setString(cfg->name);
    const C3b c = Str2C3b(cfg->color);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  ShowLevelEffect(own->second->effect);
  if (const ConsumeEntry* m = next->second->Material(); m && GetHatCell(1)) {
    const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(m->id) : 0;
    // A count of zero or less does not qualify. Holding 3 of 5 draws 3/5 in red and disables the
    // upgrade button; 5 of 5 enables it.
    const bool enough = m->count > 0 && have >= m->count;
    GetHatCell(1)->SetData(HatCellItem{m->id, have, 0});
    GetHatCell(1)->SetRightBottomText(std::to_string(have) + "/" + std::to_string(m->count), enough ? kWhite3B : kRed3B);
    XUI::SetButtonEnabled(GetWidget("btn_upgrade"), enough);
  }
  // Stars above the new count drop one after another. Moving into a new group takes the count back
  // to 0, so the stars still lit from the old group fall.
  SetStars(LitStars(own->first), true);
}

void HallowView::SetStarLit(int i, bool lit) {
  if (Node* e = star_effects_[static_cast<size_t>(i - 1)].get()) e->setVisible(lit);
}

// Stars up to lit show at once. Those above it are hidden at once or, with fall_others, go dark
// through a delayed fall.
void HallowView::SetStars(int lit, bool fall_others) {
  falls_.resize(kStarCount);
  for (int i = 1; i <= kStarCount; ++i) {
    std::unique_ptr<Fall>& fall = falls_[static_cast<size_t>(i - 1)];
    if (i <= lit) {
      // Lit again before its fall: the fall is dropped.
      if (fall) fall->timer.Reset();
      SetStarLit(i, true);
      continue;
    }
    if (!IsStarLit(i) || !fall_others) {
      if (!fall_others) SetStarLit(i, false);
      continue;
    }
    if (fall && fall->timer.pending()) continue;  // already falling
    // The last star falls first. With ten stars, star 10 gets 0, star 9 gets 0.1 and star 1 gets
    // 0.9. The cast comes before the division, which would otherwise drop the fraction.
    const double delay = static_cast<double>(kStarCount - i) / kStarCount;
    fall = std::make_unique<Fall>();
    fall_log_.emplace_back(i, delay);
    if (!GlobalTimerQuest::Instance) continue;
    // The callback keeps a raw pointer to the Fall. falls_ owns the object through a unique_ptr,
    // so its address does not change, and the timer belongs to that same object.
    Fall* f = fall.get();
    fall->timer = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
        [this, f, i] {
          // The lit effect goes off first, so the star ends dark even when the lock or layout is
          // gone and no fall can be drawn.
          SetStarLit(i, false);
          Node* lock = star_locks_[static_cast<size_t>(i - 1)].get();
          Node* layout = GetWidget("layout_bamboo_hat");
          if (!lock || !layout) return;
          auto s = Effect(kStarFallEffect, 1);
          s->setPosition(lock->getPositionX(), lock->getPositionY());
          s->SetAutoRemove(true);
          f->sprite = layout->addChild(std::move(s), kFallZ);
          ++fall_plays_;
        },
        delay));
  }
}

// Without an effect id the sprite keeps its current animation and visibility.
void HallowView::ShowLevelEffect(const std::optional<int>& effect_id) {
  auto* s = hat_effect_.as<AnimateSprite>();
  if (!s) return;
  if (!effect_id) return;
  const AnimRes res = ResPath::GetEffectUiAnimPath(*effect_id);
  s->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  s->setVisible(true);
}

void HallowView::PlayBambooEffect(int effect_id) {
  Node* layout = GetWidget("layout_bamboo_hat");
  if (!layout) return;
  // Made at the first play and reused, so later plays change the animation on one sprite.
  if (!bamboo_effect_) {
    auto s = AnimateSprite::create();
    const Size sz = layout->getContentSize();
    s->setPosition(sz.width / 2, sz.height / 2);
    bamboo_effect_ = layout->addChild(std::move(s), kEffectZ);
  }
  auto* s = bamboo_effect_.as<AnimateSprite>();
  if (!s) return;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  s->setVisible(true);
  s->SetAnimation(res.path, res.name, 1, FrameTime::Effect);
  // Counted past the checks, so a call that found no layout or sprite leaves both values alone.
  ++bamboo_effect_plays_;
  last_bamboo_effect_ = effect_id;
}

void HallowView::EquipmentDataChangeCallback(int slot, int64_t /*series*/, int reason) {
  const char* key = reason == WornChangeReason::PutOn          ? "show_bamhoo_effcect"
                    : reason == WornChangeReason::RaisedInPlace ? "upgrade_bamhoo_effect"
                                                                : "all";
  if (slot == EquipIndex::itGodHatsPos && RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BambooHat);
  if (slot == EquipIndex::itGodHatsPos) {
    // A hat the tables do not know draws its battle number only: said once per item.
    const ItemRecord* hat = EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr;
    // Either missing table entry counts as unknown. The last reported id is kept, so further
    // changes with the same hat on add no more log lines.
    if (hat && (!ItemData::Config(hat->item_id) || !HallowData::GetBamBooConfig(hat->item_id)) &&
        hat->item_id != logged_unknown_hat_) {
      logged_unknown_hat_ = hat->item_id;
      ErrorLog("[HallowView] worn hat ", hat->item_id, " has no item config or no bamboo-hat level");
    }
  }
  // The plain redraw is requested before the key that names the cause. Both requests go out for a
  // change in any slot, not just the hat's.
  Flush(TabIndex::hallow_bamboo_hat, "all");
  Flush(TabIndex::hallow_bamboo_hat, key);
}

void HallowView::OpenShunXingTips() {
  if (!current_item_id_ || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", *current_item_id_}, {"num", 1}, {"is_bind", 0}}),
                                     EquipTip::FROME_BROWSE_ROLE, ViewValue::Map({{"not_compare", true}}));
}
