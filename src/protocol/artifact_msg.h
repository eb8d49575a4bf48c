#pragma once
// Character growth tracks: the artifacts (activated once by a condition, the first one paying a
// repeating online award) and the three-kingdoms treasures on four pages. Both states are pushed
// by the server, at login and after each request.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the artifact block of the growth tracks: requests from 28201, server messages from 28251
  CSArtifactReq = 28201,
  CSSgFaBaoReq = 28202,
  SCArtifactInfo = 28251,
  SCThreeCountriesLevelInfo = 28252,
};
}  // namespace msg_type

// onType 1: activates artifact `index`; onType 2: takes the online award (`index` the artifact
// chosen in the window, artifact 1). Answered by SCArtifactInfo; an activation also by SCOpResult
// {17, 1}.
struct CSArtifactReq {
  MSG_CLASS(CSArtifactReq)
  int32_t onType = 0;
  int32_t index = 0;
  FIELDS(onType, index)
};

// Activates or raises by one level the treasure itemIndex of page pageIndex (both from 1);
// answered by SCThreeCountriesLevelInfo.
struct CSSgFaBaoReq {
  MSG_CLASS(CSSgFaBaoReq)
  int32_t pageIndex = 0;
  int32_t itemIndex = 0;
  FIELDS(pageIndex, itemIndex)
};

// Each field may be absent, and absence matters. flags: the active artifacts, bit i - 1 for
// artifact i (absent: the active set is not told); awardTime: the server time (message time unit)
// from which the next online award can be taken (absent: 0); awardCount: the online awards taken
// so far (absent: none are left to take).
struct SCArtifactInfo {
  MSG_CLASS(SCArtifactInfo)
  std::optional<uint32_t> flags;
  std::optional<int64_t> awardTime;
  std::optional<int32_t> awardCount;
  FIELDS(flags, awardTime, awardCount)
};

// levelMap: page (1-4) -> the level of each treasure of that page, treasure 1 first; the pages
// it does not name keep their levels.
struct SCThreeCountriesLevelInfo {
  MSG_CLASS(SCThreeCountriesLevelInfo)
  std::map<int32_t, std::vector<int32_t>> levelMap;
  FIELDS(levelMap)
};

// The messages of this header, each named once: artifact_msg.cpp registers them and
// artifact_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define ARTIFACT_MESSAGES(X) X(CSArtifactReq) X(CSSgFaBaoReq) X(SCArtifactInfo) X(SCThreeCountriesLevelInfo)
ARTIFACT_MESSAGES(MSG_CODEC_EXTERN)
