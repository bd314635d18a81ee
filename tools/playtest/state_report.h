#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "playtest/session.h"

namespace vw {

/// What the `state` command prints. It starts the list of sounds afresh.
nlohmann::json stateReport(Session& session);

/// One top-level field of it, with no side effect. Throws `std::runtime_error` if there is none of that name.
nlohmann::json stateField(const Session& session, std::string_view name);

} // namespace vw
