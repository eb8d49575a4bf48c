#pragma once
// LooseRow: a table cell written as a list of mixed values, where one element may itself be a
// list of rows (a client action {name, {{scene, x, y}, ...}}): the scalars in `values` by
// position (a nested element leaves nil at its place) and the nested element's rows in `rows`.
#include <vector>

#include "base/loose_value.h"

struct LooseRow {
  LooseList values;
  std::vector<LooseList> rows;
  friend bool operator==(const LooseRow&, const LooseRow&) = default;
};
