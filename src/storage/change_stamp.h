#pragma once

#include <QDateTime>
#include <string>

namespace tq {

// A record's time of change as "yyyymmddhhnn" of the local time; as text, later sorts greater.
std::string ChangeStamp(const QDateTime& localTime);

}  // namespace tq
