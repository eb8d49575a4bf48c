/*
 * Loads the preview table into one list shared by the whole process and answers for a role from
 * that list and its claimed set. A feature's id is its place in the list plus one, so the state
 * and the claims must be given the same list in the same order.
 */
#include "role_preview.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "protocol/func_open_preview_msg.h"
#include "runtime/net/protocol_pool.h"

const std::vector<PreviewFeature>& PreviewFeatures(const std::string& assets_dir) {
  // The first call's directory decides the list for good, and an empty result after a failed parse
  // is kept as well.
  static const std::vector<PreviewFeature> features = [&] {
    std::vector<PreviewFeature> out;
    std::ifstream in(assets_dir + "/scripts/config/server/config/FuncOpen/FuncOpenAwardCfg.json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
      std::fprintf(stderr, "devserver: no feature preview table under %s\n", assets_dir.c_str());
      return out;
    }
    const nlohmann::json list = doc.value("FuncOpenAwardCfg", nlohmann::json::object()).value("funcList", nlohmann::json::array());
    for (const nlohmann::json& e : list) {
      PreviewFeature f;
      f.need_level = e.value("needLevel", 0);
      const nlohmann::json awards = e.value("awards", nlohmann::json::array());
      if (awards.is_array() && !awards.empty() && awards[0].is_object()) {
        f.item_id = awards[0].value("id", 0);
        f.count = awards[0].value("count", 0);
      }
      out.push_back(f);
    }
    return out;
  }();
  return features;
}

std::string RolePreview::StateFrame(const std::vector<PreviewFeature>& features, int64_t level) const {
  SCFuncOpenAward msg;
  msg.nState = claimed.size() < features.size() ? 1 : 0;
  for (size_t i = 0; i < features.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    // At level 30, needs of 10, 30 and 50 with feature 1 claimed give 2, 1, 0.
    msg.tFlag.push_back(claimed.count(id) ? 2 : features[i].need_level <= level ? 1 : 0);
  }
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

std::optional<std::pair<int, int>> RolePreview::Claim(const std::vector<PreviewFeature>& features, int index, int64_t level) {
  // The range check must precede the index - 1 lookup below.
  if (index < 1 || index > static_cast<int>(features.size()) || claimed.count(index)) return std::nullopt;
  const PreviewFeature& f = features[index - 1];
  if (f.need_level > level) return std::nullopt;
  claimed.insert(index);
  return std::make_pair(f.item_id, f.count);
}
