/*
 * Keeps the server's preview state and claim flags, and works out from the role's level and circle
 * which feature comes next. Feature ids count from 1, while the config list and tFlag count from
 * 0. Level or circle changes, login and the first server state lead to OnStart, which passes the
 * current id to the listeners. It does not compare with the previous id, so listeners must cope
 * with repeats.
 */
#include "game/func_open_preview/func_open_preview_data.h"

#include <algorithm>

#include "runtime/event_types.h"

namespace {
int64_t Attr(OBJ_ATTR key, int64_t fallback) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : fallback; }
}  // namespace

FuncOpenPreviewData::FuncOpenPreviewData()
    : Singleton(this, "[FuncOpenPreviewData] attempt to create singleton twice!") {
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) OnStart();
  });
  Subscribe();
  login_event_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    Subscribe();
    OnStart();
  }));
}

FuncOpenPreviewData::~FuncOpenPreviewData() {
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
}

void FuncOpenPreviewData::Subscribe() {
  // A set attr_owner_ means the listener is already registered, so the repeated call at login does
  // not add it twice.
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
}

const FuncOpenAwardEntry* FuncOpenPreviewData::GetFuncConfig(int id) {
  if (!Cfg() || id < 1 || id > static_cast<int>(Cfg()->funcList.size())) return nullptr;
  return &Cfg()->funcList[id - 1];
}

const std::vector<FuncOpenAwardEntry>& FuncOpenPreviewData::GetFuncList() {
  static const std::vector<FuncOpenAwardEntry> kNone;
  return Cfg() ? Cfg()->funcList : kNone;
}

// Ids outside the received flags read as 0, which covers the time before the server has answered.
int FuncOpenPreviewData::GetFlag(int id) const {
  return id >= 1 && id <= static_cast<int>(tFlag.size()) ? tFlag[id - 1] : 0;
}

// The number is returned even past the last feature, where the entry is null.
std::pair<const FuncOpenAwardEntry*, int> FuncOpenPreviewData::GetNextGuideCfg() const {
  return {GetFuncConfig(nFuncId + 1), nFuncId + 1};
}

std::vector<FuncOpenPreviewData::SortRecord> FuncOpenPreviewData::GetSortFuncList() const {
  const std::vector<FuncOpenAwardEntry>& list = GetFuncList();
  std::vector<SortRecord> out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const int flag = GetFlag(index);
    // Reached features come first, then the open ones, then the claimed. Flags claimed, 0, reached
    // for ids 1 to 3 give keys 1001, 102 and 3, so the order is 3, 2, 1. The groups stay apart for
    // lists of up to 100 entries.
    const int sort = flag == kFlagReached ? index : flag == kFlagClaimed ? index + 1000 : index + 100;
    out.push_back({index, &list[i], flag, sort});
  }
  std::stable_sort(out.begin(), out.end(), [](const SortRecord& a, const SortRecord& b) { return a.sort < b.sort; });
  return out;
}

bool FuncOpenPreviewData::IsOpen() const {
  if (nState <= 0) return false;
  const int circle = Cfg() && !Cfg()->openLv.empty() ? Cfg()->openLv[0] : 0;
  const int level = Cfg() && Cfg()->openLv.size() > 1 ? Cfg()->openLv[1] : 0;
  // Circle and level must each be met: with openLv {1, 60}, a role of circle 2 and level 55 does
  // not pass. Missing entries count as 0.
  return Attr(OBJ_ATTR::ACTOR_CIRCLE, 0) >= circle && Attr(OBJ_ATTR::CREATURE_LEVEL, 1) >= level;
}

bool FuncOpenPreviewData::IsAward() const { return std::find(tFlag.begin(), tFlag.end(), kFlagReached) != tFlag.end(); }

// True for an empty tFlag as well.
bool FuncOpenPreviewData::IsAllReceive() const {
  return std::all_of(tFlag.begin(), tFlag.end(), [](int f) { return f == kFlagClaimed; });
}

// Finds the first feature above the role's level. With needs 10, 20 and 30, level 20 gives 3, and
// so does level 35, because the last id is kept when all are reached.
int FuncOpenPreviewData::GetCurFuncId() const {
  const int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL, 1);
  int id = 1;
  if (!Cfg()) return id;
  for (size_t i = 0; i < Cfg()->funcList.size(); ++i) {
    id = static_cast<int>(i) + 1;
    if (Cfg()->funcList[i].needLevel > level) break;
  }
  return id;
}

void FuncOpenPreviewData::SetIsOpen(int state) {
  const int before = nState;
  nState = state;
  if (before < 0) OnStart();
}

void FuncOpenPreviewData::OnStart() {
  const int id = GetCurFuncId();
  // Listeners whose handle has been dropped are removed here. The lock below also skips those
  // dropped during the walk and keeps each one alive while it runs.
  std::erase_if(listeners_, [](const std::weak_ptr<Listener>& w) { return w.expired(); });
  // A listener may register another one while being called: walk a copy.
  const std::vector<std::weak_ptr<Listener>> now = listeners_;
  for (const auto& w : now)
    if (auto fn = w.lock()) (*fn)(id);
}

// The list holds only a weak reference, so the caller must keep the returned handle; dropping it
// ends the registration.
std::shared_ptr<FuncOpenPreviewData::Listener> FuncOpenPreviewData::ListenerTaskChange(Listener fn) {
  auto handle = std::make_shared<Listener>(std::move(fn));
  listeners_.push_back(handle);
  return handle;
}
