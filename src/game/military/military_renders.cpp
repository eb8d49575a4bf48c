/*
 * Draws the cells of the military screens: a slot cell with its item icon and upgrade arrow, two
 * variants of it for different kinds of level, and the command-token cell. CreateChild builds the
 * nodes, and OnFlush then updates them from the entry; quality effects are the exception, made
 * when a level first needs one. The slot cell leaves the question of cost to NextCost, which each
 * variant answers from its own table, and lights the arrow when the first material is held. Nodes
 * are handed over to the cell's view, and the members only refer to them.
 */
#include "game/military/military_renders.h"

#include "config/server/military_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/equipment/qianghua_render.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kSlotIconZ = 1, kEffectZ = 2, kArrowZ = 3, kTextZ = 4, kSelectZ = 99;
constexpr float kIconSize = 64;
constexpr float kArrowSize = 24;
constexpr Color3B kLabelColor{0x1c, 0xf2, 0x1c};
constexpr Color3B kAmplifyColor{0xff, 0xf7, 0xd8};

}  // namespace

namespace military_cost {

// Only the first material counts, whatever else the list asks for, unlike IsJunLingRemindNum,
// which tests them all. A missing or empty list gives false, so a slot without a next level shows
// no arrow.
bool FirstMaterialMet(const MilitaryMaterialList* list) {
  if (!list || list->empty()) return false;
  const MilitaryMaterial& first = list->front();
  if (!ItemData::Config(first.id)) return false;
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(first.id) : 0;
  return held >= first.count;
}

}  // namespace military_cost

// ---------------------------------------------------------------------------------- slot cell

MilitarySlotRender::MilitarySlotRender() { SetContentSize({kSize, kSize}); }

void MilitarySlotRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto frame = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("equip_ta_1005"));
  frame->setAnchorPoint({0.5f, 0.5f});
  frame->setContentSize(s);
  frame->setName("img_frame");
  v->addChild(std::move(frame), 0);
  auto icon = XUI::CreateImageView(s.width / 2, s.height / 2, "");
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setContentSize({kIconSize, kIconSize});
  icon->setName("img_icon");
  // Hidden until a flush finds an item with a config, since it has no picture yet.
  icon->setVisible(false);
  icon_ = v->addChild(std::move(icon), kSlotIconZ);
  auto arrow = XUI::CreateImageView(s.width - kArrowSize, s.height - kArrowSize, ResPath::GetFCommon("img_jian_shang"));
  arrow->setContentSize({kArrowSize, kArrowSize});
  arrow->setName("img_arrow");
  arrow->setVisible(false);
  arrow_ = v->addChild(std::move(arrow), kArrowZ);
}

void MilitarySlotRender::OnFlush() {
  const MilitarySlotEntry* e = GetEntry();
  if (!e) return;
  if (auto* img = icon()) {
    // A worn piece in full colour, the placeholder in grey; an item without a config leaves the
    // frame empty.
    const int id = e->item ? e->item->item_id : e->img_id;
    const ItemConfigRecord* cfg = ItemData::Config(id);
    img->setVisible(cfg != nullptr);
    if (cfg) img->loadTexture(ResPath::GetItem(cfg->icon));
    img->setGray(!e->item);
  }
  // NextCost is answered by the derived cell, so the same arrow stands for the advance cost in one
  // and for the amplify cost in the other.
  if (Node* a = arrow()) a->setVisible(military_cost::FirstMaterialMet(NextCost(*e)));
}

void MilitarySlotRender::SetLabel(const std::string& text, LabelPlace place) {
  Layout* v = GetView();
  if (!v) return;
  // The place matters only on the first call, which creates the label; later calls change just the
  // text. The box is 20 wider than the cell and starts at -10, so on a cell 80 wide it runs from
  // -10 to 90 and stays centred.
  if (!label_) {
    const Size s = v->getContentSize();
    const float y = place == LabelPlace::Below ? -kLabelH : s.height;
    label_ = v->addChild(XUI::CreateText(-10, y, s.width + 20, kLabelH, TextHAlign::Center, "", kLabelFont, kLabelColor), kTextZ);
  }
  if (Label* l = label()) l->setString(text);
}

void MilitarySlotRender::CreateSelectEffect() { select_ = QianghuaRender::AddSelectFrame(GetView(), kSelectZ); }

void MilitarySlotRender::OnSelectChange(bool is_select) {
  // A selection can be reported before the frame has been made, hence the null test.
  if (Node* f = select_.get()) f->setVisible(is_select);
}

// ---------------------------------------------------------------------------------- advance

AnimateSprite* MilitaryJinJieRender::effect() const { return effect_.as<AnimateSprite>(); }

void MilitaryJinJieRender::CreateChild() {
  MilitarySlotRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto text = XUI::CreateText(0, 4, s.width - 6, 22, TextHAlign::Right, "", 18, kAmplifyColor);
  text->setName("lbl_amplify");
  amplify_ = v->addChild(std::move(text), kTextZ);
}

void MilitaryJinJieRender::OnFlush() {
  MilitarySlotRender::OnFlush();
  const MilitarySlotEntry* e = GetEntry();
  Layout* v = GetView();
  if (!e || !v) return;
  // Read from the model at each flush, because the entry carries the advance level and not this
  // one.
  const int amplify = MilitaryData::Instance ? MilitaryData::Instance->GetMilitaryEfLv(e->slot) : 0;
  if (Label* l = amplify_text()) l->setString("+" + std::to_string(amplify));
  // The advance level's quality effect: made once, then only shown, hidden or changed.
  int effect_id = 0;
  // Levels count from 1: level 3 reads element 2. Level 0 and levels past the table leave the id
  // at 0, which hides the effect.
  if (CrossMilitaryConfig && e->strengthen_level >= 1 &&
      e->strengthen_level <= static_cast<int>(CrossMilitaryConfig->JinJieEffectId.size()))
    effect_id = CrossMilitaryConfig->JinJieEffectId[static_cast<size_t>(e->strengthen_level - 1)];
  AnimateSprite* sprite = effect();
  if (effect_id > 0) {
    if (!sprite) {
      auto made = AnimateSprite::create();
      made->setPosition(v->getContentSize().width / 2, v->getContentSize().height / 2);
      made->setName("effect_quality");
      effect_ = v->addChild(std::move(made), kEffectZ);
      sprite = effect();
    }
    const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
    // A redraw with the same effect leaves the running loop alone. The IsPlaying test is needed
    // for an effect that was stopped and hidden below: its sheet and name still match, yet it has
    // to be started again.
    if (sprite->GetSheet() != res.path || sprite->GetAnimName() != res.name || !sprite->IsPlaying())
      sprite->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kEffectFrameTime);
    sprite->setVisible(true);
  } else if (sprite) {
    sprite->Stop();
    sprite->setVisible(false);
  }
}

const MilitaryMaterialList* MilitaryJinJieRender::NextCost(const MilitarySlotEntry& entry) const {
  // The cost of the step after the current level: at level 4 it is row 5. Past the last row the
  // result is null and the arrow goes out.
  const MilitaryLevelUpRow* row = MilitaryData::GetMilitaryEqConsume(entry.slot, entry.strengthen_level + 1);
  return row ? &row->consume : nullptr;
}

// ---------------------------------------------------------------------------------- amplify

const MilitaryMaterialList* MilitaryZengFuRender::NextCost(const MilitarySlotEntry& entry) const {
  // Starts from the amplify level in the model rather than the entry's strengthen_level; a slot
  // never amplified is at 0 and asks for row 1.
  const int level = MilitaryData::Instance ? MilitaryData::Instance->GetMilitaryEfLv(entry.slot) : 0;
  const MilitaryStrongConsumeRow* row = MilitaryData::GetStrengthenConsume(entry.slot, level + 1);
  return row ? &row->consumes : nullptr;
}

// ------------------------------------------------------------------ the command-token cell

Node* JunLingItemRender::GetWidget(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

AnimateSprite* JunLingItemRender::effect() const { return effect_.as<AnimateSprite>(); }

void JunLingItemRender::CreateChild() {
  BaseRender::CreateChild();
  if (Node* icon = GetWidget("img_jl_icon")) {
    icon->setScale(kIconScale);
    icon->setPositionY(icon->getPositionY() + kIconRaise);
    // Kept after the raise, so that ShowLevelLook can place the effect relative to the icon's
    // final height.
    icon_y_ = icon->getPositionY();
  }
  if (Node* mark = GetWidget("img_jl_select")) mark->setVisible(false);
}

void JunLingItemRender::OnFlush() {
  const MilitaryJunLingEntry* e = GetEntry();
  if (!e) return;
  // The index counts from 1 and serves both as the number in the texture name, such as
  // jun_ling_item_2, and as the token number for the reminder.
  const int token = GetIndex();
  if (auto* icon = dynamic_cast<ImageView*>(GetWidget("img_jl_icon")))
    icon->loadTexture(ResPath::GetFMilitary("jun_ling_item_" + std::to_string(token)));
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_jl_name"))) name->setString(e->name + " LV." + std::to_string(e->level));
  if (Node* dot = GetWidget("img_jl_remind")) dot->setVisible(MilitaryData::IsJunLingRemindNum(token, e->level));
  ShowLevelLook(e->level);
}

// The look of the level: its effect over the icon, or the plain icon; a level the table has no
// entry for keeps the look it had.
void JunLingItemRender::ShowLevelLook(int level) {
  if (!JungLingEquipCfg || level < 1) return;
  const auto& list = JungLingEquipCfg->EffIDList;
  const size_t t = static_cast<size_t>(GetIndex() - 1);
  // Token 2 at level 3 reads list[1][2]. An index below 1 would have wrapped in the subtraction
  // above, so it is refused here before t is used.
  if (GetIndex() < 1 || t >= list.size() || static_cast<size_t>(level) > list[t].size()) return;
  const int effect_id = list[t][static_cast<size_t>(level - 1)];
  Node* icon = GetWidget("img_jl_icon");
  Layout* v = GetView();
  if (!v) return;
  AnimateSprite* sprite = effect();
  if (effect_id > 0) {
    if (!sprite) {
      auto made = AnimateSprite::create();
      made->setName("effect_jun_ling");
      // One layer above the icon, or layer 1 when the layout has no icon.
      effect_ = v->addChild(std::move(made), icon ? icon->getLocalZOrder() + 1 : 1);
      sprite = effect();
    }
    const float x = icon ? icon->getPositionX() : v->getContentSize().width / 2;
    // Level 3 has its own raise; the other levels share one. The position is set on each call
    // because the sprite is reused when the level changes.
    sprite->setPosition(x, icon_y_ + (level == 3 ? kEffectRaiseLevel3 : kEffectRaise));
    const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
    if (sprite->GetSheet() != res.path || sprite->GetAnimName() != res.name || !sprite->IsPlaying())
      sprite->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kEffectFrameTime);
    sprite->setVisible(true);
    // The effect takes the icon's place rather than lying over it; the branch below brings the
    // icon back for a level without an effect.
    if (icon) icon->setVisible(false);
  } else {
    if (sprite) {
      sprite->Stop();
      sprite->setVisible(false);
    }
    if (icon) icon->setVisible(true);
  }
}

void JunLingItemRender::OnSelectChange(bool is_select) {
  if (Node* mark = GetWidget("img_jl_select")) mark->setVisible(is_select);
}
