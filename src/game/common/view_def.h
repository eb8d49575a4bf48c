#pragma once
// View names of the windows, as ViewManager knows them. Features add theirs here.
namespace ViewName {
inline constexpr const char* MainUi = "MainUi";
inline constexpr const char* Login = "Login";
inline constexpr const char* GmView = "GmView";
}  // namespace ViewName
