#pragma once
// The records of the shared decompose selection: a candidate is a copy of a bag record taken at
// the scan (later changes of the bag's record do not reach it) with its decompose kind; a
// material is one line of the preview, the first award row met for an item id with the summed
// counts of every row of that id.
#include <cstdint>
#include <optional>

#include "game/common/common_struct.h"

struct DecomposeRecord : ItemRecord {
  int dec_type = 0;  // DECOMPOSE_TYPE, 0 for an item without a decompose kind
};

struct DecomposeMaterial {
  int id = 0;    // the item (a virtual item stands for id 0 of a money award)
  int type = 0;  // the award type of the first row met
  // The sums; a count is absent while no row of the id carried it (its label shows no range).
  std::optional<int64_t> minCount;
  std::optional<int64_t> maxCount;
};
