/*
 * Draws one skin cell from layered images and works out its worn and grey states afresh on each
 * flush. CreateChild builds the background, icon, worn mark and red dot, and OnFlush then only
 * switches their pictures, visibility and greyness. The selection frame is made separately by
 * CreateSelectEffect. The cell's view owns the nodes, and the members are references that are
 * tested before use.
 */
#include "game/hua_shen/magic_huan_shen_item.h"

#include "base/log.h"
#include "game/cloth/role_cloth_data.h"
#include "game/common/res_path.h"
#include "game/hua_shen/hua_shen_data.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {
constexpr int kIconZ = 1, kWornZ = 3, kRemindZ = 4, kSelectZ = 10;
}  // namespace

void MagicHuanShenItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // Only a view without a width gets the default size. At 80 x 80 the icon is centred at (40, 40),
  // the worn mark at (62, 66) and the red dot at (72, 72).
  if (view->getContentSize().width <= 0) view->setContentSize(Size(kSize, kSize));
  const Size s = view->getContentSize();
  auto bg = ImageView::create(ResPath::GetFCommon("item_bg_4"));
  bg->setPosition(s.width / 2, s.height / 2);
  view->addChild(std::move(bg), 0);
  auto icon = ImageView::create();
  icon->setPosition(s.width / 2, s.height / 2);
  icon->setContentSize(Size(kIconSize, kIconSize));
  icon_ = NodeRef(view->addChild(std::move(icon), kIconZ));
  auto worn = ImageView::create(ResPath::GetFCommon("wear_mark"));
  worn->setPosition(s.width - 18, s.height - 14);
  worn_ = NodeRef(view->addChild(std::move(worn), kWornZ));
  auto remind = ImageView::create(ResPath::GetFCommon("remind_bg_1"));
  remind->setPosition(s.width - 8, s.height - 8);
  remind_ = NodeRef(view->addChild(std::move(remind), kRemindZ));
}

// The highlight is the render's own (66 x 66, centred), shown and hidden with the selection.
void MagicHuanShenItem::CreateSelectEffect() {
  // Keeps a repeated call from stacking a second frame over the first.
  if (select_.get()) return;
  Layout* view = GetView();
  if (!view) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  const Size s = view->getContentSize();
  // Centred by halving the spare room: in a cell of 80 the frame of 66 starts at 7 on both axes.
  auto frame = XUI::CreateImageViewScale9((s.width - kSelectSize) / 2, (s.height - kSelectSize) / 2, kSelectSize, kSelectSize,
                                          ResPath::GetFCommon("seclect_cell_2"), Rect(10, 10, 10, 10));
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  select_ = NodeRef(view->addChild(std::move(frame), kSelectZ));
}

void MagicHuanShenItem::OnSelectChange(bool is_select) {
  if (Node* frame = select_.get()) frame->setVisible(is_select);
}

void MagicHuanShenItem::OnFlush() {
  Node* icon = icon_.get();
  Node* worn = worn_.get();
  if (Node* remind = remind_.get()) remind->setVisible(false);
  const WardrobeEntry* entry = data_.AsObject<WardrobeEntry>();
  // A cell without an entry hides its pictures, so nothing remains of the skin it showed before.
  if (!entry) {
    if (icon) icon->setVisible(false);
    if (worn) worn->setVisible(false);
    return;
  }
  if (auto* img = dynamic_cast<ImageView*>(icon)) {
    img->loadTexture(ResPath::GetItem(entry->iconId));
    img->setVisible(true);
  }
  const RoleClothData* cloth = RoleClothData::Instance;
  const WardrobeRecord* owned = cloth ? cloth->GetFashionDataByType(entry->nType, entry->group) : nullptr;
  const RoleClothRow* cfg = owned && cloth ? cloth->GetFahionItemCfgById(owned->itemId) : nullptr;
  // A skin the role does not own, or one without a config row, is judged at level 0.
  const int level = cfg ? cfg->nLevel : 0;
  const HuaShenData* data = HuaShenData::Instance;
  // The worn check needs the show ids of the owned item's config, so without an owned record or
  // its row the mark stays hidden.
  const bool wearing = owned && cfg && data && data->IsWeartMagic(cfg->showId);
  // OnSelectSkinCell in HuaShenView makes the same test with the same level; change both together,
  // or the grey icon and the wear button will disagree.
  const bool active = HuaShenData::IsActivationMagic(entry->nType, level).first;
  if (worn) {
    worn->setVisible(wearing);
    worn->setGray(!active);
  }
  if (icon) icon->setGray(!active);
}

bool MagicHuanShenItem::IsWornShown() const {
  const Node* worn = worn_.get();
  // False also before CreateChild has made the mark.
  return worn && worn->isVisible();
}

bool MagicHuanShenItem::IsIconGray() const {
  const Node* icon = icon_.get();
  return icon && icon->isGray();
}
