#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace pellimo {

class SqlError;

/// The texts of the storage error panel.
namespace StorageMessages {

inline constexpr const char* kMasterMissing = "マスターデータが存在しません";
inline constexpr const char* kRestoreButton = "バックアップデータを使う";
inline constexpr const char* kRestored =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* kRestoreFailed = "バックアップデータから復旧できませんでした。";
inline constexpr const char* kNewGameButton = "はじめから遊ぶ";
inline constexpr const char* kNewGameReady =
    "はじめから遊ぶ準備ができました。<br>アプリを再起動してください。";
inline constexpr const char* kNewGameFailed = "はじめから遊ぶ準備ができませんでした。";

std::string tooLittleSpace(std::uint64_t freeBytes);
std::string writeFailed(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
/// Offers the backup. `backupTime` has no value when the backup's time cannot be read.
std::string saveUnreadable(int code, std::optional<LocalTime> backupTime);
/// Offers a new game, when no file holds a save.
std::string saveAndBackupUnreadable(int code);
/// Offers nothing, since neither the backup nor a new game could help yet.
std::string saveOutOfReach(int code);
std::string statementFailed(const SqlError& error);

}  // namespace StorageMessages
}  // namespace pellimo
