#pragma once
// RoleEquiTipsView: the short description of an empty equipment slot, chosen by content number
// (700 an empty collection slot, 701 an empty dragon-soul slot, 702 an empty treasure position,
// 901 an inactive artifact). The texts are the section RoleEquiTips of Language, keyed by the
// number; the rules window shows them. An unknown number shows nothing.
namespace RoleEquiTipsView {
void SetTipContent(int content_id);
}  // namespace RoleEquiTipsView
