#include "platform/scene/stand_in.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "platform/scene/texture.h"
#include "platform/scene/widgets.h"

namespace {

bool g_show_names = false;

std::unordered_map<std::string, std::string>& Captions() {
  static std::unordered_map<std::string, std::string> c;
  return c;
}

StandInSizeDeclarer& Declarer() {
  static StandInSizeDeclarer d;
  return d;
}

// Names are matched without regard to case ("insideTab" holds "tab"), in place: a stand-in is
// chosen each time it is drawn, so nothing here copies the name.
char Low(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool SameAt(std::string_view s, size_t at, std::string_view part) {
  for (size_t i = 0; i < part.size(); ++i)
    if (Low(s[at + i]) != part[i]) return false;
  return true;
}
bool Has(std::string_view s, std::string_view part) {
  if (part.size() > s.size()) return false;
  for (size_t at = 0; at + part.size() <= s.size(); ++at)
    if (SameAt(s, at, part)) return true;
  return false;
}
bool Starts(std::string_view s, std::string_view part) { return s.size() >= part.size() && SameAt(s, 0, part); }
bool Ends(std::string_view s, std::string_view part) {
  return s.size() >= part.size() && SameAt(s, s.size() - part.size(), part);
}

// The sign a small symbolic image draws, from its name ("img_arrow_up" is an arrow up).
std::string_view SymbolOf(std::string_view name) {
  const bool arrow = Has(name, "arrow") || Has(name, "jiantou") || Has(name, "jian_tou");
  if (arrow) {
    if (Has(name, "up") || Has(name, "top")) return "↑";
    if (Has(name, "down")) return "↓";
    if (Has(name, "left")) return "←";
    return "→";
  }
  if (Has(name, "plus") || Ends(name, "_add") || Starts(name, "add_") || Starts(name, "btn_add")) return "+";
  if (Has(name, "minus") || Ends(name, "_reduce") || Starts(name, "btn_reduce") || Ends(name, "_sub")) return "-";
  // A star's track ("img_star_bg") is the bar the stars stand on, not a star.
  if ((Has(name, "star") || Has(name, "xingxing")) && !Ends(name, "_bg") && !Has(name, "_bg_")) return "★";
  if (Starts(name, "lock") || Has(name, "_lock") || Has(name, "_suo") || Ends(name, "suo")) return "锁";
  if (Has(name, "question") || Has(name, "wenhao")) return "?";
  // A button of help, rules or tips: the question mark of its art.
  if (Starts(name, "btn") && (Has(name, "help") || Has(name, "rule") || Has(name, "explain") || Ends(name, "_tip") ||
                              Ends(name, "_tips")))
    return "?";
  if (Starts(name, "btn") && Ends(name, "_right")) return "→";
  if (Starts(name, "btn") && Ends(name, "_left")) return "←";
  return {};
}

bool MarksASelection(std::string_view name) {
  const bool marks = Has(name, "select") || Has(name, "seclect") || Has(name, "glow") || Has(name, "highlight") ||
                     Has(name, "xuanzhong") || Has(name, "choose") || Has(name, "kuang");
  return marks && !Ends(name, "_bg") && !Has(name, "_bg_");
}

// The kind a path names, or Auto when its folder and name say nothing.
StandIn FromPath(std::string_view path) {
  const std::string_view all(path);
  const size_t slash = all.find_last_of('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view() : all.substr(0, slash);
  std::string_view name = slash == std::string_view::npos ? all : all.substr(slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  // "_normal" and "_select" name a toggle's two states, not what it shows ("img_select", with
  // nothing before the state but a kind's prefix, is a selection image all the same).
  for (std::string_view state : {"_normal", "_select", "_nor", "_sel"})
    if (name.size() > state.size() && Ends(name, state)) {
      const std::string_view stem = name.substr(0, name.size() - state.size());
      if (stem != "img" && stem != "img9" && stem != "bg" && stem != "image") name = stem;
      break;
    }
  // Folders of whole kinds first: effect and animation sheets, item, skill and buff icons.
  if (Has(folder, "effect") || Has(name, "effect") || Has(name, "_eff")) {
    // A selection drawn by an effect image ("select_effect") is a selection frame all the same.
    return Has(name, "select") || Has(name, "seclect") ? StandIn::Frame : StandIn::EffectFrame;
  }
  if (Has(name, "close")) return StandIn::Close;
  if (Has(name, "remind") || Has(name, "red_dot") || Has(name, "reddot") || Has(name, "red_point")) return StandIn::Dot;
  if (!SymbolOf(name).empty()) return StandIn::Symbol;
  // Masks and veils dim or tint what is under them; without their art they show nothing.
  if (Has(name, "mask") || Has(name, "zhezhao") || Has(name, "veil")) return StandIn::Veil;
  // Selections, glows and highlights are outlines around what they mark (a background named
  // after its window, "img9_choose_bg", is a background all the same).
  if (MarksASelection(name)) return StandIn::Frame;
  if (Has(folder, "/title") || Ends(name, "_title") || Starts(name, "title_")) return StandIn::Title;
  if (Has(name, "tab") || Starts(name, "toggle_page")) return StandIn::Tab;
  if (Has(name, "check") || Has(name, "tick") || Has(name, "hook") || Has(name, "radio") || Starts(name, "toggle"))
    return StandIn::CheckBox;
  if (Has(name, "edit") || Has(name, "input")) return StandIn::EditBox;
  if (Has(name, "quality")) return StandIn::Frame;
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

// What a widget's name says it is, where its image's name says little: layouts name their
// selection frames, masks and close buttons ("img_select", "img_mask", "btn_close_tips").
StandIn FromNodeName(std::string_view name) {
  if (name.empty()) return StandIn::Auto;
  if (Has(name, "close")) return StandIn::Close;
  if (Has(name, "mask") || Has(name, "zhezhao") || Has(name, "veil")) return StandIn::Veil;
  if (MarksASelection(name)) return StandIn::Frame;
  if (Has(name, "remind") || Has(name, "red_dot") || Has(name, "red_point")) return StandIn::Dot;
  if (!SymbolOf(name).empty()) return StandIn::Symbol;
  return StandIn::Auto;
}

StandIn ChooseStandIn(const Node* node, std::string_view path) {
  if (!node) return StandInOfPath(path);
  if (node->getStandIn() != StandIn::Auto) return node->getStandIn();
  StandIn by_path = FromPath(path);
  // The widget's name tells where its image's says little, and a selection laid over a card
  // ("img_select" of "pet_cell_select") is its outline, not a second card.
  if (by_path == StandIn::Auto || by_path == StandIn::Unknown || by_path == StandIn::Panel || by_path == StandIn::Cell) {
    const StandIn by_name = FromNodeName(node->getName());
    if (by_name != StandIn::Auto && (by_name != StandIn::Close || dynamic_cast<const Button*>(node)) &&
        (by_path != StandIn::Cell || by_name == StandIn::Frame))
      by_path = by_name;
  }
  if (dynamic_cast<const LoadingBar*>(node)) return StandIn::Bar;
  if (dynamic_cast<const Button*>(node)) {
    // A tab, a check box and a close button are buttons too; their images say which. A button
    // whose art is an item's icon (a prize to touch) is that icon.
    if (by_path == StandIn::Tab || by_path == StandIn::CheckBox || by_path == StandIn::Close ||
        (by_path == StandIn::Icon && Has(path, "/item/")))
      return by_path;
    return StandIn::Button;
  }
  // A picture on a button or a tab is its face: the words its art carries (an icon stays an icon).
  if (dynamic_cast<const Button*>(node->getParent()) && by_path != StandIn::Icon && by_path != StandIn::Cell &&
      by_path != StandIn::Close && by_path != StandIn::CheckBox && by_path != StandIn::Bar && by_path != StandIn::Frame &&
      by_path != StandIn::EffectFrame && by_path != StandIn::Veil && by_path != StandIn::Symbol && by_path != StandIn::Dot)
    return StandIn::Face;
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

bool StandsOverContent(const Node* node) {
  if (!node || !node->isVisible()) return false;
  for (const auto& child : node->getChildren())
    if (child->isVisible()) return false;
  const Node* parent = node->getParent();
  if (!parent) return false;
  const Size own = node->getContentSize();
  if (own.width <= 0 || own.height <= 0) return false;
  const Rect box = node->getNodeToParentTransform().boundsOf(own);
  const int z = node->getLocalZOrder();
  bool before = true;  // the siblings before the node in its parent's order
  for (const auto& s : parent->getChildren()) {
    if (s.get() == node) {
      before = false;
      continue;
    }
    if (!s->isVisible()) continue;
    // Drawn before it: of a lower z-order, or of the same one and added before it.
    const int sz = s->getLocalZOrder();
    if (!(sz < z || (sz == z && before))) continue;
    const Size ss = s->getContentSize();
    if (ss.width <= 1 || ss.height <= 1 || !IsContent(*s)) continue;
    const Rect over = s->getNodeToParentTransform().boundsOf(ss).intersection(box);
    if (!over.empty() && over.size.width * over.size.height >= 0.25f * ss.width * ss.height) return true;
  }
  return false;
}

bool IsContent(const Node& node) {
  if (dynamic_cast<const Label*>(&node) || dynamic_cast<const RichText*>(&node) || dynamic_cast<const Button*>(&node) ||
      dynamic_cast<const EditBox*>(&node) || dynamic_cast<const LoadingBar*>(&node))
    return true;
  // A holder of widgets (a cell, a row, a page): what it holds is content.
  for (const auto& child : node.getChildren())
    if (child->isVisible()) return true;
  return false;
}

const char* StandInName(StandIn kind) {
  switch (kind) {
    case StandIn::Auto: return "auto";
    case StandIn::Unknown: return "unknown";
    case StandIn::Button: return "button";
    case StandIn::Close: return "close";
    case StandIn::Icon: return "icon";
    case StandIn::Cell: return "cell";
    case StandIn::Frame: return "frame";
    case StandIn::Bar: return "bar";
    case StandIn::Panel: return "panel";
    case StandIn::Tab: return "tab";
    case StandIn::CheckBox: return "check box";
    case StandIn::EditBox: return "edit box";
    case StandIn::EffectFrame: return "effect frame";
    case StandIn::Title: return "title";
    case StandIn::Face: return "face";
    case StandIn::Symbol: return "symbol";
    case StandIn::Dot: return "dot";
    case StandIn::Veil: return "veil";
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

void SetStandInCaptions(std::unordered_map<std::string, std::string> captions) { Captions() = std::move(captions); }

std::string_view StandInCaptionOf(std::string_view path) {
  if (path.empty() || Captions().empty()) return {};
  const auto it = Captions().find(std::string(path));
  return it == Captions().end() ? std::string_view() : std::string_view(it->second);
}

std::string_view StandInFolderCaptionOf(std::string_view path) {
  if (path.empty() || Captions().empty()) return {};
  // The nearest folder with an entry: "res/big/chibang/7/stand_4.png" asks
  // "res/big/chibang/7/", then "res/big/chibang/", then "res/big/", then "res/".
  for (size_t slash = path.rfind('/'); slash != std::string_view::npos && slash > 0; slash = path.rfind('/', slash - 1)) {
    const auto it = Captions().find(std::string(path.substr(0, slash + 1)));
    if (it != Captions().end()) return it->second;
  }
  return {};
}

void ShortImageName(std::string_view path, std::string& out) {
  const size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  for (std::string_view suffix : {"_normal", "_select", "_nor", "_sel", "_down", "_up", "_n", "_s", "_1_normal"}) {
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
      name.remove_suffix(suffix.size());
      break;
    }
  }
  out.assign(name);
  for (char& c : out)
    if (c == '_') c = ' ';
}

std::string_view StandInWords(StandIn kind, const Node* node, const Texture* texture, std::string_view node_caption,
                              std::string& scratch) {
  // An animation frame says nothing, but for a model shown for its own sake: the sheets of the
  // showcase folders name the kind of model they hold ("翅膀" for a wing's sheet).
  if (kind == StandIn::EffectFrame) {
    if (!node_caption.empty()) return node_caption;
    if (!texture) return {};
    if (!texture->caption.empty()) return texture->caption;
    return StandInFolderCaptionOf(texture->path);
  }
  if (kind == StandIn::Close || kind == StandIn::Veil || kind == StandIn::Frame || kind == StandIn::Dot) return {};
  // The sign its image's name gives, else its widget's ("img_qh_star_3").
  auto sign = [&]() -> std::string_view {
    const std::string_view path = texture ? std::string_view(texture->path) : std::string_view();
    const size_t slash = path.find_last_of('/');
    const std::string_view s = SymbolOf(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return s.empty() && node ? SymbolOf(node->getName()) : s;
  };
  if (kind == StandIn::Symbol) return sign();
  // A button whose own title shows, or with a picture on it, says nothing itself: the title or
  // the picture does.
  if (const auto* b = dynamic_cast<const Button*>(node)) {
    const Label* title = b->getTitleLabel();
    if (title && title->isVisible() && !title->getString().empty()) return {};
    for (const auto& child : b->getChildren())
      if (child->isVisible() && dynamic_cast<const ImageView*>(child.get()) &&
          ChooseStandIn(child.get(), static_cast<const ImageView*>(child.get())->getTexturePath()) == StandIn::Face)
        return {};
  }
  if (!node_caption.empty()) return node_caption;
  if (texture && !texture->caption.empty()) return texture->caption;
  // A button of a sign (help, an arrow) shows its sign.
  if (kind == StandIn::Button)
    if (const std::string_view s = sign(); !s.empty()) return s;
  // An image laid on a button whose title is hidden: the image carries the title (a tab's face).
  if (node) {
    const Node* p = node->getParent();
    for (int depth = 0; p && depth < 2; p = p->getParent(), ++depth) {
      const auto* b = dynamic_cast<const Button*>(p);
      if (!b) continue;
      const Label* title = b->getTitleLabel();
      if (title && !title->isVisible() && !title->getString().empty()) return title->getString();
      break;
    }
  }
  if (kind == StandIn::Tab || kind == StandIn::Title || kind == StandIn::Face) {
    if (texture) {
      ShortImageName(texture->path, scratch);
      return scratch;
    }
  }
  return {};
}

Rect StandInArea(const Node* node, const Texture* texture, Rect local) {
  if (!node || !texture || texture->sized || !texture->placeholder) return local;
  if (texture->width != kDefaultPlaceholderSize || texture->height != kDefaultPlaceholderSize) return local;
  // A node given a size of its own (a red dot of 16 points) keeps it.
  if (local.size.width != kDefaultPlaceholderSize || local.size.height != kDefaultPlaceholderSize) return local;
  const Node* p = node->getParent();
  if (!p) return local;
  const Size face = p->getContentSize();
  if (face.width <= kStandInMarkerSize || face.height <= kStandInMarkerSize) return local;
  float w = 0, h = 0;
  if (dynamic_cast<const Button*>(p)) {
    // A face on a button or a tab: the button's area inside its rim.
    w = std::max(face.width - 16, face.width * 0.7f);
    h = std::max(face.height - 12, face.height * 0.6f);
  } else if (p->getStandIn() == StandIn::Cell || (p->getParent() && p->getParent()->getStandIn() == StandIn::Cell)) {
    const StandIn kind = ChooseStandIn(node, texture->path);
    if (kind != StandIn::Icon) return local;
    const Size cell = p->getStandIn() == StandIn::Cell ? face : p->getParent()->getContentSize();
    w = h = std::min(cell.width, cell.height) * 0.8f;
  } else {
    return local;
  }
  const float cx = local.origin.x + local.size.width / 2, cy = local.origin.y + local.size.height / 2;
  return Rect(cx - w / 2, cy - h / 2, w, h);
}

void SetShowImageNames(bool on) { g_show_names = on; }
bool ShowImageNames() { return g_show_names; }

bool IsSelectedImage(std::string_view path) {
  const size_t dot = path.rfind('.');
  const std::string_view stem = dot == std::string_view::npos ? path : path.substr(0, dot);
  return stem.size() > 7 && (stem.substr(stem.size() - 7) == "_select" || stem.substr(stem.size() - 4) == "_sel");
}

bool StandInWordsLarge(StandIn kind, std::string_view path) {
  return kind == StandIn::Title || (kind == StandIn::Face && IsSelectedImage(path)) || kind == StandIn::Symbol;
}

StandInWordsFit FitStandInWords(Size area, std::string_view words, bool large) {
  StandInWordsFit fit;
  const float w = area.width, h = area.height;
  if (w < 8 || h < 8 || words.empty()) return fit;
  size_t chars = 0;
  bool wide = true;
  for (size_t i = 0; i < words.size(); ++i) {
    const auto b = static_cast<unsigned char>(words[i]);
    if ((b & 0xC0) != 0x80) ++chars;
    if (b < 0x80) wide = false;
  }
  // A tall, narrow face (a side tab) stacks its few wide characters one under another, two to a
  // line when one to a line would make them too small.
  const bool stacked = wide && chars >= 2 && chars <= 8 && h > w * 1.2f;
  float size = 0;
  size_t lines = 1, per_line = chars;
  if (stacked) {
    per_line = chars >= 4 && (h - 6) / (static_cast<float>(chars) * 1.25f) < w * 0.42f ? 2 : 1;
    lines = (chars + per_line - 1) / per_line;
    size_t n = 0;
    for (size_t i = 0; i < words.size(); ++i) {
      if ((static_cast<unsigned char>(words[i]) & 0xC0) != 0x80) {
        if (n > 0 && n % per_line == 0) fit.text.push_back('\n');
        ++n;
      }
      fit.text.push_back(words[i]);
    }
    size = std::min((w - 4) / static_cast<float>(per_line) * 0.92f, (h - 6) / (static_cast<float>(lines) * 1.25f));
  } else {
    fit.text.assign(words);
    size = std::min(h * (large ? 0.62f : 0.5f), large ? 30.f : 22.f);
    const float width = EstimateTextWidth(words, size);
    if (width > w - 6 && width > 0) size = std::floor(size * (w - 6) / width);
  }
  if (size < 8) {
    fit.text.clear();
    return fit;
  }
  fit.font_size = std::floor(size);
  const float tw = stacked ? fit.font_size * static_cast<float>(per_line) : EstimateTextWidth(words, fit.font_size);
  const float th = LineHeight(fit.font_size) * static_cast<float>(lines);
  fit.box = Rect((w - std::min(tw, w)) / 2, (h - std::min(th, h)) / 2, std::min(tw, w), std::min(th, h));
  return fit;
}
