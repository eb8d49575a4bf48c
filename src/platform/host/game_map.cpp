/*
 * Reads a tile map from XML into one flat, row-by-row grid of zone values; block queries, path
 * search and ground drawing all work from that grid. Load reads the file and hands its text to
 * LoadFromText, which parses into locals and fills the grid and sizes only once the checks pass. A
 * failure goes through fail, which empties the map: with cols_ and rows_ at 0 every tile counts as
 * outside, FindPath returns 0 and draw adds nothing. The camera calls pass through to
 * GameScene::Instance and do nothing without a scene.
 */
#include "platform/host/game_map.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <queue>

#include "base/log.h"
#include "base/settings.h"
#include "platform/host/game_scene.h"

GameMap* GameMap::Create(GameScene& scene) {
  auto m = std::make_unique<GameMap>();
  m->setAnchorPoint({0, 0});
  m->setName("game_map");
  // The tiles drawn follow the camera and what has loaded: never replayed from a cache.
  m->setVisitHook(kHookLive, true);
  // The group takes ownership and the caller only borrows the pointer. No hold is taken here, so
  // the count starts at 0.
  return scene.AddToRenderGroup(std::move(m), GRQ_MAP);
}

// The count stops at zero, so a release without a matching hold also removes the map.
void GameMap::Release() {
  if (holds_ > 0) --holds_;
  if (holds_ == 0) removeFromParent();
}

// Returns false so that a loader can log, empty the map and leave in one statement. path_ must be
// set before, as the log line names it.
bool GameMap::fail(const std::string& reason) {
  ErrorLog("[GameMap] cannot load map ", path_, ": ", reason);
  pixel_w_ = pixel_h_ = cols_ = rows_ = 0;
  zones_.clear();
  setContentSize({});
  return false;
}

bool GameMap::Load(const std::string& path) {
  path_ = path;
  // Compared by whole path parts: "maps/../a.xml" is refused, a name such as "a..b.xml" is not.
  for (auto& part : std::filesystem::path(path))
    if (part == "..") return fail("path leaves the assets folder");
  std::string file = !path.empty() && path[0] == '/' ? path : Settings::AssetsDir() + "/" + path;
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("file not found");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadFromText(text, path);
}

namespace {
// Skips leading blanks itself because from_chars does not. Text after the number is ignored, so
// "50 tiles" gives 50. Without the tag or a readable number, out keeps its value, which is why a
// map without an art id gets 0.
bool ReadInt(const pugi::xml_node& map, const char* tag, int& out) {
  pugi::xml_node n = map.child(tag);
  if (!n) return false;
  std::string_view s = n.text().get();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc();
}
}  // namespace

bool GameMap::LoadFromText(std::string_view xml, const std::string& source_name) {
  path_ = source_name;
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
  if (!r) return fail(r.description());
  pugi::xml_node map = doc.child("map");
  if (!map) return fail("no <map> element");
  int pw = 0, ph = 0, cols = 0, rows = 0, art = 0;
  if (!ReadInt(map, "width", pw) || !ReadInt(map, "height", ph)) return fail("bad <width> or <height>");
  if (!ReadInt(map, "logic_width", cols) || !ReadInt(map, "logic_height", rows))
    return fail("bad <logic_width> or <logic_height>");
  ReadInt(map, "art", art);
  if (pw <= 0 || ph <= 0 || cols <= 0 || rows <= 0) return fail("sizes must be positive");
  // Checked before the grid is allocated, so an oversized map costs no memory; 2000 x 2000 tiles
  // just pass.
  if (static_cast<long>(cols) * rows > kMaxTiles) return fail("too many tiles");
  std::vector<int> zones(static_cast<size_t>(cols) * rows, 0);
  // This view points into doc's text, so doc must outlive the loop below.
  std::string_view z = map.child("zones").text().get();
  int row = 0, bad = 0;
  size_t pos = 0;
  // A line without values takes no row, so a line break after the opening tag does no harm. Faulty
  // cells only raise bad, and cells without a value stay 0: with 5 columns, "1 x 1" stores 1 0 1 0
  // 0 and counts 2, one for the x and one for the short row. Lines past the last row are not read.
  while (pos <= z.size() && row < rows) {
    size_t eol = z.find('\n', pos);
    std::string_view line = z.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
    pos = eol == std::string_view::npos ? z.size() + 1 : eol + 1;
    int col = 0;
    bool any = false;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t' || line[i] == '\r')) ++i;
      if (i >= line.size()) break;
      size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != ',' && line[j] != '\t' && line[j] != '\r') ++j;
      int v = 0;
      auto res = std::from_chars(line.data() + i, line.data() + j, v);
      // from_chars accepts the 1 of "1x", so the end pointer is compared too and v goes back to 0.
      if (res.ec != std::errc() || res.ptr != line.data() + j) ++bad, v = 0;
      if (col < cols) zones[static_cast<size_t>(row) * cols + col] = v;
      else ++bad;
      ++col;
      any = true;
      i = j;
    }
    if (any) {
      if (col < cols) ++bad;
      ++row;
    }
  }
  if (row < rows || bad)
    ErrorLog("[GameMap] map ", path_, ": zone grid has ", row, " of ", rows, " rows and ", bad,
             " bad or missing cells (taken as 0)");
  pixel_w_ = pw;
  pixel_h_ = ph;
  cols_ = cols;
  rows_ = rows;
  art_ = art;
  zones_ = std::move(zones);
  label_ = "map " + path_;
  setContentSize(Size(static_cast<float>(pw), static_cast<float>(ph)));
  if (auto* scene = GameScene::Instance) scene->SetWorldSize(getContentSize());
  return true;
}

int GameMap::GetZoneValue(int x, int y) const {
  if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return kOutside;
  return zones_[static_cast<size_t>(y) * cols_ + x];
}

// Outside counts as blocked. Only the block bit matters otherwise: 2 is a shaded tile that can be
// walked, 3 a shaded one that cannot.
bool GameMap::IsBlockTile(int x, int y) const {
  int v = GetZoneValue(x, y);
  return v == kOutside || (v & ZONE_BLOCK_BIT) != 0;
}

void GameMap::SetViewCenter(float x, float y) {
  if (auto* s = GameScene::Instance) {
    s->GetCamera().SetViewCenter(x, y);
    s->ApplyCamera();
  }
}

void GameMap::SetCameraScale(float sc) {
  if (auto* s = GameScene::Instance) {
    s->GetCamera().SetScale(sc);
    s->ApplyCamera();
  }
}

int GameMap::FindPath(int fx, int fy, int tx, int ty, int range) {
  // Cleared first, so GetLastPath is empty after a search that finds nothing.
  last_path_.clear();
  // ignore_block_ lifts only the zone test; the map edge and the range still hold. The search box
  // below has the same limits, so a tile that passes here has a valid index in it.
  auto passable = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return false;
    if (range > 0 && (std::abs(x - fx) > range || std::abs(y - fy) > range)) return false;
    return ignore_block_ || !IsBlockTile(x, y);
  };
  if (!IsLoaded() || !passable(fx, fy) || !passable(tx, ty)) return 0;
  if (fx == tx && fy == ty) {
    last_path_.push_back({fx, fy});
    return 1;
  }
  // A* on the box the range allows; costs 10 straight, 14 diagonal.
  int x0 = range > 0 ? std::max(0, fx - range) : 0, y0 = range > 0 ? std::max(0, fy - range) : 0;
  int x1 = range > 0 ? std::min(cols_ - 1, fx + range) : cols_ - 1, y1 = range > 0 ? std::min(rows_ - 1, fy + range) : rows_ - 1;
  int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
  std::vector<int> g(static_cast<size_t>(bw) * bh, INT32_MAX), from(static_cast<size_t>(bw) * bh, -1);
  // Indexes count within the box, not the map: with x0 = y0 = 5 and bw = 11, tile (6, 7) is 2 * 11
  // + 1 = 23, and 23 % 11 and 23 / 11 lead back to it.
  auto idx = [&](int x, int y) { return (y - y0) * bw + (x - x0); };
  // The cost on open ground: 5 across and 2 down is 50 + 8 = 58, the same as 3 straight and 2
  // diagonal steps. It never exceeds the real cost, so the goal has its lowest cost when it is
  // first taken from the queue.
  auto h = [&](int x, int y) {
    int dx = std::abs(x - tx), dy = std::abs(y - ty);
    return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
  };
  using Item = std::pair<int, int>;  // f, index
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  g[idx(fx, fy)] = 0;
  open.push({h(fx, fy), idx(fx, fy)});
  int goal = idx(tx, ty);
  while (!open.empty()) {
    auto [f, i] = open.top();
    open.pop();
    if (i == goal) break;
    int x = x0 + i % bw, y = y0 + i / bw;
    // The queue cannot lower an entry's cost, so a better route pushes the tile again. f - h is
    // the cost at the time of the push; above g[i] the entry is outdated.
    if (f - h(x, y) > g[i]) continue;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        int nx = x + dx, ny = y + dy;
        if (!passable(nx, ny)) continue;
        // A diagonal step needs both tiles beside it free, or the path would cut a corner.
        if (dx && dy && (!passable(x + dx, y) || !passable(x, y + dy))) continue;
        int ng = g[i] + (dx && dy ? 14 : 10);
        int ni = idx(nx, ny);
        if (ng < g[ni]) {
          g[ni] = ng;
          from[ni] = i;
          open.push({ng + h(nx, ny), ni});
        }
      }
    }
  }
  if (g[goal] == INT32_MAX) return 0;
  // The start is never reached for less than 0, so its from stays -1 and ends this walk back from
  // the goal.
  for (int i = goal; i != -1; i = from[i]) last_path_.push_back({x0 + i % bw, y0 + i / bw});
  std::reverse(last_path_.begin(), last_path_.end());
  return static_cast<int>(last_path_.size());
}

void GameMap::Update(double dt) { time_ += dt; }

// No map art ships, so the ground stands in for it tile by tile from the zone grid: walkable,
// shaded and blocked tiles in ground colours, with a faint line between every two tiles so that
// a step shows. Only the tiles on the screen are drawn, each row as runs of equal tiles, so the
// cost follows the screen, not the map.
void GameMap::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!IsLoaded()) return;
  const float tw = static_cast<float>(pixel_w_) / static_cast<float>(cols_);
  const float th = static_cast<float>(pixel_h_) / static_cast<float>(rows_);
  int cx0 = 0, cy0 = 0, cx1 = cols_, cy1 = rows_;
  // Without culling or an inverse the whole map is drawn. Otherwise the view is rounded outwards
  // to tiles, with the upper ends exclusive: for 64-unit tiles, 100 to 300 gives cx0 = 1 and cx1 =
  // 5.
  if (list.cull && world.invertible()) {
    const Rect seen = world.inverse().boundsOf(list.view);
    cx0 = std::clamp(static_cast<int>(std::floor(seen.minX() / tw)), 0, cols_);
    cx1 = std::clamp(static_cast<int>(std::ceil(seen.maxX() / tw)), 0, cols_);
    cy0 = std::clamp(static_cast<int>(std::floor(seen.minY() / th)), 0, rows_);
    cy1 = std::clamp(static_cast<int>(std::ceil(seen.maxY() / th)), 0, rows_);
  }
  if (cx0 >= cx1 || cy0 >= cy1) return;
  static constexpr Color4B kGround[] = {
      {66, 80, 54, 255},  // walkable
      {36, 32, 34, 255},  // blocked
      {50, 62, 46, 255},  // shade
  };
  // The results index kGround, so both must keep the same order. Blocked wins over shade. There is
  // no bounds check here; the clamped loops provide it.
  auto kind = [this](int x, int y) {
    const int z = zones_[static_cast<size_t>(y) * cols_ + x];
    return (z & ZONE_BLOCK_BIT) ? 1 : (z & ZONE_SHADOW_BIT) ? 2 : 0;
  };
  for (int y = cy0; y < cy1; ++y) {
    for (int x = cx0; x < cx1;) {
      const int k = kind(x, y);
      int end = x + 1;
      while (end < cx1 && kind(end, y) == k) ++end;
      DrawCommand& c = addCommand(list, DrawCommand::Kind::Rect, world, opacity);
      c.local = Rect(x * tw, y * th, (end - x) * tw, th);
      c.color = Color4B{kGround[k].r, kGround[k].g, kGround[k].b, opacity};
      x = end;
    }
  }
  const Color4B grid{255, 255, 255, MulOpacity(26, opacity)};
  auto line = [&](Vec2 a, Vec2 b) {
    DrawCommand& c = addCommand(list, DrawCommand::Kind::Line, world, opacity);
    c.local = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    c.from = a;
    c.to = b;
    c.color = grid;
  };
  // Starts one tile in, so lines fall only between two drawn tiles and not on the outer edge.
  for (int x = cx0 + 1; x < cx1; ++x) line(Vec2(x * tw, cy0 * th), Vec2(x * tw, cy1 * th));
  for (int y = cy0 + 1; y < cy1; ++y) line(Vec2(cx0 * tw, y * th), Vec2(cx1 * tw, y * th));
  // The commands above cover only the tiles in view, but the map is seen from wherever the camera
  // goes: one invisible point whose covered area is the whole map keeps the map's extent whole,
  // so a jump of the camera never finds the map culled by where it drew last.
  DrawCommand& whole = addCommand(list, DrawCommand::Kind::Line, world, opacity);
  whole.from = whole.to = Vec2(0, 0);
  whole.color = Color4B{0, 0, 0, 0};
}
