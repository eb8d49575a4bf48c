/*
 * Answers two golden body requests without keeping state of its own: a level request returns the
 * new level for the caller to set, and a wear request finds the piece in the bag, picks its
 * position and lets RoleItems move it.
 */
#include "role_golden_body.h"

#include <cstdio>

#include "role_items.h"

int RoleGoldenBody::PositionOf(int sub_type, bool right) {
  // Sub-types 1..8 -> the cell among the eleven: weapon, dress, helmet, necklace, (decoration),
  // bracelets, rings, girdle, shoes.
  constexpr int kCell[] = {0, 1, 2, 3, 5, 7, 9, 10};
  if (sub_type < 1 || sub_type > 8) return -1;
  const bool twin = sub_type == 5 || sub_type == 6;
  // Bracelets and rings take two cells each: sub-type 5 gives 325 on the left and 326 on the
  // right, sub-type 8 gives 330. The right flag has no effect on the others.
  return kFirstPos + kCell[sub_type - 1] + (twin && right ? 1 : 0);
}

std::optional<RoleGoldenBody::Answer> RoleGoldenBody::Handle(const std::string& name, const nlohmann::json& fields,
                                                             int64_t level, RoleItems& items,
                                                             const std::string& assets_dir) {
  if (name == "CSReqGoldenBodyInfo") return Answer{{}, level + 1};
  if (name != "CSGoldenBodyWearEquip") return std::nullopt;
  const int64_t series = fields.value("series", int64_t{0});
  int item_id = 0;
  for (const auto& r : items.bag)
    if (r.series == series) item_id = r.item_id;
  if (item_id == 0 || RoleItems::ItemTypeOf(assets_dir, item_id) != 1) {
    std::fprintf(stderr, "devserver: golden body wear of series %lld refused: no base piece in the bag\n",
                 static_cast<long long>(series));
    return Answer{};
  }
  const int sub = RoleItems::ItemSlotOf(assets_dir, item_id);
  int pos = PositionOf(sub, false);
  if (pos < 0) {
    std::fprintf(stderr, "devserver: golden body wear of item %d refused: no position\n", item_id);
    return Answer{};
  }
  const int right = PositionOf(sub, true);
  // The two positions differ only for bracelets and rings, so other pieces keep `pos`.
  if (right != pos && items.worn.count(pos) && !items.worn.count(right)) pos = right;
  return Answer{items.Wear(pos, series), std::nullopt};
}
