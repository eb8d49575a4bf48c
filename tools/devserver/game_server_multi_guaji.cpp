// The game server's multi-player idle map: the enter, change-point and leave requests, the
// scripted idle period with its experience ticks and its end (role_multi_guaji.h).
#include <cmath>
#include <cstdio>

#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "runtime/models/obj_attr.h"

namespace {
// An idle stay runs from an enter request to its end, with its state kept in the session's
// multi_guaji. Entering checks the role, records the start and the way back, moves the role to the
// idle map and arms a timer. That timer re-arms itself after each experience gain until the period
// is over. A leave request and the timer's expiry share one ending, which sends the result and
// moves the role back.
constexpr int kTopRightTip = 256;
}  // namespace

bool GameServer::MultiGuaJiRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name != "CSMultiGuaJiReq") return false;
  RoleMultiGuaJi& st = s->multi_guaji;
  const MultiGuajiCfg& cfg = RoleMultiGuaJi::Config(world_.assets_dir);
  switch (f.value("opType", 0)) {
    case 1: {
      const RoleMultiGuaJi::Options o = RoleMultiGuaJi::Read(scenario_.multi_guaji);
      auto& attrs = world_.role_attrs[s->role_id].attrs;
      const int64_t liveness = attrs[static_cast<int>(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY)];
      const int64_t level_attr = attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)];
      const int64_t level = level_attr > 0 ? level_attr : s->level;
      const int point = RoleMultiGuaJi::FindPoint(cfg, f.value("sceneIndex", 0), f.value("bossIndex", 0));
      // The first matching reason wins. Points count from 1, so the test for 0 must stay ahead of
      // the level test, which indexes monsterCfg with point - 1.
      const char* refusal = o.refuse ? "挂机地图暂未开放"
                            : liveness <= 0 ? "活跃不足"
                            : point == 0    ? "没有该挂机点"
                            : level < cfg.monsterCfg[static_cast<size_t>(point - 1)].needLevel ? "等级不足"
                            : st.idling     ? "正在挂机中"
                                            : nullptr;
      if (refusal) {
        s->Send(TipFrame(refusal, kTopRightTip));
        return true;
      }
      st.idling = true;
      st.point = point;
      st.exp = 0;
      st.started_s = world_.clock->Now();
      // Taken before PlaceRole, which overwrites s->place.
      st.back = s->place;
      const DevScene* scene = world_.scenes ? world_.scenes->Get(cfg.sceneId) : nullptr;
      PlaceRole(s, {cfg.sceneId, scene ? scene->entry_x : 0, scene ? scene->entry_y : 0, cfg.fubenId});
      const double scale = scenario_.clock.mini_time_scale;
      s->Send(RoleMultiGuaJi::PeriodFrame(NowMiniTime() + static_cast<int64_t>(std::llround(o.period_s * scale))));
      MultiGuaJiTick(s);
      return true;
    }
    case 3:
      if (st.idling) {
        const int monster = cfg.monsterCfg[static_cast<size_t>(st.point - 1)].monsterId;
        s->Send(RoleMultiGuaJi::PointFrame(1, RoleMultiGuaJi::MapOf(cfg, st.point), monster));
      }
      return true;
    case 4:
      if (st.idling) EndMultiGuaJi(s);
      return true;
    default:
      std::fprintf(stderr, "devserver: CSMultiGuaJiReq of opType %d ignored\n", f.value("opType", 0));
      return true;
  }
}

// Arms one wait, the shorter of the experience interval and the time left. With a period of 60 and
// an interval of 25, it fires at 25, 50 and 60.
void GameServer::MultiGuaJiTick(const std::shared_ptr<Session>& s) {
  const RoleMultiGuaJi::Options o = RoleMultiGuaJi::Read(scenario_.multi_guaji);
  const double elapsed = world_.clock->Now() - s->multi_guaji.started_s;
  const double next = std::min(o.exp_every_s, std::max(0.0, o.period_s - elapsed));
  if (!s->multi_guaji_timer) s->multi_guaji_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  // The session owns the timer, so a shared pointer in its callback would keep the session alive.
  std::weak_ptr<Session> weak = s;
  s->multi_guaji_timer->Start(next, [this, weak, o] {
    auto live = weak.lock();
    if (!live || live->role_id == 0 || !live->multi_guaji.idling) return;
    // Tested before the gain, so the firing that ends the period adds no experience; the small
    // tolerance absorbs floating-point rounding.
    if (world_.clock->Now() - live->multi_guaji.started_s + 1e-6 >= o.period_s) {
      EndMultiGuaJi(live);
      return;
    }
    live->multi_guaji.exp += o.exp_step;
    live->Send(RoleMultiGuaJi::ExpFrame(live->multi_guaji.exp));
    MultiGuaJiTick(live);
  });
}

void GameServer::EndMultiGuaJi(const std::shared_ptr<Session>& s) {
  RoleMultiGuaJi& st = s->multi_guaji;
  if (s->multi_guaji_timer) s->multi_guaji_timer->Cancel();
  const int64_t seconds = static_cast<int64_t>(world_.clock->Now() - st.started_s);
  st.idling = false;
  s->Send(RoleMultiGuaJi::EndFrame(st.exp, seconds));
  // A recorded scene of 0 means there is no place to return to, so the main city stands in.
  PlaceRole(s, st.back.scene_id != 0 ? st.back : game_server_places::kMainCity);
}
