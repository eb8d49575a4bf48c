/*
 * Draws one bounty boss as a card with a nested one-cell list for its model. The window hands the
 * card a record; the card sets its name, marks and title, then passes the same record on to the
 * cell, which looks up and places the monster model. The page number for the title comes from the
 * shared offer model, so the window must store it there before it fills the cards.
 */
#include "game/boss_offer/boss_offer_render.h"

#include <string>

#include "config/core/config_global.h"
#include "config/tables/further_tables.h"
#include "config/server/relive_tables.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_view.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/boss_offer/boss_offer_view.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "runtime/game_math.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"

namespace {

constexpr const char* kUnknownName = "错误";
constexpr int kNameZ = 50;
constexpr float kModelY = 60, kMonsterPosX = 72, kMonsterPosY = 60;
constexpr int kModelZ = 3;

// Data that is not a table reads as id 0, and KilledOf below reads it as alive.
int BossIdOf(const ViewValue& v) { return v.IsTable() ? static_cast<int>(v["boss_id"].AsInt()) : 0; }
bool KilledOf(const ViewValue& v) { return v.IsTable() && v["killed"].AsInt() == 1; }

// The model a boss shows: its monster's sheet, none without both monster rows.
int ModelIdOf(int boss_id) {
  if (!BossOfferData::GetMosterCfg(boss_id)) return 0;
  auto cfg = BossData::GetMonsterCfg(boss_id);
  return cfg ? cfg->resid : 0;
}

}  // namespace

BossInfoRender::BossInfoRender() = default;
BossInfoRender::~BossInfoRender() = default;

void BossInfoRender::CreateChild() {
  BaseRender::CreateChild();
  if (auto* name = dynamic_cast<Label*>(node_t_list["lbl_boss_name"].get())) {
    name->enableOutline(Color4B{0, 0, 0, 255}, 1);
    name->enableShadow();
    // The name is raised well above the model list, which is added with order 1, so the monster
    // does not cover it.
    name->setLocalZOrder(kNameZ);
  }
  auto ph = ph_list.find("ph_boss_model");
  // Without the placeholder or the view the card simply has no model list, which is why OnFlush
  // tests modelList_.
  if (ph == ph_list.end() || !GetView()) return;
  const Rect r = ph->second;
  // The record is copied because its kind and size are changed below; the layout table keeps its
  // own values. The cell takes the placeholder's full size, so the single entry fills the list.
  LayoutRecord cell;
  if (const LayoutTablePtr table = UiLayoutTables::Get(BossOfferView::kLayout))
    if (const LayoutRecord* rec = table->Get(BossOfferView::kCellRecord)) cell = *rec;
  cell.kind = "layout";
  cell.w = r.size.width;
  cell.h = r.size.height;
  modelList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                [] { return std::make_unique<BossCell>(); }, &cell);
  modelList_->AddTo(GetView(), 1);
  // The card takes the taps: the model list lets them through.
  if (ScrollView* v = modelList_->GetView()) v->setTouchEnabled(false);
}

bool BossInfoRender::IsKilled() const { return KilledOf(data_); }

void BossInfoRender::OnFlush() {
  // Without a record the card keeps what it last drew.
  if (!data_.IsTable()) return;
  const int boss_id = BossIdOf(data_);
  const bool killed = IsKilled();
  const StdMonsterRow* monster = BossOfferData::GetMosterCfg(boss_id);
  if (auto* name = dynamic_cast<Label*>(node_t_list["lbl_boss_name"].get())) name->setString(monster ? monster->name : kUnknownName);
  for (const char* mark : {"img_killed_bg", "img_killed", "img_killed_icon"})
    if (Node* n = node_t_list[mark].get()) n->setVisible(killed);
  // DrawPage stores the page before it sets the cards, so on page 3 this loads boss_offer_art3.
  // Without the model the first page's title is used.
  const int page = BossOfferData::Instance ? BossOfferData::Instance->GetCurIndex() : 1;
  if (auto* title = dynamic_cast<ImageView*>(node_t_list["img_boss_title"].get()))
    title->loadTexture(ResPath::GetBossOffer("boss_offer_art" + std::to_string(page)));
  if (Node* where = node_t_list["lbl_location"].get()) where->setVisible(false);
  // The list gets exactly one entry, the card's own record, so cell and card agree on boss_id and
  // killed.
  if (modelList_) modelList_->SetDataList({data_});
}

void BossInfoRender::CreateSelectEffect() {}

void BossInfoRender::OnClick() {
  // Returning before the base's OnClick keeps a killed boss from being selected, and with it from
  // becoming the target of the window's go button.
  if (!data_.IsTable() || IsKilled()) return;
  BaseRender::OnClick();
}

BossCell::BossCell() = default;
BossCell::~BossCell() = default;

void BossCell::CreateChild() {
  BaseRender::CreateChild();
  if (!GetView()) return;
  model_ = std::make_unique<ModelAnimate>(BossView::MonsterSheet(), GetView(), GameMath::DirDownLeft);
  model_->SetFrameInterval(BossView::kStandFrameInterval);
  model_->SetZOrder(kModelZ);
}

void BossCell::OnFlush() {
  if (!model_) return;
  const int boss_id = BossIdOf(data_);
  const int model_id = ModelIdOf(boss_id);
  // Visibility is set on each flush, so a model from an earlier record disappears when the new
  // boss has none, and returns when the next one has.
  model_->SetVisible(model_id != 0);
  if (model_id == 0) return;
  model_->Show(model_id);
  float x = GetContentSize().width / 2, y = kModelY, scale = 1;
  // The table is keyed by model id, not boss id. An entry of x 10, y -5, scale 0.8 puts the model
  // at 82, 55 with scale 0.8; without an entry it stands in the middle of the cell at height 60,
  // unscaled.
  if (auto it = Config.MonsterPos.find(model_id); it != Config.MonsterPos.end()) {
    x = kMonsterPosX + static_cast<float>(it->second.x);
    y = kMonsterPosY + static_cast<float>(it->second.y);
    scale = static_cast<float>(it->second.scale);
  }
  model_->SetAnimPosition(x, y);
  model_->SetScale(scale);
  // Set both ways, so a cell reused for a living boss gets its colour back.
  if (AnimateSprite* sprite = model_->GetAnimNode()) sprite->setGray(KilledOf(data_));
}
