#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// Small helpers shared by the preference files: the debug log and moving damaged files aside.
namespace engine::prefs_detail {

/// Writes "[prefs] <message>" to the debug log (stderr). Any thread; never throws.
void Log(std::string_view message);

/// The local time as "YYYYMMDD-HHMMSS", for names of files and tables set aside.
std::string TimeStamp();

/// Renames `file` to "<file>.corrupt-<time stamp>" (a counter is added if that name is taken),
/// together with each existing "<file><suffix>" sibling, and returns the new name. Never
/// deletes anything; throws std::runtime_error when the rename fails.
std::filesystem::path MoveAside(const std::filesystem::path& file,
                                std::initializer_list<std::string_view> siblingSuffixes = {});

}  // namespace engine::prefs_detail
