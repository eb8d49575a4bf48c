// The game server's experience trial and season pass: what a role hears of them after its main
// role's information, and the trial's requests: a refresh answers the accrual, a take hands it
// into the bag (items as bag messages, coin as the coin attribute) and starts a fresh accrual,
// a challenge enters the trial dungeon with its side panel and ends, after the scripted delay,
// in a win or the scripted loss; the panel's leave button takes the role out of the dungeon.
#include <cstdio>

#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/obj_attr.h"

namespace {
#include "side_panels.inc"
constexpr int kOpenView = 2, kCloseView = 1;  // openState of a side-panel record
constexpr int kCoinAward = 4;                 // the award type paid as coin

std::string PanelFrame(int open_state) {
  MsgCommonLeftViewInfo info;
  info.viewType = kLilianViewType;
  info.openState = open_state;
  if (open_state != kCloseView) {
    info.params = {0, 0};
    info.otherParam = {0};
  }
  return Frame(SCCommonLeftViewInfo{info});
}
}  // namespace

RoleLilian& GameServer::LilianOf(int64_t role_id) {
  auto it = world_.role_lilian.find(role_id);
  if (it == world_.role_lilian.end())
    it = world_.role_lilian
             .emplace(role_id, RoleLilian::Starting(world_.assets_dir, scenario_.lilian, static_cast<double>(NowMiniTime()),
                                                    scenario_.clock.mini_time_scale))
             .first;
  return it->second;
}

void GameServer::SendLilianLoginFrames(const std::shared_ptr<Session>& s) {
  s->Send(RoleLilian::ZhanLingFrame(scenario_.zhan_ling));
  RoleLilian& trial = LilianOf(s->role_id);
  s->Send(trial.InfoFrame());
  s->Send(trial.RewardsFrame(static_cast<double>(NowMiniTime())));
}

bool GameServer::LilianRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name != "CSReqLilian" && name != "CSComLeftViewOnClkBtn") return false;
  RoleFuben& fuben = FubenOf(s->role_id);
  if (name == "CSComLeftViewOnClkBtn" && f.value("viewType", 0) == kLilianViewType && f.value("btnIndex", 0) == 1 &&
      fuben.fb_id() == kLilianFuben) {
    if (s->lilian_timer) s->lilian_timer->Cancel();
    s->Send(PanelFrame(kCloseView));
    LeaveFuben(s, fuben);
    return true;
  }
  if (name != "CSReqLilian") return false;
  RoleLilian& trial = LilianOf(s->role_id);
  const double now = static_cast<double>(NowMiniTime());
  switch (f.value("type", 0)) {
    case 2:
      s->Send(trial.RewardsFrame(now));
      return true;
    case 3: {
      std::vector<MsgLilianAward> taken = trial.Take(now);
      RoleItems& items = ItemsOf(s->role_id);
      int64_t coin = 0;
      for (const MsgLilianAward& a : taken) {
        if (a.id > 0) {
          for (auto& out : items.AddItem(a.id, a.count)) s->Send(std::move(out));
        } else if (a.type == kCoinAward) {
          coin += a.count;
        } else {
          std::fprintf(stderr, "devserver: trial award of type %d (count %lld) not handed out\n", a.type,
                       static_cast<long long>(a.count));
        }
      }
      if (coin > 0) {
        const int key = static_cast<int>(OBJ_ATTR::ACTOR_COIN);
        ChangeRoleAttrs(s->role_id, {{key, world_.role_attrs[s->role_id].attrs[key] + coin}}, {});
      }
      s->Send(trial.InfoFrame());
      s->Send(trial.RewardsFrame(now));
      return true;
    }
    case 1: {
      if (!trial.HasNextLayer()) {
        std::fprintf(stderr, "devserver: trial challenge after the last layer refused\n");
        return true;
      }
      const DevDungeon* d = fuben.Enter(kLilianFuben, s->place);
      if (!d) {
        std::fprintf(stderr, "devserver: the trial dungeon %d is not in the dungeon list\n", kLilianFuben);
        return true;
      }
      for (auto& out : fuben.EntryFrames(*d)) s->Send(std::move(out));
      const DevScene* scene = world_.scenes ? world_.scenes->Get(d->scene) : nullptr;
      PlaceRole(s, {d->scene, scene ? scene->entry_x : 0, scene ? scene->entry_y : 0, d->id});
      for (auto& out : fuben.StartFrames(*d)) s->Send(std::move(out));
      s->Send(PanelFrame(kOpenView));
      if (!s->lilian_timer) s->lilian_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
      std::weak_ptr<Session> weak = s;
      s->lilian_timer->Start(trial.fight_seconds, [this, weak] {
        auto live = weak.lock();
        if (!live || live->role_id == 0) return;
        for (auto& out : LilianOf(live->role_id).FightResult()) live->Send(std::move(out));
      });
      return true;
    }
    default:
      std::fprintf(stderr, "devserver: CSReqLilian of type %d ignored\n", f.value("type", 0));
      return true;
  }
}

int GameServer::LilianControl(const std::string& account, const nlohmann::json& fields) {
  int told = 0;
  int64_t changed = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    RoleLilian& trial = LilianOf(s->role_id);
    const double now = static_cast<double>(NowMiniTime());
    if (changed != s->role_id) {
      trial.Apply(fields, now);
      changed = s->role_id;
    }
    s->Send(trial.InfoFrame());
    s->Send(trial.RewardsFrame(now));
    ++told;
  }
  return told;
}
