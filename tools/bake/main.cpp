/*
 * Chooses a command by its name and argument count, and turns the outcome into an exit code: 0 for
 * success or --help, 1 for a failure, 2 for a call it does not understand. Failures thrown while
 * drawing end in main(), while those of a package come back in its report.
 */
#include "bake/Package.h"
#include "bake/Rig.h"

namespace {

constexpr std::string_view usage = R"(Turns the sources in assets/ into the files the game loads (see docs/assets.md).

  bake package <assets dir> <out dir>   bakes whatever has changed since the last time
  bake picture <svg> <png> [zoom]       draws one source, with what it borrows
  bake strip <rig.xml> <png> [zoom]     draws a row of poses for each movement of a rig

zoom is in pixels to the unit: 2 as baked, 1.5 as the game's window shows it.
)";

int package(const bake::fs::path& assets, const bake::fs::path& out) {
    const auto report = bake::bakePackage(assets, out);
    if (!report.baked.empty())
        fmt::print("Baked {} of the assets\n", report.baked.size());
    // Errors do not hide what was baked: both are printed, and a single error makes the exit code
    // 1.
    for (const auto& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
}

double zoomFrom(const std::vector<std::string>& arguments) {
    // The command itself is argument 0, so a zoom is the fourth argument.
    if (arguments.size() < 4)
        return bake::defaultDensity;
    const auto numbers = bake::parseNumbers(arguments[3]);
    // The parser accepts lists, so "2 3" has to be refused here.
    if (!numbers || numbers->size() != 1 || numbers->front() <= 0)
        throw std::runtime_error("zoom must be a number above 0");
    return numbers->front();
}

int dispatch(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    const bool isPreview = arguments.size() == 3 || arguments.size() == 4;
    bake::Job job;
    if (command == "package" && arguments.size() == 3)
        return package(arguments[1], arguments[2]);
    if (command == "picture" && isPreview) {
        // The zoom alone sets the scale; the source's own data-density is not consulted.
        bake::Svg(arguments[1], job).draw(zoomFrom(arguments)).image.save(arguments[2]);
    } else if (command == "strip" && isPreview) {
        bake::drawStrip(bake::Rig(arguments[1], job), zoomFrom(arguments)).save(arguments[2]);
    } else {
        // Also reached by a known command with the wrong number of arguments.
        fmt::print("{}", usage);
        return command == "--help" ? 0 : 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's name and builds the vector of strings from the remaining pointers.
        return dispatch({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
