// The game server's myth: what a role hears of it after its main role's information, and the
// myth requests: a go-to enters the myth tower's dungeon with its side panel (the next floor)
// and ends, after the scripted delay, in a won floor or the scripted loss; at the top floor it
// is refused with a tip; the panel's leave button takes the role out; an attach soul raises one
// level when the bag holds its costs (they leave the bag) and answers the change and the
// operation result; the awakening request is taken and logged.
#include <cstdio>

#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "protocol/chop_kill_msg.h"
#include "protocol/fuben_scenes_msg.h"

namespace {
// The myth tower's dungeon (the shipped dungeon table has no myth tower row: the devserver plays
// it in a plain dungeon) and its side panel's view type, whose button 1 leaves the tower.
constexpr int kMythFuben = 15, kMythViewType = 15;
constexpr int kOpenView = 2, kCloseView = 1;  // openState of a side-panel record
constexpr int kOpAttachSoul = 24;             // OpTypeResult of an attach soul
constexpr int kTipFloating = 1;

std::string MythPanelFrame(int open_state, int next_floor) {
  MsgCommonLeftViewInfo info;
  info.viewType = kMythViewType;
  info.openState = open_state;
  if (open_state != kCloseView) {
    info.params = {next_floor};
    info.otherParam = {0};
  }
  return Frame(SCCommonLeftViewInfo{info});
}

int64_t HeldCount(const RoleItems& items, int item_id) {
  int64_t n = 0;
  for (const MsgItemRecord& r : items.bag)
    if (r.item_id == item_id) n += r.num;
  return n;
}
}  // namespace

RoleMyth& GameServer::MythOf(int64_t role_id) {
  auto it = world_.role_myth.find(role_id);
  if (it == world_.role_myth.end()) {
    it = world_.role_myth.emplace(role_id, RoleMyth::Starting(world_.assets_dir, scenario_.myth)).first;
    RoleItems& items = ItemsOf(role_id);
    for (const auto& [slot, item] : it->second.worn) items.SetSeal(slot, item);
  }
  return it->second;
}

void GameServer::SendMythLoginFrames(const std::shared_ptr<Session>& s) {
  for (auto& out : MythOf(s->role_id).LoginFrames()) s->Send(std::move(out));
}

bool GameServer::MythRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name == "CSComLeftViewOnClkBtn") {
    RoleFuben& fuben = FubenOf(s->role_id);
    if (f.value("viewType", 0) != kMythViewType || f.value("btnIndex", 0) != 1 || fuben.fb_id() != kMythFuben) return false;
    if (s->myth_timer) s->myth_timer->Cancel();
    s->Send(MythPanelFrame(kCloseView, 0));
    LeaveFuben(s, fuben);
    return true;
  }
  // (The myth store's purchases are the cross-server play's: its score shop answers them.)
  if (name == "CSShenQiJueXingEquip") {
    std::fprintf(stderr, "devserver: %s %s taken, nothing scripted\n", name.c_str(), f.dump().c_str());
    return true;
  }
  if (name == "CSMythEquipMohua") {
    RoleMyth& myth = MythOf(s->role_id);
    const int page = f.value("n_page", 0), index = f.value("n_index", 0);
    const std::optional<ConsumeList> costs = f.value("type", 0) == 1 ? myth.NextSoulCosts(page, index) : std::nullopt;
    RoleItems& items = ItemsOf(s->role_id);
    bool held = costs.has_value();
    if (costs)
      for (const ConsumeEntry& c : *costs) held = held && HeldCount(items, c.id) >= c.count;
    if (!held) {
      s->Send(TipFrame("附魂材料不足", kTipFloating));
      return true;
    }
    for (const ConsumeEntry& c : *costs)
      for (int32_t n = 0; n < c.count; ++n)
        for (auto& out : items.TakeOne(c.id)) s->Send(std::move(out));
    s->Send(myth.RaiseSoul(page, index));
    s->Send(Frame(SCOpResult{kOpAttachSoul, 1}));
    return true;
  }
  if (name != "CSReqMythGoTo") return false;
  RoleMyth& myth = MythOf(s->role_id);
  if (!myth.HasNextFloor()) {
    s->Send(TipFrame("已通关神话之塔全部层数", kTipFloating));
    return true;
  }
  RoleFuben& fuben = FubenOf(s->role_id);
  // A go-to from inside the tower goes on to the next floor in the same dungeon.
  if (fuben.fb_id() != kMythFuben) {
    const DevDungeon* d = fuben.Enter(kMythFuben, s->place);
    if (!d) {
      std::fprintf(stderr, "devserver: the myth tower's dungeon %d is not in the dungeon list\n", kMythFuben);
      return true;
    }
    for (auto& out : fuben.EntryFrames(*d)) s->Send(std::move(out));
    const DevScene* scene = world_.scenes ? world_.scenes->Get(d->scene) : nullptr;
    PlaceRole(s, {d->scene, scene ? scene->entry_x : 0, scene ? scene->entry_y : 0, d->id});
    for (auto& out : fuben.StartFrames(*d)) s->Send(std::move(out));
  }
  s->Send(MythPanelFrame(kOpenView, myth.floor + 1));
  if (!s->myth_timer) s->myth_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  std::weak_ptr<Session> weak = s;
  s->myth_timer->Start(myth.fight_seconds, [this, weak] {
    auto live = weak.lock();
    if (!live || live->role_id == 0) return;
    live->Send(MythOf(live->role_id).FightResult());
  });
  return true;
}
