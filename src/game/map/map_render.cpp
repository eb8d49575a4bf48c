/*
 * Draws map marks as small groups of widgets around a centred image. The base class makes the
 * image, turns a tile into a position through the MapView and makes the name line on demand; the
 * derived renders add their own rules in SetMark. SetMark can be called again and again on one
 * render, because labels are created once, held by reference and then only rewritten, shown or
 * hidden.
 */
#include "game/map/map_render.h"

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/map/map_view.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kNameY = 22;   // the name line above the image's centre
constexpr float kCampY = 42;   // a totem's camp line above the name
constexpr float kTimeY = -22;  // a boss's countdown below
Color4B C4(C3b c) { return {c.r, c.g, c.b, 255}; }
// The marks are rewritten twice a second: a label lays its text out again only when it changed.
void SetText(Label& l, const std::string& text) {
  if (l.getString() != text) l.setString(text);
}
}  // namespace

MapMarkRender::MapMarkRender(MapView* view, const std::string& image, float image_scale) : view_(view) {
  Layout* v = GetView();
  v->setTouchEnabled(false);  // taps on a mark are taps on the map
  auto img = XUI::CreateImageView(0, 0, image);
  img->setAnchorPoint({0.5f, 0.5f});
  img->setScale(image_scale);
  img_ = v->addChild(std::move(img));
}

Label* MapMarkRender::name_text() const { return name_.as<Label>(); }
ImageView* MapMarkRender::image() const { return img_.as<ImageView>(); }

// The node tree owns the label and name_ only refers to it, so a mark that never shows a name
// never creates one.
Label& MapMarkRender::NameText() {
  if (Label* l = name_.as<Label>()) return *l;
  auto l = XUI::CreateText(0, kNameY, 200, 24, TextHAlign::Center, "", 18);
  l->setAnchorPoint({0.5f, 0.5f});
  Label* raw = GetView()->addChild(std::move(l));
  name_ = raw;
  return *raw;
}

void MapMarkRender::PlaceAt(int x, int y) {
  const Vec2 p = view_->PositionChangeToLittle(x, y);
  // Both coordinates negative is the conversion's answer for no loaded image or no scene size.
  // Tile 0,0 converts to 0,0 and is placed normally.
  if (p.x < 0 && p.y < 0) return;
  SetPosition(p.x, p.y);
}

MapNpcRender::MapNpcRender(MapView* view) : MapMarkRender(view, ResPath::GetMap("npc")) {}

void MapNpcRender::SetMark(const MapNpcMark& mark) {
  // Styles below 1 leave the mark exactly as it was, visibility included.
  if (mark.style < 1) return;
  if (mark.style == MapNpcStype::NoAll) {
    SetVisible(false);
    return;
  }
  if (mark.style != MapNpcStype::NoPoint) PlaceAt(mark.x, mark.y);
  // NoPoint skips only the move and NoName only the text; any other style that gets this far has
  // both.
  if (mark.style != MapNpcStype::NoName) {
    Label& t = NameText();
    SetText(t, mark.name);
    t.setTextColor(C4(COLOR3B.GREEN));
  }
}

MapDoorRender::MapDoorRender(MapView* view) : MapMarkRender(view, ResPath::GetMap("door")) {}

void MapDoorRender::SetMark(const MapDoorMark& mark) {
  // Leaves before NameText, so a door hidden from the start never gets a label.
  if (mark.maphide == 0) {
    SetVisible(false);
    return;
  }
  PlaceAt(mark.x, mark.y);
  Label& t = NameText();
  SetText(t, mark.to_scene_name);
  t.setTextColor(C4(COLOR3B.BLUE));
}

MapMonsterRender::MapMonsterRender(MapView* view) : MapMarkRender(view, ResPath::GetMap("monster")) {}

MapBossRender::MapBossRender(MapView* view) : MapMarkRender(view, ResPath::GetMap("monster")) {}

Label* MapBossRender::camp_text() const { return camp_.as<Label>(); }
Label* MapBossRender::time_text() const { return time_.as<Label>(); }

void MapBossRender::SetMark(const MapBossMark& mark, double now) {
  PlaceAt(mark.x, mark.y);
  Label& name = NameText();
  SetText(name, mark.bossName);
  name.setTextColor(C4(mark.color));

  // The camp line needs both a totem and a camp number above 0.
  const bool show_camp = mark.is_totem && mark.bossCamp > 0;
  if (show_camp && !camp_) {
    auto l = XUI::CreateText(0, kCampY, 200, 24, TextHAlign::Center, "", 18);
    l->setAnchorPoint({0.5f, 0.5f});
    camp_ = GetView()->addChild(std::move(l));
  }
  if (Label* c = camp_.as<Label>()) {
    // Once made, the label is kept and hidden when not wanted, so a render given another record
    // does not show the old camp.
    c->setVisible(show_camp);
    if (show_camp && Language::Instance)
      SetText(*c, FormatText(Language::Instance->Text("Map", "BossCamp"), std::to_string(mark.bossCamp)));
  }

  if (mark.refreshTime && !time_) {
    auto l = XUI::CreateText(0, kTimeY, 200, 24, TextHAlign::Center, "", 18);
    l->setAnchorPoint({0.5f, 0.5f});
    time_ = GetView()->addChild(std::move(l));
  }
  if (Label* t = time_.as<Label>()) {
    t->setVisible(mark.refreshTime.has_value());
    // The cast drops the fraction: with a refresh at 1000 and now at 940.4, 59.6 seconds are left
    // and 59 is formatted. The window calls this again on its timer, which keeps the countdown
    // running.
    if (mark.refreshTime) SetText(*t, TimeUtil::FormatSecond(static_cast<int64_t>(*mark.refreshTime - now), 3));
  }
}

MapGuildEnemyRender::MapGuildEnemyRender(MapView* view) : MapMarkRender(view, ResPath::GetMap("guild_enemy")) {}

void MapGuildEnemyRender::SetMark(const MapRoleMark& mark) {
  PlaceAt(mark.x, mark.y);
  Label& t = NameText();
  SetText(t, mark.name);
  t.setTextColor(C4(mark.color));
}

// Uses a main-interface picture instead of a map one, drawn at 0.7 of its size.
MapTeamMemberRender::MapTeamMemberRender(MapView* view) : MapMarkRender(view, ResPath::GetMainui("tip_1"), 0.7f) {}

void MapTeamMemberRender::SetMark(const MapRoleMark& mark) {
  PlaceAt(mark.x, mark.y);
  Label& t = NameText();
  SetText(t, mark.name);
  t.setTextColor(C4(mark.color));
}
