/*
 * Makes and compares change stamps of local time and counts edit sessions; the session test
 * depends on the "yyyyMMddHHmm" layout ChangeStamp writes.
 */
#include "storage/change_stamp.h"

#include <cstdint>
#include <optional>

#include "storage/pascal_strings.h"
#include "storage/safe_str_to_int.h"

namespace tq {

std::string ChangeStamp(const QDateTime& localTime) {
    return localTime.toString(QStringLiteral("yyyyMMddHHmm")).toStdString();
}

bool InSameEditSession(std::string_view changeStamp, const QDateTime& now) {
    // Characters 5 to 10 of a stamp are "MMddHH".
    return Copy(changeStamp, 5, 6) == now.toString(QStringLiteral("MMddHH")).toStdString();
}

std::string NextEditSessionCount(std::string_view count) {
    const std::optional<std::int32_t> sessions = LenientStrToInt(count);
    // Widened to 64 bits, so a count of 2147483647 gives 2147483648 instead of overflowing.
    return std::to_string(std::int64_t{sessions.value_or(0)} + 1);
}

}  // namespace tq
