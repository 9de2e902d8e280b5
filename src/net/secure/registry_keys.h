#pragma once

#include <string_view>

namespace vostrel {

// The keys the installation makes (`vostrel-kit registry`) and the program
// only reads and fills: the product key with its settings and the "EMG"
// subkey of the secure games' records; the maker key, which holds this
// machine's player identifier and which the program makes when it is missing.
inline constexpr std::string_view kProductKey = "software\\Orvane\\Vostrel";
inline constexpr std::string_view kEmgKey = "software\\Orvane\\Vostrel\\EMG";
inline constexpr std::string_view kMakerKey = "software\\QLM";

// Values of the product key.
inline constexpr std::string_view kChecksumGuardValue = "CursorTweenValue";
inline constexpr std::string_view kFtpHostValue = "UpdateFtpHost";          // "host[:port]", empty by default
inline constexpr std::string_view kFtpUserValue = "UpdateFtpUser";          // "qlm" by default
inline constexpr std::string_view kFtpPasswordValue = "UpdateFtpPassword";  // "qemx" by default
inline constexpr std::string_view kLadderHostValue = "LadderHost";          // empty by default
inline constexpr std::string_view kLadderAddressValue = "LadderAddress";    // numeric IPv4, empty by default

// Value of the maker key.
inline constexpr std::string_view kProfileIdValue = "ProfileID";

}  // namespace vostrel
