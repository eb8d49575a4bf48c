/*
 * Draws a position cell from an imbue record and places it, with its caption and red dot, on a
 * page. PlaceOnPage adds the cell to the page and hands the caption and dot back to the caller,
 * which fills and shows them. SetRecord supplies the data, and OnFlush turns it into the position
 * picture and the looping level effect.
 */
#include "game/equipment/yuling_render.h"

#include <string>

#include "base/log.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/qianghua_render.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/xui.h"

namespace {
constexpr int kCellZ = 100;
constexpr int kCaptionZ = 99;
constexpr float kCaptionDx = -16;
constexpr float kCaptionDy = -5;
constexpr float kCaptionW = 104;
constexpr float kCaptionH = 24;
constexpr float kRemindAt = 65;
}  // namespace

// Defined here because the header only forward-declares AnimateSprite, and the cast needs the full
// type.
AnimateSprite* YuLingRender::cell_effect() const { return effect_.as<AnimateSprite>(); }

YuLingRender::Marks YuLingRender::PlaceOnPage(Node* page, const Rect& r, const Size& size) {
  Marks marks;
  // Without a page the cell is not placed, and both references come back empty.
  if (!page) return marks;
  SetContentSize(size);
  // Half the size difference on each side centres the cell: a 72 wide cell on an 80 wide
  // placeholder at x 10 lands at x 14.
  SetPosition(r.origin.x + (r.size.width - size.width) / 2, r.origin.y + (r.size.height - size.height) / 2);
  AddTo(page, kCellZ);
  // The y is the placeholder's bottom minus 29: the gap of 5 plus the caption's own height of 24.
  auto caption = XUI::CreateRichText(r.origin.x + kCaptionDx, r.origin.y + kCaptionDy - kCaptionH, kCaptionW, kCaptionH);
  marks.caption = page->addChild(std::move(caption), kCaptionZ);
  if (Node* dot = CommonFunc::CreateRemindEffect(GetView(), kCellZ, kRemindAt, kRemindAt)) {
    dot->setVisible(false);
    marks.dot = dot;
  }
  return marks;
}

void YuLingRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto pic = XUI::CreateImageView(kCentre, kCentre, ResPath::GetFCommon("equip_cell_1"));
  pic->setAnchorPoint({0.5f, 0.5f});
  picture_ = v->addChild(std::move(pic), 10);
  auto eff = AnimateSprite::create();
  eff->setPosition(kCentre, kCentre);
  eff->setVisible(false);
  effect_ = v->addChild(std::move(eff), 11);
}

void YuLingRender::OnFlush() {
  const EQUIP_STRENGTHEN_INFO* r = GetRecord();
  if (!r) return;
  if (auto* pic = picture())
    pic->loadTexture(ResPath::GetFCommon("equip_cell_" + std::to_string(EquipmentData::GetEquipIndex(r->slot))));
  AnimateSprite* eff = cell_effect();
  if (!eff) return;
  if (r->strengthen_level > 0) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(EquipmentData::GetYuLingCellEffect(r->strengthen_level));
    // The sheet is compared first so that a redraw with the same effect does not restart the
    // running animation. Levels that share an effect keep playing it.
    if (eff->GetSheet() != res.path) eff->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  }
  eff->setVisible(r->strengthen_level != 0);
}

void YuLingRender::CreateSelectEffect() { select_ = QianghuaRender::AddSelectFrame(GetView(), 999); }

void YuLingRender::OnSelectChange(bool is_select) {
  if (Node* f = select_.get()) f->setVisible(is_select);
}
