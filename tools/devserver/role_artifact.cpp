/*
 * Turns a scenario object into artifact state, changes that state by request, and builds the
 * frames that report it. LoginFrames has to run before the award time means anything for a
 * scenario with a delay, because only there is the delay turned into a point in time. Each change
 * in Handle is made before its frame is built, so an answer shows the new state.
 */
#include "role_artifact.h"

#include <stdexcept>

#include "frame.h"
#include "protocol/artifact_msg.h"
#include "protocol/chop_kill_msg.h"

namespace {
constexpr int kArtifactActive = 17;
constexpr int kActivate = 1, kTakeAward = 2;
constexpr int kPages = 4;
}  // namespace

RoleArtifact RoleArtifact::Starting(const std::optional<nlohmann::json>& a) {
  RoleArtifact r;
  if (!a) return r;
  if (!a->is_object()) throw std::runtime_error("artifact is not an object");
  if (a->contains("flags")) {
    if (!(*a)["flags"].is_number_unsigned() && !(*a)["flags"].is_number_integer())
      throw std::runtime_error("artifact.flags is not a whole number");
    r.flags = (*a)["flags"].get<uint32_t>();
  }
  if (a->contains("award_in")) {
    if (!(*a)["award_in"].is_number_integer()) throw std::runtime_error("artifact.award_in is not a number of seconds");
    r.award_in = (*a)["award_in"].get<int64_t>();
  }
  if (a->contains("award_count")) {
    if (!(*a)["award_count"].is_number_integer()) throw std::runtime_error("artifact.award_count is not a count");
    r.award_count = (*a)["award_count"].get<int>();
  }
  if (a->contains("pages")) {
    const nlohmann::json& pages = (*a)["pages"];
    if (!pages.is_object()) throw std::runtime_error("artifact.pages is not an object of pages");
    for (const auto& [key, list] : pages.items()) {
      // std::stoi throws its own exception for a key that does not begin with a number.
      const int page = std::stoi(key);
      if (page < 1 || page > kPages || !list.is_array()) throw std::runtime_error("artifact.pages holds a page that is not 1 to 4");
      std::vector<int> levels;
      for (const auto& v : list) {
        if (!v.is_number_integer()) throw std::runtime_error("artifact.pages holds a value that is not a level");
        levels.push_back(v.get<int>());
      }
      r.pages[page] = std::move(levels);
    }
  }
  return r;
}

std::vector<std::string> RoleArtifact::LoginFrames(int64_t now_mini) {
  // Runs once per delay: clearing award_in keeps a later login from starting the wait again.
  if (award_in) {
    award_time = now_mini + *award_in;
    award_in.reset();
  }
  return {InfoFrame(), LevelFrame(std::nullopt)};
}

std::string RoleArtifact::InfoFrame() const {
  SCArtifactInfo m;
  m.flags = flags;
  m.awardTime = award_time;
  m.awardCount = award_count;
  return Frame(m);
}

std::string RoleArtifact::LevelFrame(std::optional<int> page) const {
  SCThreeCountriesLevelInfo m;
  // Without a page every stored page goes out; with one, a page that holds no levels leaves the
  // map empty.
  for (const auto& [p, levels] : pages)
    if (!page || p == *page) m.levelMap[p] = std::vector<int32_t>(levels.begin(), levels.end());
  return Frame(m);
}

std::optional<std::vector<std::string>> RoleArtifact::Handle(const std::string& name, const nlohmann::json& f,
                                                             int64_t now_mini, int interval, double mini_per_second) {
  if (name == "CSArtifactReq") {
    const int type = f.value("onType", 0);
    const int index = f.value("index", 0);
    if (type == kActivate) {
      // Index 3 sets bit 2, which is value 4. The range check also keeps the shift below the 32
      // bits of the flags, beyond which it would be undefined.
      if (index >= 1 && index <= 32) flags |= 1u << (index - 1);
      return std::vector<std::string>{InfoFrame(), Frame(SCOpResult{kArtifactActive, 1})};
    }
    if (type == kTakeAward) {
      ++award_count;
      // Counted from now, not from the earlier award time: interval 60 at 10 units a second gives
      // now + 600.
      award_time = now_mini + static_cast<int64_t>(interval * mini_per_second);
      return std::vector<std::string>{InfoFrame()};
    }
    return std::vector<std::string>{};
  }
  if (name == "CSSgFaBaoReq") {
    const int page = f.value("pageIndex", 0);
    const int t = f.value("itemIndex", 0);
    if (page >= 1 && page <= kPages && t >= 1) {
      std::vector<int>& levels = pages[page];
      // Levels grow on demand: raising treasure 3 on an empty page first makes {0, 0, 0}, then {0,
      // 0, 1}.
      if (static_cast<size_t>(t) > levels.size()) levels.resize(static_cast<size_t>(t), 0);
      ++levels[static_cast<size_t>(t - 1)];
    }
    return std::vector<std::string>{LevelFrame(page)};
  }
  return std::nullopt;
}
