#pragma once

#include <string>

namespace tq {

// The system the program runs on, as far as paths and setups differ: Windows, or any other, which
// all behave alike.
enum class Platform { kWindows, kOther };
Platform RunningPlatform();
std::string PathDelimiterFor(Platform platform);
// The folder of the running executable, ending with the path delimiter.
std::string GetProgramFolder();
// The decimal text of a drive size; "-1" when the size could not be read.
std::string ComputerIdFromDriveSize(long long driveSize);

}  // namespace tq
