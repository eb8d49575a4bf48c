#pragma once
// ConsignmentType: the auction house's search groups, as the item kind names read them: each
// group's name and the item types it holds. Null until loaded, which counts as empty.
#include <memory>
#include <string>
#include <vector>

struct ConsignmentGroup {
  std::string name;
  std::vector<int> types;
};
struct ConsignmentTypeTable {
  std::vector<ConsignmentGroup> typeList;
};
inline std::shared_ptr<const ConsignmentTypeTable> ConsignmentType;
