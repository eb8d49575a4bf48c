#include "role_boss_illustrated.h"

#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"

namespace {
// Group 1's first slot's purple card and group 2's second slot's blue card (the shipped
// manual's card ids: 9500 + 100 (group - 1) + 10 slot + quality).
constexpr int32_t kDefaultBag[] = {9513, 9622};
}  // namespace

RoleBossIllustrated RoleBossIllustrated::Starting(const std::optional<nlohmann::json>& section) {
  RoleBossIllustrated r;
  if (!section) return r;
  r.bag.assign(std::begin(kDefaultBag), std::end(kDefaultBag));
  if (!section->is_object()) throw std::runtime_error("boss_illustrated is not an object");
  const nlohmann::json& j = *section;
  if (j.contains("cards")) refl::FromJson(j["cards"], r.info.tBossList, "boss_illustrated.cards");
  if (j.contains("n_limit_exp")) {
    if (!j["n_limit_exp"].is_number_integer()) throw std::runtime_error("boss_illustrated.n_limit_exp is not a whole number");
    r.info.n_limit_exp = j["n_limit_exp"].get<int64_t>();
  }
  if (j.contains("bag")) refl::FromJson(j["bag"], r.bag, "boss_illustrated.bag");
  return r;
}

std::string RoleBossIllustrated::InfoFrame() const { return Frame(info); }
