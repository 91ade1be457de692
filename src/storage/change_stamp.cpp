#include "storage/change_stamp.h"

namespace tq {

std::string ChangeStamp(const QDateTime& localTime) {
    return localTime.toString(QStringLiteral("yyyyMMddHHmm")).toStdString();
}

}  // namespace tq
