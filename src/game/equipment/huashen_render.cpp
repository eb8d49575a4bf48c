/*
 * Draws a transformation cell from its record: the position picks the picture, and the level picks
 * the looping effect and whether it shows. The attribute row reuses its base drawing and then
 * hides the icon.
 */
#include "game/equipment/huashen_render.h"

#include <iterator>
#include <string>

#include "config/server/yu_ling_equip_table.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"

const char* HuaShenRender::PictureOf(int position) {
  // Picture numbers do not simply follow the positions: position 4 gives "3", 5 gives "5" and 6
  // gives "7".
  static constexpr const char* kPictures[] = {"0", "1", "2", "3", "5", "7"};
  if (position < 1 || position > static_cast<int>(std::size(kPictures))) return "";
  return kPictures[position - 1];
}

void HuaShenRender::OnFlush() {
  const EQUIP_STRENGTHEN_INFO* r = GetRecord();
  if (!r) return;
  if (auto* pic = picture()) pic->loadTexture(ResPath::GetFCommon(std::string("equip_cell_") + PictureOf(r->slot)));
  AnimateSprite* eff = cell_effect();
  if (!eff) return;
  if (r->strengthen_level > 0) {
    const int id = YuLingEquipConfig ? YuLingCellEffect(*YuLingEquipConfig, r->strengthen_level, true) : kYuLingDefaultCellEffect;
    const AnimRes res = ResPath::GetEffectUiAnimPath(id);
    // Reassigned only when the sheet changes, so a flush at the same level does not restart the
    // loop.
    if (eff->GetSheet() != res.path) eff->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  }
  eff->setVisible(r->strengthen_level != 0);
}

void HuashenCurAttrItem::OnFlush() {
  NextAttrItem::OnFlush();
  if (auto it = node_t_list.find("img_icon"); it != node_t_list.end() && it->second.get()) it->second.get()->setVisible(false);
}
