#pragma once
// Direction of the cross-server hop under way, shared by the login road and the hop itself.
// `NULL_` stands for the system's NULL member, which C++ keeps as a macro name.
namespace CROSS_STATE {
enum : int { NULL_ = 0, ENTER = 1, RETURN = 2 };
}
