#pragma once
// PetExerciseBodyConfig: the companion forms, as the item kinds read them: the form items
// (item id keys of itemMap). Null until loaded, which counts as empty.
#include <memory>

#include "config/core/keyed_rows.h"

struct PetExerciseBodyTable {
  KeyedRows<int, int> itemMap;
};
inline std::shared_ptr<const PetExerciseBodyTable> PetExerciseBodyConfig;
