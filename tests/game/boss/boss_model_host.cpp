// The boss model host's set-up and row helpers, compiled once for every test file that uses them
// (see boss_model_host.h).
#include "boss_model_host.h"

#include "support/table_rows.h"

// Builds table rows and message records from a few numbers, and sets up the models that the boss
// model's tests run against. The constructor makes the view manager first and the boss model last;
// the destructor releases them in exact reverse and then clears the global tables, so that a table
// set by one test doesn't reach the next.
AwardEntry Award(int id, int count) {
  AwardEntry a;
  a.id = id;
  a.count = count;
  return a;
}
AwardList Awards(int n, int first_id) {
  AwardList out;
  // Ids run upward from the first one: three from 46010 are 46010, 46011 and 46012. A count of 0
  // gives an empty list.
  for (int i = 0; i < n; ++i) out.push_back(Award(first_id + i));
  return out;
}
CrossBossRow CrossRow(int boss, int kind, int scene, int page, int country) {
  CrossBossRow r;
  r.bossId = boss;
  r.crossBossType = kind;
  r.sceneId = scene;
  r.page = page;
  r.countryType = country;
  return r;
}
MsgCrossBossState CrossState(int boss, double refresh, int fights, int remind) {
  MsgCrossBossState s;
  s.bossId = boss;
  s.refreshTime = refresh;
  s.fightNum = fights;
  s.isRemind = remind;
  return s;
}

BossModelHost::BossModelHost() {
  ConnectSink();
  views_ = std::make_unique<ViewManager>();
  role_ = std::make_unique<RoleData>();
  other_ = std::make_unique<OtherData>();
  equip_ = std::make_unique<EquipData>();
  items_ = std::make_unique<ItemData>();
  three_ = std::make_unique<ThreeCountriesData>();
  vip_ = std::make_unique<VipFreeCtrl>();
  awaken_ = std::make_unique<ProfessionAwakenCtrl>();
  zhan_ling_ = std::make_unique<ZhanLingCtrl>();
  myth_ = std::make_unique<MythCtrl>();
  yue_ling_ = std::make_unique<YueLingData>();
  wing_ = std::make_unique<WingNewData>();
  guan_wei_ = std::make_unique<GuanWeiData>();
  data_ = std::make_unique<BossData>();
  // Every view and tab may open unless a test sets a refusal, which is looked up at each call and
  // so can be set after construction.
  views_->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool) {
    return CanShowResult{!refuse_ || !refuse_(view, tab), ""};
  });
}
BossModelHost::~BossModelHost() {
  data_.reset();
  guan_wei_.reset();
  wing_.reset();
  yue_ling_.reset();
  myth_.reset();
  zhan_ling_.reset();
  awaken_.reset();
  vip_.reset();
  three_.reset();
  items_.reset();
  equip_.reset();
  other_.reset();
  role_.reset();
  views_.reset();
  // These are globals that outlive the fixture, so destroying the models alone would leave them
  // set.
  WildBossConfig.reset();
  PersonBossConfig.reset();
  ShanhaiBossConfig.reset();
  QunXiongBossConfig.reset();
  HistoryBossConfig.reset();
  TeleportSceneConfig.reset();
  NewWorldBossCfg.reset();
  GodBeastBossConfig.reset();
  XunBaoBossConfig.reset();
  CrossBossConfig.reset();
  ZhuanShengBossConfig.reset();
  FuBen.reset();
  GlobalConfig.reset();
  Config.RoleSlotOpenCond = {};
}

void BossModelHost::Dungeons(const std::string& json) { FuBen = std::make_shared<const FuBenTable>(RowsFromJson<FuBenTable>(json)); }

void BossModelHost::BossTexts(const std::string& json) {
  // The text is placed under the Boss member, so callers pass only what goes inside it. The
  // language tables must already exist.
  Language::Instance->SetMembers(ReadTextJson("{\"Boss\": " + json + "}").root);
}
