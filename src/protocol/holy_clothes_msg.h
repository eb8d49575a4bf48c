#pragma once
// The soul gear: the activation and upgrade request of a kind (1 attack, 2 defence), the request
// that shows or hides a worn piece's look, the exchange of an equipment task, and the task state
// the server pushes. The worn pieces arrive as worn-equipment changes and the soul points as the
// role attribute PROP_ACTOR_GOD_SOUL.
#include <cstdint>
#include <map>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the soul gear block of the cards and avatars: requests from 29301, server messages from 29351
  CSOPMindTask = 29301,
  CSUpgradeMindReq = 29302,
  CSWearMindReq = 29303,
  SCMindWearInfo = 29351,
  SCMindTaskInfo = 29352,
};
}  // namespace msg_type

// Exchanges the bag pieces task `index` asks for; answered by SCMindTaskInfo (and the bag's and
// the soul points' changes) when the server grants it.
struct CSOPMindTask {
  MSG_CLASS(CSOPMindTask)
  int32_t index = 0;
  FIELDS(index)
};

// For an empty slot of `kind`, activates it (the chain's first item goes on); for a worn piece,
// replaces it by the chain's next item, paid with soul points.
struct CSUpgradeMindReq {
  MSG_CLASS(CSUpgradeMindReq)
  int32_t kind = 0;
  FIELDS(kind)
};

// flag 1 shows the worn piece's look of `kind` on the role, 0 hides it (the role attribute
// ACTOR_MODEL_TYPE follows).
struct CSWearMindReq {
  MSG_CLASS(CSWearMindReq)
  int32_t kind = 0;
  int32_t flag = 0;
  FIELDS(kind, flag)
};

// What the server tells after a soul gear change; the client reads none of it (the worn pieces
// and the look come with the worn equipment and the role's attributes).
struct SCMindWearInfo {
  MSG_CLASS(SCMindWearInfo)
  int32_t kind = 0;
  FIELDS(kind)
};

// The task state: task index -> 1 for a task already done.
struct SCMindTaskInfo {
  MSG_CLASS(SCMindTaskInfo)
  std::map<int32_t, int32_t> mind_task_info;
  FIELDS(mind_task_info)
};

// The messages of this header, each named once: holy_clothes_msg.cpp registers them and
// holy_clothes_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define HOLY_CLOTHES_MESSAGES(X) \
  X(CSOPMindTask) X(CSUpgradeMindReq) X(CSWearMindReq) X(SCMindWearInfo) X(SCMindTaskInfo)
HOLY_CLOTHES_MESSAGES(MSG_CODEC_EXTERN)
