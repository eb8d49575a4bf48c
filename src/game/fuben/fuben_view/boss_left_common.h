#pragma once
// What the boss-scene side panels share: their texts, the label and rich-text drawing, the
// server's mini time the boss refreshes count on, their lists over a layout placeholder, the
// walk to a tile of the current scene, the collapse arrow and the vertical image tab strip.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/text/text_tables.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class Node;
class Widget;
class Tabbar;
class XuiBaseView;

namespace BossLeft {

inline constexpr float kFontSize = 16;

std::string Text(std::string_view section, std::string_view key);
std::vector<std::string> List(std::string_view section, std::string_view key);
// Entry `index` (from 1) of the text list, "" past its end.
std::string ListEntry(std::string_view section, std::string_view key, size_t index);
template <class... A>
std::string Format(std::string_view section, std::string_view key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, std::string(key), args...) : std::string();
}
// The template at entry [i][j] (from 1) of a nested text list, filled with the arguments.
template <class... A>
std::string FormatEntry(std::string_view section, std::string_view key, int i, int j, const A&... args) {
  return Language::Instance ? Language::Instance->FormatAt({section, key, int64_t{i}, int64_t{j}}, args...)
                            : std::string();
}
// The text at entry [i][j] (from 1) of a nested text list.
std::string TextEntry(std::string_view section, std::string_view key, int i, int j);

// A plain label's text (a player or server name never becomes markup here).
void SetLabel(Node* node, const std::string& text);
std::string LabelText(Node* node);
// Markup into a rich text in the panels' colour; right-aligned rich texts stand at their x.
void SetRich(Node* node, const std::string& markup, bool right_aligned = false);
void SetShown(Node* node, bool shown);

int CurrentScene();
// The server time the boss refresh and respawn times are in.
double ServerMini();

// A vertical list over the placeholder `ph` inside `parent`, rows sized by the placeholder
// `cell_ph`, filled from the top, without selection highlight.
std::unique_ptr<ListView> MakeList(XuiBaseView& view, const char* parent, const char* ph, const char* cell_ph,
                                   ListView::RenderFactory factory, float interval = 0);

// Walks the main role to the tile in the current scene (range 1); the walk refuses a dead role.
void WalkTo(int x, int y);

// The arrow's tap: the area shown or hidden, the arrow mirrored while it is hidden.
void ApplyCollapse(Node* area, Node* arrow, bool shown);

// The vertical image tab strip at the placeholder inside `parent`: one tab per name, tab i drawn with
// `image_prefix` + i + "_normal" / "_select" over `background`, no strip background, no gap. The
// prefix is an image path of its own ("res/xui/tabbarBtn/kftm_boss_tab_0.png"): the numbers and
// states go before its extension. The names are the words the tab images carry.
std::unique_ptr<Tabbar> MakeImageTabs(XuiBaseView& view, const char* parent, const char* ph,
                                      const std::vector<std::string>& names, const std::string& image_prefix,
                                      const std::string& background, std::function<void(int)> on_select);

// The row's widget of that name.
Node* RowWidget(BaseRender& row, const char* name);
// A label or rich text made in a row from code (rows have no layout record of their own).
Node* AddRowLabel(BaseRender& row, const char* name, float x, float y, float w, float h, int align = 0);
Node* AddRowRich(BaseRender& row, const char* name, float x, float y, float w, float h);
// A right-aligned rich text ending at x + w that takes taps: it stands in a touch area of its
// own (`<name>_touch`), which also carries the press scale.
Node* AddRowTapRich(BaseRender& row, const char* name, float x, float y, float w, float h, std::function<void()> on_tap);
// A label that takes taps, in a touch area of its own (`<name>_touch`).
Node* AddRowTapLabel(BaseRender& row, const char* name, float x, float y, float w, float h, std::function<void()> on_tap);
// The touch area of a tap rich text or label.
Widget* TapArea(BaseRender& row, const char* name);
Node* AddRowImage(BaseRender& row, const char* name, float x, float y, const std::string& path, bool shown = true);

// A ranking row's place: the image "icon_tm_rank_" + place for places 1 to 3 (`img_rank`),
// the place as text for later ones (`text_rank`).
void AddRankPlace(BaseRender& row, float x, float w, float h);
void DrawRankPlace(BaseRender& row, int place);

}  // namespace BossLeft
