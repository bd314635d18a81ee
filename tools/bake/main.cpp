/*
 * Runs the baking tool from the command line. parseArguments sorts the words into options and
 * plain words, and run picks one of two jobs: makeLibrary bakes all the classes and writes a
 * library, makeSheet bakes the chosen ones and draws them on one PNG. Faults are gathered in a set
 * and returned, so that one run can report many, while an exception ends the run at once. main
 * prints either and turns them into the exit code.
 */
#include <iomanip>
#include <iostream>

#include "bake/contact_sheet.h"
#include "bake/library_writer.h"
#include "bake/sources.h"

namespace vw::bake {
namespace {

constexpr const char* usage =
    "usage: bake library SOURCES OUT [--cache FOLDER]\n"
    "       bake sheet SOURCES OUT.png [--zoom Z] [--frames N] [--hit] CLASS_OR_GROUP...";

struct Arguments {
    std::string command;
    std::filesystem::path sources;
    std::filesystem::path out;
    std::vector<std::string> names;
    std::filesystem::path cache;
    SheetOptions sheet;
};

// Options may stand anywhere among the plain words, of which the first three are the command, the
// sources and the output, and the rest are names.
Arguments parseArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // An option that lacks its value matches none of the branches that need one, falls through
        // to the test for a leading dash and gets the usage text.
        const bool hasValue = i + 1 < words.size();
        if (word == "--hit")
            arguments.sheet.showHit = true;
        else if (word == "--zoom" && hasValue)
            arguments.sheet.zoom = parsePositive(words[++i]);
        else if (word == "--frames" && hasValue)
            arguments.sheet.moments = parseCount(words[++i]);
        else if (word == "--cache" && hasValue)
            arguments.cache = words[++i];
        else if (word.starts_with('-'))
            throw std::runtime_error(usage);
        else
            plain.push_back(word);
    }
    if (plain.size() < 3) throw std::runtime_error(usage);
    arguments.command = plain[0];
    arguments.sources = plain[1];
    arguments.out = plain[2];
    arguments.names.assign(plain.begin() + 3, plain.end());
    return arguments;
}

// Classes come in the order of the names, so one that matches two names comes twice. A name that
// matches nothing is a fault but does not stop the others.
std::vector<ClassSource> chooseClasses(const Arguments& arguments, Faults& faults) {
    const std::vector<ClassSource> all = findClasses(arguments.sources);
    std::vector<ClassSource> chosen;
    for (const std::string& name : arguments.names) {
        const std::size_t before = chosen.size();
        std::ranges::copy_if(all, std::back_inserter(chosen), [&](const ClassSource& source) {
            return source.name == name || source.group == name;
        });
        if (chosen.size() == before) faults.insert(name + ": there is no such class or group");
    }
    return chosen;
}

void printTexelCounts(const std::vector<BakedClass>& classes) {
    std::size_t total = 0;
    for (const BakedClass& baked : classes) {
        std::cout << std::setw(9) << baked.texelCount() << "  " << baked.name() << '\n';
        total += baked.texelCount();
    }
    std::cout << std::setw(9) << total << "  texels in all" << std::endl;
}

Faults makeSheet(const Arguments& arguments) {
    Faults faults;
    Painter painter{arguments.cache};
    // Faults do not stop a sheet: the classes that could be baked are still drawn, and the faults
    // are reported afterwards.
    const auto classes = bakeClasses(arguments.sources, chooseClasses(arguments, faults), painter, faults);
    printTexelCounts(classes);
    const Image sheet = drawContactSheet(classes, arguments.sheet);
    // Cairo's success status is 0, so the branch is taken only when writing fails.
    if (const auto status = cairo_surface_write_to_png(surfaceOf(sheet).get(), arguments.out.c_str()))
        faults.insert(arguments.out.string() + ": " + cairo_status_to_string(status));
    return faults;
}

/// Says how far it is at every tenth of the way.
void printProgress(std::size_t done, std::size_t total) {
    // Compares whole tenths before and after this class. Of 25 classes, the third prints, as 30 /
    // 25 is 1 and 20 / 25 is 0. `done` must be at least 1, since the subtraction is unsigned, and
    // `total` must not be 0.
    if (done * 10 / total != (done - 1) * 10 / total)
        std::cout << "Pictures: " << done << " of " << total << " classes" << std::endl;
}

void printSummary(const Library& library) {
    std::map<std::string, int> texels;
    // Counts each page at its full size, without the smaller mipmap levels.
    for (const Page& page : library.pages) texels[page.sheet] += page.width * page.height;
    std::cout << "Pictures: " << library.pages.size() << " pages; texels by sheet:";
    for (const auto& [sheet, count] : texels) std::cout << ' ' << sheet << ' ' << count;
    std::cout << '\n';
}

Faults makeLibrary(const Arguments& arguments) {
    Faults faults;
    const std::vector<ClassSource> sources = findClasses(arguments.sources);
    checkListing(arguments.sources, sources, faults);
    Painter painter{arguments.cache};
    std::size_t done = 0;
    const auto classes = bakeClasses(arguments.sources, sources, painter, faults,
                                     [&] { printProgress(++done, sources.size()); });
    // Any fault ends the job before writeLibrary, so the output folder keeps what it had. The
    // cache is not pruned either.
    if (!faults.empty()) return faults;
    printSummary(writeLibrary(classes, arguments.out));
    // Only a run over all the classes may prune. makeSheet paints just a few, and pruning there
    // would count the pictures of all the others as unused.
    painter.pruneCache();
    return {};
}

Faults run(const Arguments& arguments) {
    // A library takes no names and a sheet needs at least one. Anything else gets the usage text.
    if (arguments.command == "library" && arguments.names.empty()) return makeLibrary(arguments);
    if (arguments.command == "sheet" && !arguments.names.empty()) return makeSheet(arguments);
    throw std::runtime_error(usage);
}

} // namespace
} // namespace vw::bake

int main(int argc, char** argv) {
    try {
        const vw::bake::Faults faults = vw::bake::run(vw::bake::parseArguments({argv + 1, argv + argc}));
        for (const std::string& fault : faults) std::cerr << fault << '\n';
        // 0 means no faults, 1 that some were found, and 2 that an exception ended the run.
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
