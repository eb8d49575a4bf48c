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
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
}

const FuncOpenAwardEntry* FuncOpenPreviewData::GetFuncConfig(int id) {
  if (!config_ || id < 1 || id > static_cast<int>(config_->funcList.size())) return nullptr;
  return &config_->funcList[id - 1];
}

bool FuncOpenPreviewData::IsOpen() const {
  if (nState <= 0) return false;
  const int circle = config_ && !config_->openLv.empty() ? config_->openLv[0] : 0;
  const int level = config_ && config_->openLv.size() > 1 ? config_->openLv[1] : 0;
  return Attr(OBJ_ATTR::ACTOR_CIRCLE, 0) >= circle && Attr(OBJ_ATTR::CREATURE_LEVEL, 1) >= level;
}

bool FuncOpenPreviewData::IsAward() const { return std::find(tFlag.begin(), tFlag.end(), kFlagReached) != tFlag.end(); }

bool FuncOpenPreviewData::IsAllReceive() const {
  return std::all_of(tFlag.begin(), tFlag.end(), [](int f) { return f == kFlagClaimed; });
}

int FuncOpenPreviewData::GetCurFuncId() const {
  const int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL, 1);
  int id = 1;
  if (!config_) return id;
  for (size_t i = 0; i < config_->funcList.size(); ++i) {
    id = static_cast<int>(i) + 1;
    if (config_->funcList[i].needLevel > level) break;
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
  std::erase_if(listeners_, [](const std::weak_ptr<Listener>& w) { return w.expired(); });
  // A listener may register another one while being called: walk a copy.
  const std::vector<std::weak_ptr<Listener>> now = listeners_;
  for (const auto& w : now)
    if (auto fn = w.lock()) (*fn)(id);
}

std::shared_ptr<FuncOpenPreviewData::Listener> FuncOpenPreviewData::ListenerTaskChange(Listener fn) {
  auto handle = std::make_shared<Listener>(std::move(fn));
  listeners_.push_back(handle);
  return handle;
}
