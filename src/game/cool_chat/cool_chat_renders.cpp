/*
 * Draws the list cells of the cosmetics windows: head frames, bubbles, entrance effects, emoji
 * groups and attribute lines. Apart from the attribute line, a cell's data is just a position from
 * 1; OnFlush looks that entry up in CoolChatData and fills the named nodes, skipping those the
 * layout lacks. The red dot has its own method in the first three cells, so it can be refreshed
 * without redrawing the rest. Dots, sprites and shades are made in code and kept in node
 * references, so a later draw can reuse or remove them.
 */
#include "game/cool_chat/cool_chat_renders.h"

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/cool_chat/cool_chat_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
// Null when the layout has no node of that name; the pointer is borrowed from the node list.
Node* Child(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void SetImage(const BaseRender& r, const char* name, const std::string& path, float scale) {
  // A dynamic_cast of null is null, so a missing node and a node of another type are both skipped.
  if (auto* img = dynamic_cast<ImageView*>(Child(r, name))) {
    img->loadTexture(path);
    img->setScale(scale);
  }
}

void SetRich(const BaseRender& r, const char* name, const std::string& markup, float size, bool centre = false) {
  if (auto* rich = dynamic_cast<RichText*>(Child(r, name))) {
    RichTextUtil::ParseRichText(rich, markup, size);
    // Centring is applied after the markup has been parsed into the control.
    if (centre) XUI::RichTextSetCenter(rich);
  }
}

// Looks the name up by the id from the table row, not by the cell's position; empty while no
// language is loaded.
std::string Named(const char* table, int id) {
  return Language::Instance ? Language::Instance->TextAt({"CoolChat", table, id}) : std::string();
}

// Data that is not a number gives 0, which the lookups from 1 reject, so an unset cell draws
// nothing.
int Position(const ViewValue& data) { return data.IsNumber() ? static_cast<int>(data.AsInt()) : 0; }

// The dot sits on the icon; bubble-sized cells put it elsewhere and larger.
void ShowDot(BaseRender& r, NodeRef& dot, const char* icon, bool on, bool large) {
  // The dot is made the first time it is needed and afterwards only shown or hidden, so cells that
  // never turn red make no effect. On a parent of 100 by 60 the small dot is given 90 and 50, the
  // large one 120 and 56.
  if (!dot.get() && on) {
    Node* parent = Child(r, icon);
    if (!parent) return;
    const Size s = parent->getContentSize();
    Node* made = large ? CommonFunc::CreateRemindEffect(parent, 10, s.width + 20, s.height - 4)
                       : CommonFunc::CreateRemindEffect(parent, 10, s.width - 10, s.height - 10);
    if (made && large) made->setScale(BubbleItemCell::kRemindScale);
    dot = NodeRef(made);
  }
  if (Node* d = dot.get()) d->setVisible(on);
}
}  // namespace

// ---- head frames ----

void HeadIconItemCell::CreateChild() { BaseRender::CreateChild(); }

// Without a model or a matching row the cell returns early and keeps what it showed before.
void HeadIconItemCell::OnFlush() {
  CoolChatData* d = CoolChatData::Instance;
  const int p = Position(data_);
  const CoolChatEntry* row = d ? d->getHeadIconConfigByIndex(p) : nullptr;
  if (!row) return;
  // The art and the name go by headId, while the worn mark and the dot go by the row position p;
  // the two numbers need not be equal.
  const int id = row->headId.value_or(0);
  SetImage(*this, "img_head_icon", ResPath::GetFCoolChat("head_icon_bg_" + std::to_string(id)), kIconScale);
  SetImage(*this, "img_head_icon_zs", ResPath::GetFCoolChat("small_head_zs_" + std::to_string(id)), kIconScale);
  SetRich(*this, "rich_head_icon_cell_name", FormatText("{wordcolor;FFF7D8;%s}", Named("HeadIconName", id)), kNameSize);
  if (Node* worn = Child(*this, "img_active_flag")) worn->setVisible(p == d->getCoodChatHeadIndex());
  SetRedRemindEffect();
}

void HeadIconItemCell::SetRedRemindEffect() {
  CoolChatData* d = CoolChatData::Instance;
  // May be called before the cell has built its nodes, when there is nothing to hang the dot on.
  // It shows the model's cached flag, so the model has to be updated first.
  if (!IsCreated() || !d) return;
  ShowDot(*this, remind_, "img_head_icon", d->GetRedByIndex(1, Position(data_)), false);
}

// ---- bubbles ----

void BubbleItemCell::CreateChild() { BaseRender::CreateChild(); }

// Works like the head frame cell, but the name is centred and the large dot hangs on the cell
// background instead of the icon.
void BubbleItemCell::OnFlush() {
  CoolChatData* d = CoolChatData::Instance;
  const int p = Position(data_);
  const CoolChatEntry* row = d ? d->getBubbleConfigByIndex(p) : nullptr;
  if (!row) return;
  const int id = row->bubbleId.value_or(0);
  SetImage(*this, "img_bubble_icon", ResPath::GetFCoolChat("cool_chat_bubble_" + std::to_string(id)), kIconScale);
  SetImage(*this, "img_bubble_zs", ResPath::GetFCoolChat("bubble_zs_" + std::to_string(id)), kIconScale);
  SetRich(*this, "rich_bubble_cell_name", FormatText("{wordcolor;FFF7D8;%s}", Named("BubbleName", id)), kNameSize, true);
  if (Node* worn = Child(*this, "img_active_flag")) worn->setVisible(p == d->getCoolChatBubbleIndex());
  SetRedRemindEffect();
}

void BubbleItemCell::SetRedRemindEffect() {
  CoolChatData* d = CoolChatData::Instance;
  if (!IsCreated() || !d) return;
  ShowDot(*this, remind_, "img_bubble_cell_bg", d->GetRedByIndex(2, Position(data_)), true);
}

// ---- entrance effects ----

void DLTXItemCell::CreateChild() { BaseRender::CreateChild(); }

// The entrance list is sorted with the worn effect first, so a position says nothing about the
// type; the red flags are stored by type and need this translation. Returns 0 for a position
// outside the list.
int DLTXItemCell::GetEffectType() const {
  CoolChatData* d = CoolChatData::Instance;
  const int p = Position(data_);
  if (!d || p < 1 || p > static_cast<int>(d->GetLoginEffectData().size())) return 0;
  return d->GetLoginEffectData()[static_cast<size_t>(p - 1)].row.effectType;
}

void DLTXItemCell::OnFlush() {
  CoolChatData* d = CoolChatData::Instance;
  const int p = Position(data_);
  if (!d || p < 1 || p > static_cast<int>(d->GetLoginEffectData().size())) return;
  // A reference into the model's list, valid only until the next entrance message rebuilds it, so
  // it is not kept beyond this draw.
  const LoginEffectRow& entry = d->GetLoginEffectData()[static_cast<size_t>(p - 1)].row;
  SetImage(*this, "img_bubble_icon", ResPath::GetFCoolChat("login_effect_frame2"), kFrameScale);
  SetImage(*this, "img_bubble_zs", ResPath::GetFCoolChat("dltx_zs_" + std::to_string(entry.effectType)), kFrameScale);
  if (Node* zs = Child(*this, "img_bubble_zs")) zs->setVisible(false);
  SetRich(*this, "rich_bubble_cell_name", FormatText("{wordcolor;FFF7D8;%s}", Named("DLTXName", entry.effectType)),
          BubbleItemCell::kNameSize, true);
  // The worn index is optional; while it is unset the comparison is false and the mark stays
  // hidden.
  if (Node* worn = Child(*this, "img_active_flag")) worn->setVisible(d->getCoolChatDLTXIndex() == entry.effectType);
  // One sprite per cell, given the entry's animation on every draw.
  const AnimRes anim = ResPath::GetEffectAnimPath(entry.effectId);
  // A new sort can bring another effect to this position, so an existing sprite gets the new
  // animation instead of a second sprite being stacked on top of it.
  if (auto* eff = effect_.as<AnimateSprite>()) {
    eff->SetAnimation(anim.path, anim.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  } else if (Node* icon = Child(*this, "img_bubble_icon")) {
    auto made = XUI::CreateAnimateSprite(anim.path, anim.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
    made->setScale(kEffectScale);
    // The sprite is added to the cell's view and not to the icon, so it has to copy the icon's
    // position. If there is no view, the reference stays empty and the next draw tries again.
    made->setPosition(icon->getPosition());
    if (Layout* v = GetView()) effect_ = NodeRef(v->addChild(std::move(made), 5));
  }
  SetRedRemindEffect();
}

void DLTXItemCell::SetRedRemindEffect() {
  CoolChatData* d = CoolChatData::Instance;
  if (!IsCreated() || !d) return;
  ShowDot(*this, remind_, "img_bubble_cell_bg", d->GetRedByIndex(3, GetEffectType()), true);
}

// ---- emoji groups ----

void EmojiGroupItemCell::CreateChild() {
  // The base call comes first, since the shade takes its place and size from a node of the
  // finished layout.
  BaseRender::CreateChild();
  Node* bg = Child(*this, "img_emoji_group_cell_bg");
  Layout* v = GetView();
  if (!bg || !v) return;
  const Size s = bg->getContentSize();
  auto shade = XUI::CreateLayout(bg->getPositionX(), bg->getPositionY(), s.width, s.height - kShadeLess);
  shade->setBackGroundColor(Color3B{0, 0, 0});
  shade->setBackGroundColorOpacity(kShadeOpacity);
  shade->setVisible(false);
  // Layer 20 lies above the emoji sprites, which are added at 10, so the shade dims them too. It
  // starts hidden, and OnFlush shows it for locked groups.
  shade_ = NodeRef(v->addChild(std::move(shade), 20));
}

void EmojiGroupItemCell::OnFlush() {
  CoolChatData* d = CoolChatData::Instance;
  const int g = Position(data_);
  const EmojiGroup* group = d ? d->getEmojiConfigGroupByIndex(g) : nullptr;
  if (!group) return;
  const int level = d->getEmojiLevel();
  // Decided by the emoji level and not by the server's group bits: a group that needs level 3 is
  // locked at level 2 and opens at 3. The result sets the text colour, both flags and the shade.
  const bool unlocked = group->activeCond <= level;
  const std::string line = Language::Instance ? Language::Instance->Format("CoolChat", "ActiveLevelDesc",
                                                                           unlocked ? "36ff00" : "ff0000", level,
                                                                           group->activeCond)
                                              : std::string();
  SetRich(*this, "rich_emoji_level_active", line, 18, true);
  // The number of emojis differs between groups, so old sprites are removed and made anew. They
  // leave the scene before the references are cleared, otherwise they would stay on screen with
  // nothing pointing to them.
  for (NodeRef& e : emojis_)
    if (Node* n = e.get()) n->removeFromParent();
  emojis_.clear();
  Layout* v = GetView();
  if (v) {
    const Size size = v->getContentSize();
    const float slot = size.width / kSlots;
    int k = 1;
    for (const auto& [emoji_id, scale] : group->emojiIds) {
      // The cell has room for kSlots emojis; further ones in the group are not drawn.
      if (k > kSlots) break;
      const AnimRes anim = ResPath::GetEmojiAnimPath(emoji_id);
      auto sprite = XUI::CreateAnimateSprite(anim.path, anim.name, AnimateSprite::kEndlessLoops, kEmojiFrameTime);
      sprite->setScale(static_cast<float>(scale));
      // The x value is the middle of the slot: with slots 100 wide the first emoji is at 10 + 80 /
      // 2 = 50 and the second at 150.
      sprite->setPosition(10 + (slot - 20) / 2 + slot * static_cast<float>(k - 1), size.height / 2 - 20);
      emojis_.emplace_back(v->addChild(std::move(sprite), 10));
      ++k;
    }
  }
  if (Node* on = Child(*this, "img_active_flag_emoji_view")) on->setVisible(unlocked);
  if (Node* off = Child(*this, "img_un_active_flag_emoji")) off->setVisible(!unlocked);
  if (Node* shade = shade_.get()) shade->setVisible(!unlocked);
}

// ---- attribute rows ----

void CoolChatAttrItem::OnFlush() {
  // The target control's name is a member, so the same class can serve layouts that name their
  // text differently.
  auto it = node_t_list.find(rich_name_);
  auto* rich = it == node_t_list.end() ? nullptr : dynamic_cast<RichText*>(it->second.get());
  if (!rich) return;
  const ViewValue& type = data_["type_str"];
  const ViewValue& value = data_["value_str"];
  // A row without both strings is blanked, so a reused row does not keep the text of its previous
  // attribute.
  if (!type.IsString() || !value.IsString()) {
    RichTextUtil::ParseRichText(rich, "", 18);
    return;
  }
  RichTextUtil::ParseRichText(
      rich, Language::Instance ? Language::Instance->Format("Role", "Attr_Item", type.AsString(), value.AsString()) : "", 18);
}
