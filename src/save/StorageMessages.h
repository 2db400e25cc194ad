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

std::string tooLittleSpace(std::uint64_t freeBytes);
std::string writeFailed(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
/// `backupTime` has no value when there is no backup.
std::string saveUnreadable(int code, std::optional<LocalTime> backupTime);
std::string statementFailed(const SqlError& error);

}  // namespace StorageMessages
}  // namespace pellimo
