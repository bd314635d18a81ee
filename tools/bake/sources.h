#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bake/baked_class.h"

namespace vw::bake {

struct ClassSource {
    std::string name;
    std::string group;
    std::filesystem::path file;
};

/// Each reads "file:line: reason". A fault in a shared file is there once, however many classes it spoils.
using Faults = std::set<std::string>;

/// Every class under `folder`, sorted by name.
std::vector<ClassSource> findClasses(const std::filesystem::path& folder);

/// Notes where `classes` and the folder's classes.txt disagree.
void checkListing(const std::filesystem::path& folder, const std::vector<ClassSource>& classes,
                  Faults& faults);

/// Bakes on all cores and keeps the order. A class that cannot be painted is left out. `onDone` is called
/// after each, by one thread at a time.
std::vector<BakedClass> bakeClasses(
    const std::filesystem::path& folder, const std::vector<ClassSource>& classes, Painter& painter,
    Faults& faults, const std::function<void()>& onDone = [] {});

} // namespace vw::bake
