#include "game/common/common_data_manager.h"

int64_t CommonDataManager::AttrWeight(int attr_type) {
  switch (attr_type) {
    case 5:
    case 7:
      return 1;
    case 9: case 11: case 13: case 15: case 17: case 19:
      return 10;
    case 21: case 23: case 25: case 27:
      return 8;
    default:
      return 0;
  }
}

std::vector<ItemStaticAttr> CommonDataManager::GetOneEquipWashAttr(const ItemRecord& record) {
  const int64_t words[] = {record.smith_1, record.smith_2, record.smith_3, record.smith_4, record.smith_5};
  std::vector<ItemStaticAttr> out;
  const int n = record.smith_count < 0 ? 0 : (record.smith_count > 5 ? 5 : record.smith_count);
  for (int i = 0; i < n; ++i) {
    const int64_t w = words[i];
    if (w == 0) continue;
    out.push_back({static_cast<int>(w & 0xFF), w >> 16});
  }
  return out;
}
