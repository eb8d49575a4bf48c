/*
 * Remembers the last state message of each of two events and answers claims by setting a bit in it
 * and sending it again. Keep has to store a state before a claim on that event can be answered;
 * both requests then share the Claim template.
 */
#include "role_god_domain.h"

#include <cstdio>

#include "frame.h"
#include "base/fields_json.h"

namespace {

template <class State>
std::vector<std::string> Claim(std::optional<State>& state, const nlohmann::json& fields, const char* what) {
  const int op = fields.value("opType", 0);
  const int index = fields.value("index", 0);
  if (!state || op != 2 || index < 1 || index > 63) {
    std::fprintf(stderr, "devserver: %s {%d, %d} logged, not answered\n", what, op, index);
    return {};
  }
  // Index 5 sets bit 4, the value 16. The limit of 63 keeps the shift below the sign bit of the
  // 64-bit value.
  state->getFlagValue |= int64_t{1} << (index - 1);
  return {Frame(*state)};
}

}  // namespace

void RoleGodDomain::Keep(const std::string& msg, const nlohmann::json& fields) {
  if (msg != "SCGodFieldActInfo" && msg != "SCGodEraInfo") return;
  const nlohmann::json f = fields.is_object() ? fields : nlohmann::json::object();
  try {
    if (msg == "SCGodFieldActInfo") {
      SCGodFieldActInfo state;
      refl::FromJson(f, state);
      // Stored only after the parse succeeds, so a message that throws leaves the earlier state in
      // place.
      field_act = state;
    } else {
      SCGodEraInfo state;
      refl::FromJson(f, state);
      era = state;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: %s not kept: %s\n", msg.c_str(), e.what());
  }
}

std::vector<std::string> RoleGodDomain::FieldActReq(const nlohmann::json& fields) {
  return Claim(field_act, fields, "CSGodFieldActReq");
}

std::vector<std::string> RoleGodDomain::MythEraReq(const nlohmann::json& fields) { return Claim(era, fields, "CSMythEraReq"); }
