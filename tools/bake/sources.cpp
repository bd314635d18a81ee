/*
 * Finds the class files, compares them with the listing and bakes them. bakeClasses runs bakeEach
 * twice, first for the wanted classes and then for lenders they borrow from that are not among
 * them, and fills in the loans once both are there. Within bakeEach, the shared definitions are
 * read on one thread before the workers start, and these only look them up. A SourceError ends up
 * as text in the caller's set of faults, and the work goes on with the next file or class.
 */
#include "bake/sources.h"

#include <deque>

#include "bake/files.h"
#include "bake/loans.h"
#include "bake/parallel.h"

namespace vw::bake {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> svgFiles(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator{folder}) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    return files;
}

bool isShared(const fs::path& file) {
    return file.filename().string().starts_with('_');
}

/// The shared files of one folder.
class SharedParts {
public:
    // The try stands inside the loop, so a shared file that cannot be read is noted and the others
    // still count. `outer` is handed on to the definitions, and is null for the outermost folder.
    SharedParts(const fs::path& folder, const Definitions* outer, Faults& faults) : definitions_(outer) {
        for (const fs::path& file : svgFiles(folder)) {
            try {
                if (isShared(file)) definitions_.add(roots_.emplace_back(readSvg(file)));
            } catch (const SourceError& error) {
                faults.insert(error.what());
            }
        }
    }
    SharedParts(const SharedParts&) = delete;

    const Definitions& definitions() const { return definitions_; }

private:
    // A deque leaves its elements in place as it grows at the end, so references to earlier roots
    // stay valid while more files are read.
    std::deque<Element> roots_;
    Definitions definitions_;
};

std::vector<BakedClass> bakeEach(const fs::path& folder, const std::vector<ClassSource>& classes,
                                 Painter& painter, Faults& faults, const std::function<void()>& onDone) {
    // Declared before the groups because they are given a pointer to its definitions; it is
    // therefore destroyed after them.
    const SharedParts common{folder, nullptr, faults};
    std::map<std::string, SharedParts> groups;
    // try_emplace builds nothing for a group that is already there, so each group's shared files
    // are read once. It also builds in place, which SharedParts needs as it cannot be copied.
    for (const ClassSource& source : classes)
        groups.try_emplace(source.group, folder / source.group, &common.definitions(), faults);

    std::vector<BakedClass> baked(classes.size());
    std::mutex reporting;
    inParallel(classes.size(), [&](std::size_t i) {
        try {
            // Each worker writes to the slot of its own index. That needs no lock and keeps the
            // order of `classes`, whichever finishes first.
            baked[i] = bakeClass(classes[i].file, groups.at(classes[i].group).definitions(), painter);
        } catch (const SourceError& error) {
            const std::lock_guard lock{reporting};
            faults.insert(error.what());
        }
        // Reached after a fault too, so the number of calls matches the number of classes. The
        // lock in the handler is released by then; held any longer, it would deadlock here.
        const std::lock_guard lock{reporting};
        onDone();
    });
    // A class that failed left its slot unfilled. From here on, an index into `baked` may no
    // longer match one into `classes`.
    std::erase_if(baked, [](const BakedClass& entry) { return entry.classes.empty(); });
    return baked;
}

/// The classes that `baked` borrows from but does not hold.
std::vector<ClassSource> lendersLeftOut(const fs::path& folder, const std::vector<BakedClass>& baked) {
    std::set<std::string> names;
    for (const BakedClass& borrower : baked) {
        for (const Loan& loan : borrower.loans) names.insert(loan.lender);
    }
    for (const BakedClass& held : baked) names.erase(held.name());
    std::vector<ClassSource> lenders = findClasses(folder);
    std::erase_if(lenders, [&](const ClassSource& source) { return !names.contains(source.name); });
    return lenders;
}

} // namespace

std::vector<ClassSource> findClasses(const fs::path& folder) {
    std::vector<ClassSource> classes;
    for (const auto& group : fs::directory_iterator{folder}) {
        if (!group.is_directory()) continue;
        // Classes are found exactly one level down, and the subfolder's name is the group. An SVG
        // directly in `folder` is not a class.
        for (const fs::path& file : svgFiles(group)) {
            if (!isShared(file))
                classes.push_back({file.stem().string(), group.path().filename().string(), file});
        }
    }
    std::ranges::sort(classes, {}, &ClassSource::name);
    return classes;
}

void checkListing(const fs::path& folder, const std::vector<ClassSource>& classes, Faults& faults) {
    const fs::path listing = folder / "classes.txt";
    const std::string text = readFile(listing).value_or("");
    std::set<std::string> unseen;
    for (const std::string_view line : split(text, "\n")) {
        // The first word of a line is the entry, and the rest is ignored. front() is valid because
        // split has already dropped blank lines.
        if (!line.starts_with('#')) unseen.emplace(split(line, " \t").front());
    }
    for (const ClassSource& source : classes) {
        // Erasing does both checks at once: an entry that was not there is a class missing from
        // the listing, and what remains afterwards has no file.
        if (unseen.erase(source.group + '/' + source.name) == 0)
            faults.insert(source.file.string() + ": is not listed in " + listing.string());
    }
    for (const std::string& entry : unseen)
        faults.insert(listing.string() + ": " + entry + ".svg is missing");
}

std::vector<BakedClass> bakeClasses(const fs::path& folder, const std::vector<ClassSource>& classes,
                                    Painter& painter, Faults& faults, const std::function<void()>& onDone) {
    std::vector<BakedClass> baked = bakeEach(folder, classes, painter, faults, onDone);
    const std::size_t wanted = baked.size();
    // The lenders go behind the wanted classes, so that withLoans finds them and the resize below
    // cuts them off again. They get an empty callback, so `onDone` counts just the classes asked
    // for.
    std::ranges::move(bakeEach(folder, lendersLeftOut(folder, baked), painter, faults, [] {}),
                      std::back_inserter(baked));
    for (std::size_t i = 0; i < wanted; ++i) {
        try {
            if (!baked[i].loans.empty()) baked[i] = withLoans(baked[i], baked);
        } catch (const SourceError& error) {
            faults.insert(error.what());
        }
    }
    baked.resize(wanted);
    return baked;
}

} // namespace vw::bake
