#include "platform/scene/stand_in.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"

namespace {

bool g_show_names = false;

StandInSizeDeclarer& Declarer() {
  static StandInSizeDeclarer d;
  return d;
}

bool Has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
bool Starts(std::string_view s, std::string_view part) { return s.substr(0, part.size()) == part; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The kind a path names, or Auto when its folder and name say nothing.
StandIn FromPath(std::string_view path) {
  const std::string p = Lower(path);
  const std::string_view all(p);
  const size_t slash = all.find_last_of('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : all.substr(0, slash);
  std::string_view name = slash == std::string_view::npos ? all : all.substr(slash + 1);
  // Folders of whole kinds first: effect and animation sheets, item, skill and buff icons.
  if (Has(folder, "effect") || Has(name, "effect") || Has(name, "_eff")) return StandIn::EffectFrame;
  if (Has(name, "tab") || Starts(name, "toggle_page")) return StandIn::Tab;
  if (Has(name, "check") || Has(name, "tick") || Has(name, "hook") || Has(name, "radio") || Starts(name, "toggle"))
    return StandIn::CheckBox;
  if (Has(name, "edit") || Has(name, "input")) return StandIn::EditBox;
  if (Has(name, "quality") || Has(name, "seclect") || Has(name, "select_")) return StandIn::Frame;
  if (Has(name, "cell") || Has(name, "slot") || Has(name, "item_bg")) return StandIn::Cell;
  if (Starts(name, "btn") || Has(name, "_btn") || Has(name, "button")) return StandIn::Button;
  if (Has(name, "prog") || Has(name, "bar") || Starts(name, "pro_") || Has(name, "_hp") || Has(name, "_ng") ||
      Has(name, "exp_") || Has(name, "blood") || Has(name, "loading"))
    return StandIn::Bar;
  if (Has(name, "bg") || Has(name, "frame") || Has(name, "panel") || Starts(name, "img9") || Has(name, "board") ||
      Has(folder, "painting"))
    return StandIn::Panel;
  if (Has(folder, "/item") || Has(folder, "/skill") || Has(folder, "/buff") || Has(folder, "icon") ||
      Has(name, "icon"))
    return StandIn::Icon;
  return StandIn::Auto;
}

}  // namespace

StandIn StandInOfPath(std::string_view path) {
  const StandIn k = FromPath(path);
  return k == StandIn::Auto ? StandIn::Unknown : k;
}

StandIn ChooseStandIn(const Node* node, std::string_view path) {
  if (!node) return StandInOfPath(path);
  if (node->getStandIn() != StandIn::Auto) return node->getStandIn();
  const StandIn by_path = FromPath(path);
  if (dynamic_cast<const LoadingBar*>(node)) return StandIn::Bar;
  if (dynamic_cast<const Button*>(node)) {
    // A tab and a check box are buttons too; their images say which.
    if (by_path == StandIn::Tab || by_path == StandIn::CheckBox) return by_path;
    return StandIn::Button;
  }
  // An image inside an item cell without a kind of its own is the item's icon.
  if (by_path == StandIn::Auto) {
    int depth = 0;
    for (const Node* p = node->getParent(); p && depth < 2; p = p->getParent(), ++depth)
      if (p->getStandIn() == StandIn::Cell) return StandIn::Icon;
  }
  const auto* view = dynamic_cast<const ImageView*>(node);
  const bool scale9 = dynamic_cast<const Scale9Sprite*>(node) || (view && view->isScale9Enabled());
  if (scale9 && (by_path == StandIn::Auto || by_path == StandIn::Unknown || by_path == StandIn::Icon))
    return StandIn::Panel;
  return by_path == StandIn::Auto ? StandIn::Unknown : by_path;
}

const char* StandInName(StandIn kind) {
  switch (kind) {
    case StandIn::Auto: return "auto";
    case StandIn::Unknown: return "unknown";
    case StandIn::Button: return "button";
    case StandIn::Icon: return "icon";
    case StandIn::Cell: return "cell";
    case StandIn::Frame: return "frame";
    case StandIn::Bar: return "bar";
    case StandIn::Panel: return "panel";
    case StandIn::Tab: return "tab";
    case StandIn::CheckBox: return "check box";
    case StandIn::EditBox: return "edit box";
    case StandIn::EffectFrame: return "effect frame";
    case StandIn::MainRoleFigure: return "main role";
    case StandIn::RoleFigure: return "role";
    case StandIn::NpcFigure: return "npc";
    case StandIn::MonsterFigure: return "monster";
    case StandIn::DropFigure: return "drop";
  }
  return "?";
}

Color4B StandInHue(std::string_view name) {
  // Muted, each at most 0.13 in relative luminance: white text over them is 5.8:1 or better.
  static constexpr std::array<Color4B, 8> kPalette{{
      {70, 88, 128, 255},   // slate blue
      {48, 100, 100, 255},  // teal
      {96, 92, 48, 255},    // olive
      {128, 70, 56, 255},   // rust
      {104, 64, 110, 255},  // plum
      {64, 98, 62, 255},    // moss
      {84, 92, 110, 255},   // steel
      {110, 82, 58, 255},   // umber
  }};
  uint32_t h = 2166136261u;  // FNV-1a: stable across runs and builds
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return kPalette[h % kPalette.size()];
}

double ContrastRatio(Color4B a, Color4B b) {
  auto lum = [](Color4B c) {
    auto lin = [](uint8_t v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  double la = lum(a), lb = lum(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

void DeclareStandInSize(std::string_view path, Size size) {
  if (path.empty() || !Declarer()) return;
  Declarer()(path, static_cast<int>(size.width), static_cast<int>(size.height));
}

void SetStandInSizeDeclarer(StandInSizeDeclarer declarer) { Declarer() = std::move(declarer); }

void SetShowImageNames(bool on) { g_show_names = on; }
bool ShowImageNames() { return g_show_names; }
