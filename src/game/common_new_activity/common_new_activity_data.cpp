#include "game/common_new_activity/common_new_activity_data.h"

#include "base/text.h"

CommonNewActivityData::CommonNewActivityData() {
  // Host windows 1 to 27; window 24 is the trailer's.
  for (int i = 1; i <= 27; ++i) {
    std::string view = Str("CommonNewActivityView", i);
    if (i == 24) {
      fun_open_checks_.emplace_back(view, [this] { return IsOpenTrailer(); });
    } else {
      fun_open_checks_.emplace_back(view, std::vector<std::string>{},
                                    [this](const std::string& name, std::optional<int>) {
                                      return CanShowResult{GetIsOpen(name), ""};
                                    });
    }
  }
}
