/*
 * Runs the release build on an X display of its own and plays it from outside. Input goes in
 * through xdotool, and answers are read from the game's log. Clicks and drags go through
 * repeatUntil(), which repeats them until hasLogged() finds the answer. Since hasLogged() moves
 * readUpTo forward with each match, answers have to be awaited in the order in which the game logs
 * them.
 */
#include "support/RealGame.h"

#include "desktop/Letterbox.h"

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <unordered_set>

using namespace std::chrono_literals;
using desktop::viewPoints;

namespace {

[[noreturn]] void giveUp(const std::string& why) {
    throw std::runtime_error(why);
}

} // namespace

std::string releaseProgram() {
    if (!std::filesystem::exists(BANNERFIELD_RELEASE))
        giveUp(BANNERFIELD_RELEASE " is missing: ./run build makes it");
    return BANNERFIELD_RELEASE;
}

// The server picks a free display, and writes its number once it is ready.
VirtualDesktop::VirtualDesktop()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", home.folder(), "-screen", "0",
              fmt::format("{}x{}x24", viewPoints.width, viewPoints.height)},
             home.folder() + "/display") {
    // The number arrives in the file that takes the server's standard output. Its line break shows
    // that it is complete, so a half-written number is never used. A server that has ended stops
    // the wait early.
    waitUntil([this] { return (display = readFile("display")).ends_with('\n') || !server.isRunning(); });
    if (!display.ends_with('\n'))
        giveUp("Xvfb did not start");
    display.pop_back();
}

// A program here hears a hang-up as one started from a terminal does, even when the tests run under nohup.
std::vector<std::string> VirtualDesktop::inside(std::vector<std::string> command) const {
    // env goes in front of the command and sets up its surroundings. Without the two unset
    // variables, SDL could choose another video driver than X11. XDG_DATA_HOME puts the game's
    // data under the folder where log() looks for it.
    command.insert(command.begin(),
                   {"env", "--default-signal=HUP", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                    "DISPLAY=:" + display, "XDG_DATA_HOME=" + home.folder(), "SDL_AUDIODRIVER=dummy"});
    return command;
}

void VirtualDesktop::input(const std::string& words) const {
    // The words are split at white space and no shell sees them, so quotes do not hold an argument
    // together.
    std::istringstream command("xdotool " + words);
    if (Process(inside({std::istream_iterator<std::string>(command), {}})).exitCode() != 0)
        giveUp("failed: " + command.str());
}

std::string VirtualDesktop::pointAt(Vec2 point) {
    const float scale = viewPoints.width / designSize.width;
    // Design units count y from the bottom, the X server from the top. With a scale of 2 and a
    // view 960 high, (400, 210) becomes "mousemove 800 540". The one scale serves both axes, so
    // the window must have the design's proportions.
    return fmt::format("mousemove {:.0f} {:.0f}", point.x * scale, viewPoints.height - point.y * scale);
}

// The server keeps its screen in a file that ends with the pixels, four bytes to each.
std::vector<std::uint32_t> VirtualDesktop::screenshot() const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(viewPoints.width * viewPoints.height));
    const std::size_t bytes = pixels.size() * sizeof(pixels[0]);
    const std::string screen = readFile("Xvfb_screen0");
    if (screen.size() < bytes)
        giveUp("Xvfb left no screenshot");
    // Counting back from the end skips whatever header the file has. The size check above keeps
    // this subtraction from wrapping around.
    std::memcpy(pixels.data(), &screen[screen.size() - bytes], bytes);
    return pixels;
}

bool VirtualDesktop::shows(Color colour, engine::Rect area) const {
    const std::vector<std::uint32_t> pixels = screenshot();
    const float scale = viewPoints.width / designSize.width;
    // Some of the letters' own white shows through a label's colour: pure red is drawn as (255, 91, 91).
    const auto near = [](int channel, std::uint8_t wanted) { return std::abs(channel - wanted) < 100; };
    // An area's top has the larger y in design units, but after the flip it gives the smaller row,
    // so the loop runs from top to bottom.
    for (auto y = static_cast<int>(viewPoints.height - area.top * scale);
         y < static_cast<int>(viewPoints.height - area.bottom * scale); ++y) {
        for (auto x = static_cast<int>(area.left * scale); x < static_cast<int>(area.right * scale); ++x) {
            const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y * viewPoints.width + x));
            // The low 24 bits hold red, green and blue: 0xff5b5b gives 255, 91 and 91, which
            // passes for pure red since 91 is below 100.
            if (near(pixel >> 16 & 0xff, colour.r) && near(pixel >> 8 & 0xff, colour.g) && near(pixel & 0xff, colour.b))
                return true;
        }
    }
    return false;
}

std::size_t VirtualDesktop::coloursOnScreen() const {
    const std::vector<std::uint32_t> pixels = screenshot();
    return std::unordered_set(pixels.begin(), pixels.end()).size();
}

// Only a reference to the desktop is kept, so it has to outlive the game.
RealGame::RealGame(const VirtualDesktop& where)
    : desktop(where), process(where.inside({releaseProgram()}), {}, where.folder() + "/stderr") {}

bool RealGame::hasLogged(std::string_view answer) {
    // Asked before the log is read. The other way round, the game could write the answer and end
    // between the two steps, and its last line would be missed.
    const bool wasRunning = process.isRunning();
    const std::size_t found = log().find(fmt::format("\n{}", answer), readUpTo);
    // The search wants a line break before the answer, so it matches only at the start of a line.
    // Stepping past that break keeps the same line from answering twice: a match at 120 makes the
    // next search begin at 121.
    if (found != std::string::npos)
        readUpTo = found + 1;
    else if (!wasRunning)
        giveUp(fmt::format("the game ended with {} before it logged \"{}\":\n{}", process.exitCode(), answer, log()));
    return found != std::string::npos;
}

void RealGame::await(std::string_view answer) {
    if (!waitUntil([&] { return hasLogged(answer); }))
        giveUp(fmt::format("the game never logged \"{}\":\n{}", answer, log()));
}

void RealGame::repeatUntil(const std::string& input, std::string_view answer) {
    // One attempt sends the input, then watches the log for 600 ms. The outer wait repeats
    // attempts for up to its default minute, so an answer that takes longer than 600 ms finds the
    // input sent again.
    const auto attempt = [&] {
        desktop.input(input);
        return waitUntil([&] { return hasLogged(answer); }, 600ms);
    };
    if (!waitUntil(attempt))
        giveUp(fmt::format("the game never answered \"{}\" with \"{}\":\n{}", input, answer, log()));
}

void RealGame::click(Vec2 point, std::string_view answer) {
    repeatUntil(desktop.pointAt(point) + " click 1", answer);
}

void RealGame::drag(Vec2 from, Vec2 to, std::string_view answer) {
    // Press, move and release go into a single xdotool call, so a repeated drag starts with a
    // fresh press.
    repeatUntil(fmt::format("{} mousedown 1 {} mouseup 1", desktop.pointAt(from), desktop.pointAt(to)), answer);
}

void RealGame::awaitTitle() {
    await("remove loading");
}

void RealGame::enterHub() {
    click({400, 210}, "remove menu");
}

// Each click waits for its own line in the log before the next is made, as the later points mean
// something only on the screens that follow.
void RealGame::enterBattle() {
    click({725, 55}, "co=");
    click({160, 125}, "REMOVE ITEM VIEW");
    click({270, 145}, "begin play  = 1");
    await("remove loading play");
}

// Until a card has been dealt and can be paid for, a drag moves nothing.
void RealGame::deployHero() {
    drag({150, 45}, {244, 192}, "ani = 1:");
}

void RealGame::leaveBattle() {
    click({754, 470}, "desktop host: addAds");
    click({332, 150}, "--------step cache");
    // enterBattle() waits for this same line. The earlier one does not count here, because
    // readUpTo is already past it.
    await("remove loading play");
}

void RealGame::leaveHub() {
    click({754, 470}, "desktop host: addAds");
    click({352, 155}, "remove city");
}
