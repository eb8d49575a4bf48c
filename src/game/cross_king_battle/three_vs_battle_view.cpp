/*
 * Builds the HP slots from one layout record and fills them from the arena model by position.
 * LoadCallBack creates the slots once and then flushes the window; OnFlush hands entry i to slot
 * i, and the slot draws its own name and bar. ReleaseCallBack drops the slots, which lets the next
 * load build them again.
 */
#include "game/cross_king_battle/three_vs_battle_view.h"

#include <string>

#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"

namespace {
constexpr int kHpSlotZ = 10;
constexpr float kFullHp = 100;
}  // namespace

// ---------------------------------------------------------------------------------- slot

Node* TvTPlayerHpRender::Named(const char* n) const {
  auto it = node_t_list.find(n);
  // Null for a name the layout lacks; the typed accessors also give null when the node is of
  // another class, so callers test the result.
  return it == node_t_list.end() ? nullptr : it->second.get();
}
LoadingBar* TvTPlayerHpRender::bar() const { return dynamic_cast<LoadingBar*>(Named("bar_tvt_hp")); }
Node* TvTPlayerHpRender::cover() const { return Named("layout_tvt_black"); }
Node* TvTPlayerHpRender::offline() const { return Named("lbl_tvt_offline"); }
Label* TvTPlayerHpRender::name() const { return dynamic_cast<Label*>(Named("lbl_tvt_name")); }

void TvTPlayerHpRender::CreateChild() {
  BaseRender::CreateChild();
  if (LoadingBar* b = bar()) b->setPercent(kFullHp);
  if (Node* c = cover()) c->setVisible(false);
  if (Node* o = offline()) o->setVisible(false);
}

void TvTPlayerHpRender::OnFlush() {
  const auto* info = data_.AsObject<TvTPlayerInfo>();
  if (!info) return;
  if (Label* n = name()) n->setString(info->name);
  // A missing hp leaves the bar at its last value instead of emptying it. The number is used as a
  // percentage without scaling.
  if (LoadingBar* b = bar(); b && info->hp) b->setPercent(static_cast<float>(*info->hp));
}

// ---------------------------------------------------------------------------------- window

ThreeVsBattleView::ThreeVsBattleView() : XuiBaseView("") {
  texture_path_list = {"res/xui/common.png"};
  config_tab = {{king_battle_view::kLayout, 10, {0}}};
  is_modal = false;
  close_mode = CloseMode::CloseDestroy;
}

// Runs while the slots and this class's overrides still exist; from a base destructor, virtual
// calls would no longer reach them.
ThreeVsBattleView::~ThreeVsBattleView() { DeleteMe(); }

TvTPlayerHpRender* ThreeVsBattleView::GetSlot(int i) const {
  // Slots count from 1: with six built, 6 reads slots_[5], while 0 and 7 give null.
  return i >= 1 && i <= static_cast<int>(slots_.size()) ? slots_[static_cast<size_t>(i - 1)].get() : nullptr;
}

void ThreeVsBattleView::LoadCallBack(int, int) {
  Node* root = GetWidget("layout_three_hp");
  const LayoutRecord* item = nullptr;
  for (const XuiLayoutRow& r : config_tab)
    if (r.config && (item = FindLayoutRecord(*r.config, "layout_tvt_slot"))) break;
  // The empty test keeps a repeated load from stacking a second set of slots on the first.
  if (slots_.empty() && root && item) {
    LayoutRecord slot_layout = *item;
    // Only the copy loses its offset; the record in the config stays as it was.
    slot_layout.x = slot_layout.y = 0;
    for (int i = 1; i <= kSlots; ++i) {
      auto ph = ph_list.find("ph_tvt_slot_" + std::to_string(i));
      // Stopping at the first gap keeps slots_[i] on placeholder i + 1; skipping it would shift
      // the later ones.
      if (ph == ph_list.end()) break;
      auto slot = std::make_unique<TvTPlayerHpRender>();
      slot->SetUiConfig(slot_layout);
      slot->AddTo(root, kHpSlotZ);
      // Anchored at its centre on the placeholder's centre.
      if (Layout* v = slot->GetView()) {
        v->setAnchorPoint({0.5f, 0.5f});
        // A placeholder at x 100 with width 60 puts the centre at 130.
        v->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
      }
      slot->Flush();
      slots_.push_back(std::move(slot));
    }
  }
  Flush();
}

void ThreeVsBattleView::OnFlush(const XuiFlushParam&, int) {
  if (!CrossKingBattleData::Instance) return;
  const std::vector<TvTPlayerInfo> entries = CrossKingBattleData::Instance->GetPlayerInfoData();
  for (size_t i = 0; i < slots_.size() && i < entries.size(); ++i) slots_[i]->SetData(ViewValue::Object(entries[i]));
}

void ThreeVsBattleView::ReleaseCallBack() { slots_.clear(); }
