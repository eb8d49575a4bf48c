/*
 * Keeps the login milestones of both step channels in one shared list, writes them to the debug
 * log, and works out the scale for full-screen pictures.
 */
#include "game/login/main_prober.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/director.h"

std::vector<MainProber::Entry>& MainProber::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void MainProber::Reset() {
  Entries().clear();
  has_step2 = true;
  user_id.clear();
  server_id.clear();
}

void MainProber::Step(int step, std::vector<std::string> values) {
  std::string line;
  for (const auto& v : values) line += " " + v;
  DebugLog("[MainProber] step ", step, line);
  Entries().push_back({step, false, std::move(values)});
  // Only the newest 200 entries stay; the oldest goes first, whichever channel it came from.
  if (Entries().size() > 200) Entries().erase(Entries().begin());
}

void MainProber::Step2(int code, const std::string& uid, const std::string& sid, std::vector<std::string> values) {
  DebugLog("[MainProber] step2 ", code, " ", uid, " ", sid);
  // The ids lead the stored values: a call with {name} is kept as {uid, sid, name}.
  values.insert(values.begin(), {uid, sid});
  Entries().push_back({code, true, std::move(values)});
  if (Entries().size() > 200) Entries().erase(Entries().begin());
}

float MainProber::GetWinSizeScale() {
  if (!Director::Instance) return 1.0f;
  const Size win = Director::Instance->GetWinSize();
  if (win.width <= 0 || win.height <= 0) return 1.0f;
  // On a 1420 x 640 screen the ratios are 1.25 and 1, so 1.25 is used and the picture covers the
  // width.
  return std::max(win.width / static_cast<float>(GAME_DESIGN_WIDTH), win.height / static_cast<float>(GAME_DESIGN_HEIGHT));
}
