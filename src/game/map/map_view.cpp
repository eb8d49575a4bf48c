// The map window: settings, lifecycle, flush keys, the image and its scale, the conversions,
// the role marker, the walk path, the tap and the quick buttons. The marks are drawn in
// map_view_marks.cpp; the quick transmission is at the end of this file.
#include "game/map/map_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "config/core/config_manager.h"
#include "config/core/scene_list.h"
#include "config/core/table_list.h"
#include "config/scenes/scene_record.h"
#include "config/tables/client_tables.h"
#include "config/tables/map_config_table.h"
#include "config/text/text_tables.h"
#include "core/map_data.h"
#include "core/render_unit.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/map/map_render.h"
#include "game/scene/main_role.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace {
// The interval of RefreshMarks while the window is open.
constexpr double kRefreshSeconds = 0.5;
constexpr float kQuickBtnX = 775;
constexpr float kQuickBtnStep = 40;
constexpr float kQuickBtnW = 120, kQuickBtnH = 36;
constexpr Color4B kPathColor{255, 200, 0, 255};

int CurrentSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// Halves away from zero.
int Round(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

MapView::MapView() : XuiBaseView(ViewName::Map) {
  is_modal = false;
  is_any_click_close = true;
  texture_path_list = {"res/xui/map.png"};
  titlePath = ResPath::GetFMap("001");
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {"common_new_ui_cfg", 2, {0}}, {"map_ui_cfg", 1, {0}}};
}

MapView::~MapView() = default;

// Widgets are held as NodeRefs, which are empty before loading and after release, so callers of
// these accessors must check for null.
Layout* MapView::map_area() const { return map_area_.as<Layout>(); }
ImageView* MapView::role_mark() const { return role_mark_.as<ImageView>(); }
ImageView* MapView::role_dir() const { return role_dir_.as<ImageView>(); }
DrawNode* MapView::path_node() const { return path_node_.as<DrawNode>(); }
ImageView* MapView::click_pin() const { return click_pin_.as<ImageView>(); }
Label* MapView::click_text() const { return click_text_.as<Label>(); }

// Collects the buttons of both tables and leaves out references whose node is gone.
std::vector<Node*> MapView::quick_buttons() const {
  std::vector<Node*> out;
  for (const auto* list : {&quick_btns_, &quick_btns_two_})
    for (const auto& [i, ref] : *list)
      if (Node* n = ref.get()) out.push_back(n);
  return out;
}

// ---- lifecycle

void MapView::LoadCallBack(int, int loaded_times) {
  // The widgets are built on the first load only; building them again would put a second set over
  // the first.
  if (loaded_times != 1) return;
  // The flag and the bindings are reset together in ReleaseCallBack, so each load after a release
  // binds once.
  if (!events_bound_) {
    events_bound_ = true;
    events_.emplace_back(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { Flush(0, "all"); }));
    events_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int, int) {
      // The role can move while the window is closed, and then there is nothing to redraw; the
      // open flush puts the marker right later.
      if (!IsOpen() || !IsLoadedIndex(0)) return;
      FlushRoleMark();
      FlushPath();
    }));
    events_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { OnMoveEnd(); }));
  }

  // The map area is centred on the frame node and clips what lies outside it.
  Node* frame = GetWidget("img9_map_border");
  // Without a frame node the area and the buttons go on the root node.
  Node* parent = frame && frame->getParent() ? frame->getParent() : GetRootNode();
  if (!parent) return;
  auto area = XUI::CreateLayout(0, 0, DEF_WIDTH, DEF_HEIGHT);
  area->setAnchorPoint({0.5f, 0.5f});
  area->setClippingEnabled(true);
  area->setTouchEnabled(true);
  area->setSwallowTouches(true);
  if (frame) {
    const Size fs = frame->getContentSize();
    const Vec2 a = frame->getAnchorPoint();
    const Vec2 p = frame->getPosition();
    // Finds the frame's centre whatever its anchor. With anchor 0, position 100 and width 800 the
    // centre is 100 + 0.5 * 800 = 500.
    area->setPosition(p.x + (0.5f - a.x) * fs.width, p.y + (0.5f - a.y) * fs.height);
  }
  Layout* area_raw = parent->addChild(std::move(area), frame ? frame->getLocalZOrder() + 1 : 1);
  map_area_ = area_raw;
  area_raw->addTouchEventListener([this](::Widget* w, TouchEventType type) {
    if (type == TouchEventType::ENDED) OnMapTouchEnded(w->getTouchEndPosition());
  });

  auto img = ImageView::create();
  // Anchored at its lower left corner, so that the image and the converted tile positions share
  // the area's origin.
  img->setAnchorPoint({0, 0});
  small_img_ = area_raw->addChild(std::move(img), kImageZ);
  auto dir = XUI::CreateImageView(0, 0, ResPath::GetMap("role_dir"));
  dir->setAnchorPoint({0.5f, 0.5f});
  role_dir_ = area_raw->addChild(std::move(dir), kDirZ);
  auto role = XUI::CreateImageView(0, 0, ResPath::GetMap("role"));
  role->setAnchorPoint({0.5f, 0.5f});
  role_mark_ = area_raw->addChild(std::move(role), kMainRoleZ);
  path_node_ = area_raw->addChild(DrawNode::create(), kPathZ);

  // The buttons must exist before the image is loaded, because LoadMapImage also sets their
  // visibility.
  CreateQuickButtons();
  Flush(0, "all");
}

void MapView::OpenCallBack() {
  PlayOpenCloseSound();
  // Opening again while the timer still runs must not start a second one.
  if (!refresh_timer_.pending())
    refresh_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { RefreshMarks(); }, kRefreshSeconds));
  Flush(0, "open");
  // The positions arrive later: the answer goes through MapCtrl::OnMapBossInfo, which flushes the
  // Boss key. Until then the boss marks come from what the model already holds.
  MapCtrl::ReqMapBossInfo();
}

void MapView::CloseCallBack() {
  PlayOpenCloseSound();
  // Stops the periodic redraw; the widgets stay until ReleaseCallBack.
  refresh_timer_.Reset();
}

void MapView::ReleaseCallBack() {
  // After this the object must be as good as new, since a later load builds everything again.
  // References to nodes that are going away are dropped here, those in the mark lists included.
  npc_marks_.clear();
  door_marks_.clear();
  monster_marks_.clear();
  boss_marks_.clear();
  enemy_marks_.clear();
  team_marks_.clear();
  quick_btns_.clear();
  quick_btns_two_.clear();
  click_pin_ = NodeRef();
  click_text_ = NodeRef();
  map_area_ = small_img_ = role_mark_ = role_dir_ = path_node_ = NodeRef();
  // The bound callbacks capture this window, so they are dropped with its widgets.
  events_.clear();
  events_bound_ = false;
  refresh_timer_.Reset();
  map_scale_ = 1;
  scale_x_ = scale_y_ = 0;
  // A zero image size makes both conversions answer -1,-1 until the next image has been measured.
  img_w_ = img_h_ = 0;
  offset_ = {0, 0};
  if (MapData::Instance) {
    // The saved tap and the random-teleport flag last no longer than the loaded window.
    MapData::Instance->SaveClickLayoutPostion(0, 0, 0);
    MapData::Instance->SetIsUseRandomTram(false);
  }
}

// Only these kinds are redrawn on the timer. The role marker follows the position event, and NPC,
// door and team marks wait for a flush or a new image.
void MapView::RefreshMarks() {
  FlushGuildEnemyMarks();
  FlushMonsterMarks();
  FlushBossMarks();
}

// ---- flushes

void MapView::OnFlush(const XuiFlushParam& param_t, int) {
  if (!IsLoadedIndex(0) || !ConfigManager::Instance) return;
  // Every key is dropped while the current scene has no record, for instance with scene id 0.
  if (!ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(CurrentSceneId())) return;
  for (const auto& [key, value] : param_t) {
    // No marks are listed for this key because LoadMapImage ends in OnMapImageLoaded, which
    // redraws them at the new scale. The old path goes first, as it belongs to the previous image.
    if (key == "all") {
      ClearPath();
      CreateTopTitle();
      LoadMapImage();
    } else if (key == "open") {
      FlushRoleMark();
      FlushNpcMarks();
      FlushDoorMarks();
      FlushGuildEnemyMarks();
      FlushMonsterMarks();
      FlushBossMarks();
    } else if (key == MapViewCheckKey::Other) {
      FlushDoorMarks();
      FlushGuildEnemyMarks();
    } else if (key == MapViewCheckKey::Npc) {
      FlushNpcMarks();
    } else if (key == MapViewCheckKey::Team) {
      FlushTeamMarks();
    } else if (key == MapViewCheckKey::Boss) {
      FlushBossMarks();
    }
  }
}

// ---- image and scale

void MapView::LoadMapImage() {
  auto* img = small_img_.as<ImageView>();
  if (!img) return;
  const int scene_id = CurrentSceneId();
  const SceneListRow* row = FindSceneListRow(scene_id);
  // A scene may show the map of another one, named by res_id in the scene list; a scene without a
  // row uses its own id.
  const int res_id = row ? row->res_id : scene_id;
  const std::string path = ResPath::GetGameSmallMapPath(res_id);
  // No small map ships: its placeholder takes a size that follows the source map's.
  if (TextureCache::Instance && MapData::Instance) {
    // The size must be declared before loadTexture, because OnMapImageLoaded reads the texture's
    // size right after it and derives the whole scale from it.
    if (const MapXmlConfig* xml = MapData::Instance->GetMapXmlConfig(res_id); xml && xml->pixel_width && xml->pixel_height)
      TextureCache::Instance->DeclareSize(path, *xml->pixel_width / kMissingImageFactor,
                                          *xml->pixel_height / kMissingImageFactor);
  }
  img->loadTexture(path);
  SetQuickButtonsVisible();
  OnMapImageLoaded();
}

void MapView::OnMapImageLoaded() {
  auto* img = small_img_.as<ImageView>();
  const Texture* tex = img ? img->getTexture() : nullptr;
  const int w = tex ? tex->width : 0, h = tex ? tex->height : 0;
  if (w <= 0 || h <= 0) return;  // scale and marks stay as they were
  img_w_ = w;
  img_h_ = h;
  // The smaller ratio keeps the whole image inside the default area. For an area of 800 by 600 and
  // an image of 1600 by 900 the ratios are 0.5 and 0.67, so 0.5 is used and the image becomes 800
  // by 450.
  map_scale_ = std::min(DEF_WIDTH / w, DEF_HEIGHT / h);
  // Reset first, so a scene with its own image does not inherit the cut-out of the scene before
  // it.
  scale_x_ = scale_y_ = 1;
  offset_ = {0, 0};

  const int scene_id = CurrentSceneId();
  const SceneListRow* row = FindSceneListRow(scene_id);
  // A borrowed image shows a larger source map of which this scene is one part, so the part's
  // share and its place have to be worked out.
  if (row && row->res_id != scene_id && MapData::Instance) {
    const MapXmlConfig* own = MapData::Instance->GetMapXmlConfig(scene_id);
    const MapXmlConfig* src = MapData::Instance->GetMapXmlConfig(row->res_id);
    if (own && src && own->logic_width && own->logic_height && src->logic_width.value_or(0) > 0 &&
        src->logic_height.value_or(0) > 0) {
      // The share of the source map that this scene covers: 100 tiles of a source 400 wide give
      // 0.25, and the area below becomes a quarter of the scaled image's width.
      scale_x_ = static_cast<float>(*own->logic_width) / static_cast<float>(*src->logic_width);
      scale_y_ = static_cast<float>(*own->logic_height) / static_cast<float>(*src->logic_height);
      // Must follow the two scales, which the conversion uses. In the same example, with a logic
      // width of 100, res_x 200 gives 200 / 100 * 0.25, half the scaled image's width, which is
      // where tile 200 of 400 lies.
      const Vec2 off = PositionChangeToLittle(own->res_x.value_or(0), own->res_y.value_or(0));
      // A negative result means the conversion had no sizes to work with; the offset then stays 0.
      if (off.x >= 0 && off.y >= 0) offset_ = off;
    }
  }

  img->setScale(map_scale_);
  // Shifting the image back by the offset brings the scene's corner to the area's origin, and the
  // area clips the rest.
  img->setPosition(-offset_.x, -offset_.y);
  if (Layout* area = map_area())
    area->setContentSize(Size(w * map_scale_ * scale_x_, h * map_scale_ * scale_y_));

  // Positions set earlier belong to the old scale, so every kind of mark is placed again.
  FlushRoleMark();
  FlushNpcMarks();
  FlushDoorMarks();
  FlushGuildEnemyMarks();
  FlushMonsterMarks();
  FlushBossMarks();
  FlushTeamMarks();
}

// Takes a tile to a point in the map area. An image 1000 wide over 250 tiles at map scale 0.8 puts
// tile 50 at 50 * 1000 / 250 * 0.8 = 160. Without an image or scene size it answers -1,-1, which
// callers have to test for.
Vec2 MapView::PositionChangeToLittle(double x, double y) const {
  const int W = HandleRenderUnit ? HandleRenderUnit->GetLogicWidth() : 0;
  const int H = HandleRenderUnit ? HandleRenderUnit->GetLogicHeight() : 0;
  if (img_w_ <= 0 || img_h_ <= 0 || W <= 0 || H <= 0) return {-1, -1};
  return {static_cast<float>(x * img_w_ / W * map_scale_ * scale_x_),
          static_cast<float>(y * img_h_ / H * map_scale_ * scale_y_)};
}

// The inverse of PositionChangeToLittle, rounded to the nearest tile: 160 * 250 / 1000 / 0.8 is 50
// again. A change to one formula has to be made in the other, or taps and marks drift apart.
std::pair<int, int> MapView::PositionChangeToScene(double px, double py) const {
  const int W = HandleRenderUnit ? HandleRenderUnit->GetLogicWidth() : 0;
  const int H = HandleRenderUnit ? HandleRenderUnit->GetLogicHeight() : 0;
  // Each value tested here is a divisor below.
  if (img_w_ <= 0 || img_h_ <= 0 || map_scale_ <= 0 || scale_x_ <= 0 || scale_y_ <= 0) return {-1, -1};
  return {Round(px * W / img_w_ / map_scale_ / scale_x_), Round(py * H / img_h_ / map_scale_ / scale_y_)};
}

// ---- role marker and walk path

void MapView::FlushRoleMark() {
  SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  auto [x, y] = role->GetLogicPos();
  const Vec2 p = PositionChangeToLittle(x, y);
  if (p.x < 0 && p.y < 0) return;
  if (Node* m = role_mark_.get()) m->setPosition(p);
  if (Node* d = role_dir_.get()) {
    d->setPosition(p);
    // The direction counts in steps of 45 degrees, so dir 2 turns the arrow by 90.
    d->setRotation(static_cast<float>(role->GetVo().dir * 45));
  }
}

void MapView::ClearPath() {
  if (DrawNode* d = path_node()) d->clear();
}

void MapView::FlushPath() {
  DrawNode* d = path_node();
  if (!d) return;
  // Lines add up in the draw node, so the old ones go first; with no role or no path the map is
  // then left without a line.
  d->clear();
  auto* role = Scene::Instance ? dynamic_cast<MainRole*>(Scene::Instance->GetMainRole()) : nullptr;
  if (!role) return;
  const std::vector<std::pair<double, double>> points = role->GetPathPosList();
  if (points.empty()) return;
  auto [rx, ry] = role->GetLogicPos();
  // The line starts at the role itself and not at the last point passed, so it shortens as the
  // role walks.
  Vec2 from = PositionChangeToLittle(rx, ry);
  // Points before the current path index are already behind the role and are skipped.
  for (size_t i = role->GetPathPosIndex(); i < points.size(); ++i) {
    // Path points are world positions, while the conversion expects tiles; the role's own position
    // above is already a tile.
    auto [tx, ty] = RenderUnit::WorldToLogicXY(points[i].first, points[i].second);
    const Vec2 to = PositionChangeToLittle(tx, ty);
    d->drawLine(from, to, kPathColor);
    from = to;
  }
}

void MapView::OnMoveEnd() {
  ClearPath();
  // The pin and its text are only hidden, ready for the next tap.
  if (Node* n = click_pin_.get()) n->setVisible(false);
  if (Node* n = click_text_.get()) n->setVisible(false);
}

// ---- the tap

void MapView::OnMapTouchEnded(Vec2 world) {
  Layout* area = map_area();
  if (!area) return;
  // The task id and the running operations are cleared before the point is converted, so they are
  // gone even when the tap gives no tile.
  MoveCache::task_id = 0;
  if (GuajiCtrl::Instance) GuajiCtrl::Instance->ClearAllOperate();
  // PositionChangeToScene counts from the area's own origin, so the screen point is first brought
  // into the area's space.
  const Vec2 local = area->convertToNodeSpace(world);
  auto [x, y] = PositionChangeToScene(local.x, local.y);
  if (x < 0 || y < 0) return;
  const int scene_id = CurrentSceneId();
  if (GuajiCtrl::Instance) GuajiCtrl::Instance->MoveToPos(scene_id, x, y, 1);
  if (MapData::Instance) MapData::Instance->SaveClickLayoutPostion(scene_id, x, y);

  // The pin and its text are made together on the first tap and moved on later ones. They are
  // children of the area, so the local point positions them directly.
  if (!click_pin_) {
    auto pin = XUI::CreateImageView(0, 0, ResPath::GetMap("npc"));
    pin->setAnchorPoint({0.5f, 0.5f});
    click_pin_ = area->addChild(std::move(pin), kMainRoleZ);
    auto text = XUI::CreateText(0, 0, 120, 20, TextHAlign::Center, "", 16, kWhite3B);
    text->setAnchorPoint({0.5f, 0});
    click_text_ = area->addChild(std::move(text), kClickTextZ);
  }
  click_pin_->setPosition(local);
  click_pin_->setVisible(true);
  if (Label* t = click_text()) {
    // The text shows the tile walked to, while the pin stands at the exact point touched.
    t->setString(FormatText("%s,%s", x, y));
    t->setPosition(local.x, local.y + 16);
    t->setVisible(true);
  }
}

// ---- quick buttons

void MapView::CreateQuickButtons() {
  auto cfg = GetMapConfig();
  Node* frame = GetWidget("img9_map_border");
  Node* parent = frame && frame->getParent() ? frame->getParent() : GetRootNode();
  if (!cfg || !parent) return;
  const std::string bg = ResPath::GetCommon("btn_016_normal");
  // Counts only the buttons shown, so a hidden row leaves no gap in the column. With row 1 hidden,
  // row 2 takes the first place, 40 below DEF_HEIGHT, but keeps index 2.
  int n = 0;
  for (size_t i = 0; i < cfg->QuickTransmission.size(); ++i) {
    const QuickTransmissionRow& row = cfg->QuickTransmission[i];
    if (!row.is_visible_map_view) continue;
    ++n;
    const std::string title = row.btn_name.empty() ? " " : row.btn_name;
    auto b = XUI::CreateButton(kQuickBtnX, DEF_HEIGHT - kQuickBtnStep * n, kQuickBtnW, kQuickBtnH, title, bg);
    b->setTitleFontSize(20);
    b->setTitleColor(Color3B{0xff, 0xf0, 0xb5});
    if (Label* l = b->getTitleLabel()) {
      l->enableOutline({0, 0, 0, 255});
      l->enableShadow();
    }
    // The index is the row's place in the table counted from 1, hidden rows included, because Nth
    // looks it up that way.
    const int index = static_cast<int>(i) + 1;
    // The parent takes ownership here; the raw pointer serves the listener and the NodeRef.
    Button* raw = parent->addChild(std::move(b), 10);
    XUI::AddClickEventListener(raw, [this, index] { OnClickTransmitBtn(index); }, true);
    quick_btns_.emplace_back(index, NodeRef(raw));
  }
  n = 0;
  for (size_t i = 0; i < cfg->QuickTransmissionTwo.size(); ++i) {
    if (!cfg->QuickTransmissionTwo[i].is_visible_map_view) continue;
    ++n;
    // This column starts lower: the first button stands at 178 - 40 = 138 and the second at 98.
    auto b = XUI::CreateButton(kQuickBtnX, 178 - kQuickBtnStep * n, kQuickBtnW, kQuickBtnH, "", bg);
    // The icon follows the place in the column and not the row: the first button takes 031, the
    // second 032.
    auto icon = XUI::CreateImageView(kQuickBtnW / 2, kQuickBtnH / 2, ResPath::GetFButtonImg(FormatText("0%d", 30 + n)));
    icon->setAnchorPoint({0.5f, 0.5f});
    b->addChild(std::move(icon));
    const int index = static_cast<int>(i) + 1;
    Button* raw = parent->addChild(std::move(b), 10);
    // The 2 makes OnClickTransmitBtn look in the second table; the same index means another row
    // there.
    XUI::AddClickEventListener(raw, [this, index] { OnClickTransmitBtn(index, 2); }, true);
    quick_btns_two_.emplace_back(index, NodeRef(raw));
  }
}

void MapView::SetQuickButtonsVisible() {
  // Decided again on each image load, so the buttons go and come back as the role enters and
  // leaves the battlefield scene.
  const bool show = !(CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene());
  for (Node* b : quick_buttons()) b->setVisible(show);
}

// ---- the quick transmission

void MapView::OnClickTransmitBtn(std::optional<int> index, std::optional<int> nType) {
  if (!index) return;
  auto cfg = GetMapConfig();
  if (!cfg) return;
  // With no type given the first table is used, which is what MapCtrl::QuickTelepot relies on.
  const QuickTransmissionRow* row =
      Nth(nType == 2 ? cfg->QuickTransmissionTwo : cfg->QuickTransmission, *index);
  if (!row) return;
  switch (row->transmi_type) {
    case MapTransmiType::transmi_npc:
    case MapTransmiType::transmi_act:
      // These kinds need no item. Ids missing from the row are sent as 0, and both windows close
      // without waiting for an answer.
      MapCtrl::FlyTo(RowTransmissionType(*cfg, *row), row->npc_id.value_or(0), row->scene_id.value_or(0), 0);
      if (ViewManager::Instance) {
        ViewManager::Instance->Close(ViewName::Map);
        ViewManager::Instance->Close(ViewName::ServerRevelryAct);
      }
      return;
    case MapTransmiType::random_transmi:
    case MapTransmiType::transmi_TP: {
      ItemData* items = ItemData::Instance;
      // These kinds use up a bag item, so without one the player gets a message and nothing is
      // sent.
      if (!items || items->GetItemNumInBagById(row->user_item_id) <= 0) {
        if (SysMsgCtrl::Instance && Language::Instance)
          SysMsgCtrl::Instance->ErrorRemind(Language::Instance->Text("Map", "TransmitFail"));
        return;
      }
      // The bag list is keyed by grid index, so the first stack found is the lowest grid.
      for (const auto& [grid, item] : items->GetBagItemDataList()) {
        if (!item || item->item_id != row->user_item_id) continue;
        // One item of the stack is used, named by its series. The map window is not closed on this
        // path.
        BagCtrl::SendUseItem(item->series, 0, 1);
        // Only the random kind sets the flag, and only after the use request has gone out;
        // ReleaseCallBack clears it.
        if (row->transmi_type == MapTransmiType::random_transmi && MapData::Instance)
          MapData::Instance->SetIsUseRandomTram(true);
        return;
      }
      return;
    }
    default:
      return;  // logged when the table loaded
  }
}
