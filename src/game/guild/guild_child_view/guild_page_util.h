#pragma once
// Small helpers the guild window's pages share: texts of the guild group, labels and rich texts
// found by name, a render's parts, model path functions in the displays' form.
#include <cstdint>
#include <string>
#include <utility>

#include "config/text/text_tables.h"
#include "game/common/res_path_anim.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"

namespace guild_page {

inline std::string GuildText(const char* key) {
  return Language::Instance ? Language::Instance->TextAt({"Guild", key}) : std::string();
}
template <class... A>
std::string GuildFormat(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("Guild", key, args...) : std::string();
}
inline Node* Part(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}
inline void SetLabel(Node* node, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(node)) l->setString(text);
}
inline void SetRich(Node* node, const std::string& markup, float font_size = 20) {
  if (auto* r = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(r, markup, font_size);
}
inline ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

}  // namespace guild_page
