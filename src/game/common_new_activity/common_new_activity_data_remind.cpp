// The festival red-dot names that the reminder manager knows. Inside the store a red dot is a
// (window, page type) pair; its name, "<window name>_<page type>", exists only where the
// reminder manager is called.
#include <algorithm>
#include <iterator>

#include "game/common_new_activity/common_new_activity_data.h"

namespace {

// (window, page type), in window order: 117 names over 26 windows; window 24, the trailer's,
// has none.
constexpr std::pair<int, int> kRemindNames[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 5},
    {2, 1}, {2, 5}, {2, 8}, {2, 10}, {2, 15}, {2, 16},
    {3, 10}, {3, 16},
    {4, 8}, {4, 10}, {4, 13}, {4, 21}, {4, 36}, {4, 37}, {4, 60},
    {5, 3}, {5, 5}, {5, 22},
    {6, 1}, {6, 5}, {6, 16}, {6, 24}, {6, 25}, {6, 27},
    {7, 5}, {7, 16}, {7, 29}, {7, 30}, {7, 31},
    {8, 5}, {8, 32},
    {9, 1}, {9, 5}, {9, 7}, {9, 10}, {9, 16}, {9, 33},
    {10, 1}, {10, 10}, {10, 16}, {10, 17}, {10, 35}, {10, 36},
    {11, 2}, {11, 17}, {11, 32}, {11, 37}, {11, 38}, {11, 39},
    {12, 10}, {12, 16}, {12, 40},
    {13, 1}, {13, 5}, {13, 10}, {13, 16}, {13, 19},
    {14, 42}, {14, 43},
    {15, 45}, {15, 46},
    {16, 1}, {16, 3}, {16, 7}, {16, 10}, {16, 15}, {16, 49},
    {17, 1}, {17, 10}, {17, 16}, {17, 19}, {17, 50},
    {18, 5}, {18, 15}, {18, 53}, {18, 54},
    {19, 10}, {19, 32},
    {20, 5}, {20, 16}, {20, 57}, {20, 58}, {20, 59},
    {21, 10}, {21, 52}, {21, 60},
    {22, 3}, {22, 5}, {22, 62}, {22, 63}, {22, 64},
    {23, 7}, {23, 10}, {23, 47}, {23, 48}, {23, 56}, {23, 66},
    {25, 10}, {25, 61}, {25, 70}, {25, 71}, {25, 72}, {25, 73},
    {26, 1}, {26, 10}, {26, 15}, {26, 16}, {26, 74},
    {27, 10}, {27, 31}, {27, 73}, {27, 76}, {27, 78},
};
static_assert(std::size(kRemindNames) == 117);

}  // namespace

bool IsFestivalRemindName(int view, int page_type) {
  return std::find(std::begin(kRemindNames), std::end(kRemindNames), std::pair<int, int>(view, page_type)) !=
         std::end(kRemindNames);
}

std::vector<std::pair<int, int>> FestivalRemindNames() { return {std::begin(kRemindNames), std::end(kRemindNames)}; }
