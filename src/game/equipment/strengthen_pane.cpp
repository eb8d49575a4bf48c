/*
 * Turns a level's attributes, stars and cost into text and pictures, and animates two cells
 * changing places. The functions keep no state between calls; the caller owns the nodes and cells
 * and passes them in. ShowStars takes its pictures from a callback, and GradeStarImage suits that
 * role: its empty result for an unknown grade makes ShowStars leave the stars alone.
 */
#include "game/equipment/strengthen_pane.h"

#include <algorithm>
#include <iterator>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/qianghua_render.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"

namespace StrengthenPane {

using RoleAttrFormat::ToAttrListF;

LevelAttrs FormatLevelAttrs(const AttrList* cur, const AttrList* next) {
  LevelAttrs out;
  // With both lists null the content is formatted from an empty list.
  const AttrListF now = cur ? ToAttrListF(*cur) : RoleAttrFormat::SetZeroAttrList(next ? ToAttrListF(*next) : AttrListF{});
  out.now = RoleAttrFormat::FormatAttrContent(now);
  if (next)
    for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(ToAttrListF(*next), RoleAttrFormat::RoleProf()))
      out.next_rows.push_back(ViewValue::Map({{"type_str", r.type_str}, {"value_str", r.value_str}}));
  return out;
}

std::string GradeStarImage(int grade, bool lit, bool past_as_last) {
  struct StarImages {
    const char* off;
    const char* on;
  };
  static constexpr StarImages kStars[] = {
      {"img_star_4", "img_star_3"}, {"img_yue_2", "img_yue_1"}, {"img_yang_2", "img_yang_1"}};
  constexpr int kGrades = static_cast<int>(std::size(kStars));
  if (grade < 0 || (grade >= kGrades && !past_as_last)) return {};
  // With past_as_last, grade 5 becomes min(5, 2) = 2, the last pair. The test above has already
  // refused negative grades, so the index stays in range.
  const StarImages& g = kStars[std::min(grade, kGrades - 1)];
  return ResPath::GetFCommon(lit ? g.on : g.off);
}

void ShowStars(const std::vector<NodeRef>& stars, int level,
               const std::function<std::string(int grade, bool lit)>& image) {
  const auto star = EquipmentData::FormatStrengthStar(level);
  if (!star || star->grade < 0) return;
  const std::string lit = image(star->grade, true);
  const std::string unlit = image(star->grade, false);
  // Both names are checked before the first star changes, so a row never ends up half updated.
  if (lit.empty() || unlit.empty()) return;
  // k counts from 0 and stars from 1: with star 3, k = 0 to 2 are lit and k = 3 is not.
  for (size_t k = 0; k < stars.size(); ++k)
    if (auto* img = stars[k].as<ImageView>()) img->loadTexture(static_cast<int>(k) + 1 <= star->star ? lit : unlit);
}

std::optional<CostLines> FormatCost(const EquipmentData::StrengthenCost& cost) {
  const ItemConfigRecord* item = ItemData::Instance ? ItemData::Instance->GetItemConfig(cost.item_id) : nullptr;
  if (!item) return std::nullopt;
  // No second test of ItemData is needed, since a found item proves that the instance exists.
  const int64_t held = ItemData::Instance->GetItemNumInBagById(cost.item_id);
  CostLines out;
  // Holding exactly the count is enough. The flag is set even without Language, when both lines
  // stay empty.
  out.enough = held >= cost.count;
  if (Language::Instance) {
    out.material = Language::Instance->Format("Equipment", out.enough ? "NeedMaterial1" : "NeedMaterial2", item->name,
                                              held, cost.count);
    out.coin = Language::Instance->Format("Equipment", "NeedCoin", cost.bind_coin);
  }
  return out;
}

void RunSwap(QianghuaRender& leaving, QianghuaRender& arriving, Vec2 select_pos, Vec2 clicked_pos, Vec2 old_pos,
             double seconds, std::function<void()> on_end) {
  leaving.SetPosition(select_pos.x, select_pos.y);
  leaving.SetVisible(true);
  arriving.SetPosition(clicked_pos.x, clicked_pos.y);
  arriving.SetVisible(true);
  if (Layout* v1 = leaving.GetView()) {
    // The callback holds a NodeRef and tests it, rather than keeping a bare pointer to the view.
    NodeRef self(v1);
    // Ends a move still running from an earlier swap, which would otherwise pull the cell to
    // another place.
    v1->stopAllActions();
    v1->runAction(Sequence::make(MoveTo::create(seconds, old_pos), CallFunc::create([self] {
                                   if (Node* n = self.get()) n->setVisible(false);
                                 })));
  }
  if (Layout* v2 = arriving.GetView()) {
    v2->stopAllActions();
    // on_end runs only as the last step of this sequence, so it is not called when the arriving
    // cell has no view or its actions are stopped early.
    v2->runAction(Sequence::make(MoveTo::create(seconds, select_pos), CallFunc::create(std::move(on_end))));
  }
}

}  // namespace StrengthenPane
