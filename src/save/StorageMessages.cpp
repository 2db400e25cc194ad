/*
 * Assembles the texts of the storage error panel from shared pieces, with "<br>" for line breaks.
 * The messages about an unusable save build on one another: `saveOutOfReach` gives the error code
 * and the two restart steps, and the other two append a third step with their own remedy.
 */
#include "save/StorageMessages.h"

#include "frame/MyUtil.h"
#include "save/SqlConnection.h"

namespace pellimo::StorageMessages {
namespace {

constexpr const char* kRestartSteps =
    "下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";

// Asks the player to wait after pressing, so it belongs only in messages that are shown with a
// button.
constexpr const char* kAfterPress =
    "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";

std::string spaceLeft(std::uint64_t bytes) {
    return "残容量：" + MyUtil::numberFormat(std::int64_t(bytes)) + " byte";
}

std::string errorCode(int code) {
    return "<br> エラーコード：" + std::to_string(code) + "　";
}

std::string fileDateToString(const LocalTime& time) {
    using std::to_string;
    // Numbers are not padded: five past nine reads 9時5分.
    return to_string(time.year) + "年" + to_string(time.month) + "月" + to_string(time.day) + "日 " +
           to_string(time.hour) + "時" + to_string(time.minute) + "分" + to_string(time.second) + "秒";
}

}  // namespace

std::string tooLittleSpace(std::uint64_t freeBytes) {
    // The 50MB is fixed text, and only the free bytes are filled in, so a change of the limit must
    // be made here too.
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>" + spaceLeft(freeBytes);
}

std::string writeFailed(std::uint64_t freeBytes) {
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>" +
           spaceLeft(freeBytes);
}

std::string masterUnreadable(int code) {
    return errorCode(code) + "マスターデータの読み込みに失敗しました。<br>" + kRestartSteps;
}

std::string saveOutOfReach(int code) {
    return errorCode(code) + "\tセーブデータの読み込みに失敗しました。<br>" + kRestartSteps;
}

std::string saveUnreadable(int code, std::optional<LocalTime> backupTime) {
    // The appended step is numbered 3 because `kRestartSteps` ends with 2; adding a step there
    // means renumbering here and in `saveAndBackupUnreadable`.
    return saveOutOfReach(code) +
           "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
           "バックアップデータを使用します。<br>バックアップデータを使用するボタンを押してください。<br>"
           "バックアップは  【" +
           (backupTime ? fileDateToString(*backupTime) : "日時不明") +
           "】 までのデータになります。以降のデータは消失します。<br>" + kAfterPress;
}

std::string saveAndBackupUnreadable(int code) {
    return saveOutOfReach(code) +
           "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
           "はじめから遊ぶボタンを押してください。<br>"
           "使えるバックアップデータがないため、これまでのデータは消失します。<br>" +
           kAfterPress;
}

/// SQLite's own message says more than the few words that go with the number, and often the same words.
std::string statementFailed(const SqlError& error) {
    // The short message is used only when the full description is empty.
    const std::string message = *error.what() ? error.what() : error.message();
    return "SQLエラー<br>-------------------<br><br>" + std::to_string(error.code()) + "<br>" + message;
}

}  // namespace pellimo::StorageMessages
