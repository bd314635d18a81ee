#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace vw {

struct SaveProfile;

/// Reads every key that the object holds into a new profile, and gives the keys whose values were refused.
std::vector<std::string> readProfileKeys(const nlohmann::json& stored, SaveProfile& profile);

void writeProfileKeys(nlohmann::json& stored, const SaveProfile& profile);

} // namespace vw
