#pragma once

#include <string>
#include <string_view>

namespace tq {

// "win" on Windows, "linux" elsewhere; code that builds platform-specific paths tests it.
std::string GetPlatformTag();
std::string PathDelimiterFor(std::string_view tag);
// The folder of the running executable, ending with the path delimiter; the tag is not used.
std::string GetProgramFolder(std::string_view tag);
// The decimal text of a drive size; "-1" when the size could not be read.
std::string ComputerIdFromDriveSize(long long driveSize);

}  // namespace tq
