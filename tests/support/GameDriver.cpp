/*
 * Runs the whole game inside the test process and lets a test handle it through points, buttons
 * and captions. launch() builds a display and then an engine around the driver's own clock, random
 * numbers, audio and network, and quit() takes the engine down again. The game advances in step()
 * alone, so raw input takes no time and click() waits afterwards for the game to respond. Lookups
 * walk the visible scene from root() with parents before children, so a later match lies nearer
 * the front.
 */
#include "support/GameDriver.h"

#include "battle/play.h"
#include "desktop/Letterbox.h"
#include "desktop/OffscreenDisplay.h"
#include "engine/base/MainThread.h"
#include "engine/ui/EditBox.h"
#include "hub/city.h"
#include "shell/host/InterfaceJNI.h"

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Being noreturn, it may stand as the last statement of a function that has a value to give, as in
// recordOf().
[[noreturn]] void giveUp(std::string_view why) {
    throw std::runtime_error(std::string(why));
}

// A variable that is set but empty counts as unset: both give null.
const char* shotsFolder() {
    const char* folder = std::getenv("BANNERFIELD_SHOTS");
    return folder && *folder ? folder : nullptr;
}

// In memory where that can be had, since every save is flushed to its disk.
std::string makeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the path has to be a writable string that
    // already ends in them.
    std::string path = (fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path()) / "bannerfield-XXXXXX";
    if (!mkdtemp(path.data()))
        giveUp("cannot make a temporary folder");
    return path;
}

// Depth first, each parent ahead of its children. A hidden child cuts off everything below it, but
// the starting node is neither tested nor listed.
void collectVisible(const Node& parent, std::vector<Node*>& found) {
    for (const Ref<Node>& child : parent.children()) {
        if (child->isVisible()) {
            found.push_back(child.get());
            collectVisible(*child, found);
        }
    }
}

// The record is only a handle into the document, so the caller owns the document and must keep it
// for as long as it uses the record. A missing id reads as 0, which is how the settings record is
// found.
pugi::xml_node recordOf(pugi::xml_document& document, const std::string& content, int id) {
    document.load_buffer(content.data(), content.size());
    for (const pugi::xml_node record : document.child("at").children("a")) {
        if (record.attribute("id").as_int() == id)
            return record;
    }
    giveUp(fmt::format("the file has no record {}: {}", id, content));
}

} // namespace

// LeakSanitizer asks this as the program ends. Mesa, which draws the screenshots, never gives its memory back.
extern "C" int __lsan_is_turned_off() {
    return shotsFolder() != nullptr;
}

bool RecordingHost::call(const HostCall& request) {
    calls.push_back(fmt::format("{}({})", request.method, fmt::join(request.arguments, ", ")));
    return true;
}

void WaitingHttp::post(engine::HttpRequest request, Completion completion) {
    pending.emplace_back(std::move(request), std::move(completion));
}

// Answers the oldest request, with status 200. With none pending, at(0) throws. The pair is copied
// out before pop_front() destroys it, and the completion goes through postToMainThread instead of
// being called from here.
void WaitingHttp::answer(std::string body) {
    const auto [request, completion] = pending.at(0);
    pending.pop_front();
    engine::postToMainThread(
        [done = completion, response = engine::HttpResponse{request.tag, 200, std::move(body)}] { done(response); });
}

// directory is copied from temporary, so temporary must stay declared before it. The host and the
// log sink are global hooks that point into this object; the destructor has to take them back.
GameDriver::GameDriver(std::uint32_t seed)
    : hasPixels(shotsFolder()), temporary(makeTemporaryFolder()), directory(temporary),
      seededNumbers(engine::Random::seeded(seed)) {
    InterfaceJNI::setHost(&host);
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        if (keepsLog)
            log.emplace_back(line);
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
}

// The game ends first, while the host and the log sink can still take what it says in closing. The
// error code keeps a failed removal from throwing out of the destructor.
GameDriver::~GameDriver() {
    quit();
    engine::setLogSink({});
    InterfaceJNI::setHost(nullptr);
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
}

// The engine holds a reference to the display, so it has to go before the display does. The old
// display is also gone before the next one is made.
void GameDriver::launch() {
    quit();
    display.reset();
    // The renderer knows only the desktop's view.
    if (hasPixels && view == desktop::viewPoints)
        display = std::make_unique<desktop::OffscreenDisplay>();
    else
        display = std::make_unique<engine::HeadlessDisplay>(view);
    // Forced numbers go first, in the order given. They leave the seeded source untouched, so its
    // sequence goes on afterwards as if they had never been drawn.
    const auto nextNumber = [this] {
        if (forcedNumbers.empty())
            return seededNumbers();
        const std::uint32_t number = forcedNumbers.front();
        forcedNumbers.pop_front();
        return number;
    };
    // The package, the folder and the HTTP client are taken up here, so changing them matters only
    // for a later launch. The engine must be in place before the app starts in it.
    runtime.emplace(
        engine::Services{{package, directory}, *display, audio, *httpClient, [this] { return now(); }, nextNumber});
    app.launch();
}

void GameDriver::startAtTitle() {
    launch();
    waitFor(Screen::Title);
    settle();
}

void GameDriver::startAtHub() {
    startAtTitle();
    click("btplaygo.png");
}

// The waiting completions belong to the game that is ending, so they are dropped and cannot be
// answered into the next one. Without a running game this does no harm. The clock and any forced
// numbers carry over to the next launch.
void GameDriver::quit() {
    http.pending.clear();
    runtime.reset();
}

// Replaces the whole file, so any other settings saved in it are lost.
void GameDriver::chooseLanguage(int language) {
    writeFile(saveFile::settings,
              fmt::format(R"(<at><a auto="0" sound="1" soundeff="1" languge="{}" adsoff="0"/></at>)", language));
}

// Hands the command straight to the hub instead of touching the map, which is why a locked stage
// works too. Throws when the hub is not on screen.
play& GameDriver::enterBattle(int stage) {
    the<city>().actionDelegate(Command::Stages, stage);
    waitFor(Screen::Battle);
    return the<play>();
}

// The count goes up first, so the game already sees the new time during its step.
void GameDriver::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        ++stepsTaken;
        runtime->step();
    }
}

// Rounds to the nearest step; anything under half a step passes no time.
void GameDriver::wait(float seconds) {
    step(static_cast<int>(std::lround(seconds * engine::stepsPerSecond)));
}

// Looks before it steps, so a screen that is already there costs no time. The limit of ten seconds
// is counted in steps, not in real time.
void GameDriver::waitFor(Screen wanted) {
    for (int steps = 0; screen() != wanted; ++steps) {
        if (steps > 10 * engine::stepsPerSecond)
            giveUp(fmt::format("screen {} never came", static_cast<int>(wanted)));
        step();
    }
}

// Depends on steps and jumps alone, never on the real clock, so a run can be repeated exactly.
engine::Timestamp GameDriver::now() const {
    return static_cast<engine::Timestamp>(clockStart + stepsTaken / engine::stepsPerSecond);
}

// Turns a fraction into a number out of 2^31, rounded up so that dividing it back never falls
// below the fraction: 0.1 gives 214748364.8 and so 214748365. A fraction of 1 would land on the
// range itself and is held at 2147483647. Further calls add to the end of the queue.
void GameDriver::forceDraws(std::initializer_list<double> fractions) {
    constexpr double range = 2147483648.0;
    for (const double fraction : fractions)
        forcedNumbers.push_back(static_cast<std::uint32_t>(std::min(std::ceil(fraction * range), range - 1)));
}

// Scales each axis by itself from design units to view points: in a view twice as wide as the
// design, x = 100 becomes 200.
engine::Touch GameDriver::touchAt(Vec2 point, int finger) const {
    return {finger, {point.x * view.width / designSize.width, point.y * view.height / designSize.height}};
}

void GameDriver::press(Vec2 point, int finger) {
    runtime->input().touchBegan(touchAt(point, finger));
}

void GameDriver::moveFinger(Vec2 point, int finger) {
    runtime->input().touchMoved(touchAt(point, finger));
}

void GameDriver::release(Vec2 point, int finger) {
    runtime->input().touchEnded(touchAt(point, finger));
}

void GameDriver::cancelTouch(int finger) {
    runtime->input().touchCancelled({finger, {}});
}

void GameDriver::tap(Vec2 point) {
    press(point);
    release(point);
}

// Goes by way of the midpoint, so the game gets two moves between press and release, all without a
// step.
void GameDriver::drag(Vec2 from, Vec2 to) {
    press(from);
    moveFinger(engine::mix(from, to, 0.5f));
    moveFinger(to);
    release(to);
}

void GameDriver::turnWheel(Vec2 point, float notches) {
    runtime->input().wheelTurned(touchAt(point, 0).location, notches);
}

void GameDriver::pressKey(engine::Key key) {
    runtime->input().keyPressed(key);
}

void GameDriver::click(std::string_view frame) {
    std::vector<Button*> candidates = all<Button>();
    std::erase_if(candidates, [frame](const Button* candidate) { return candidate->frameName() != frame; });
    clickTopmost(candidates, frame);
}

void GameDriver::click(Text caption) {
    clickTopmost(buttonsCaptioned(caption, nullptr), text(caption));
}

// Checking first makes a covered or off-view button an error, where a bare tap would land on
// whatever is there.
void GameDriver::click(const Node& target) {
    if (!canPress(target))
        giveUp("that button cannot be pressed");
    tap(target);
    settle();
}

// Candidates come back to front, so the search runs from the end and passes over those that cannot
// be reached. It returns straight after the click, since the click lets time pass and the other
// pointers may no longer hold.
void GameDriver::clickTopmost(const std::vector<Button*>& candidates, std::string_view what) {
    for (const Button* candidate : candidates | std::views::reverse) {
        if (canPress(*candidate))
            return click(*candidate);
    }
    giveUp(fmt::format("no button \"{}\" can be pressed", what));
}

// The caret moves to the end so that Backspace can eat the whole text. The editing check comes
// before that loop, which would never end on a box that ignores keys.
void GameDriver::type(const engine::EditBox& box, std::string_view typed) {
    tap(box);
    if (!box.isEditing())
        giveUp("that box cannot be typed into");
    pressKey(engine::Key::End);
    while (!box.text().empty())
        pressKey(engine::Key::Backspace);
    runtime->input().textEntered(typed);
}

// GameControl::running() is asked only while an engine exists. With no game, every lookup that
// starts here throws.
GameControl& GameDriver::root() const {
    return *static_cast<GameControl*>(required(runtime ? GameControl::running() : nullptr, "running game"));
}

// The centre goes from the node's own coordinates to the view and then to design units, which
// touchAt() later turns back into view points.
Vec2 GameDriver::centreOf(const Node& node) const {
    return root().getPointScale(node.toView().apply(node.size().centre()));
}

// Asks the game's own input which control a touch at the centre would reach. Only that point
// counts: a button whose middle is covered fails even if its corners are free.
bool GameDriver::canPress(const Node& target) const {
    const engine::Touch touch = touchAt(centreOf(target), 0);
    return engine::Rect::of(view).contains(touch.location) &&
           engine::Engine::current().input().controlAt(touch.location) == &target;
}

Node* GameDriver::required(Node* node, std::string_view what) {
    if (!node)
        giveUp(fmt::format("there is no {}", what));
    return node;
}

std::vector<Node*> GameDriver::visibleNodes(const Node* under) const {
    std::vector<Node*> found;
    collectVisible(under ? *under : root(), found);
    return found;
}

// A caption is a visible label directly under a button, compared by its words in the current
// language. Two captions with the same words therefore both match.
std::vector<Button*> GameDriver::buttonsCaptioned(Text caption, const Node* under) const {
    std::vector<Button*> found;
    for (const Label* label : all<Label>(under)) {
        if (auto* owner = dynamic_cast<Button*>(label->parent()); owner && label->text() == text(caption))
            found.push_back(owner);
    }
    return found;
}

Button& GameDriver::button(Text caption, const Node* under) const {
    const std::vector<Button*> found = buttonsCaptioned(caption, under);
    return *static_cast<Button*>(required(found.empty() ? nullptr : found.back(), text(caption)));
}

std::vector<std::string> GameDriver::texts(const Node* under) const {
    std::vector<std::string> found;
    for (const Label* label : all<Label>(under))
        found.push_back(label->text());
    return found;
}

std::vector<std::string> GameDriver::frames(const Node* under) const {
    std::vector<std::string> found;
    for (const Node* node : visibleNodes(under)) {
        if (const auto* picture = dynamic_cast<const Sprite*>(node))
            found.emplace_back(picture->frameName());
        else if (const auto* item = dynamic_cast<const Button*>(node))
            found.emplace_back(item->frameName());
    }
    return found;
}

// The whole label has to match, not a part of it.
bool GameDriver::shows(std::string_view wanted) const {
    return std::ranges::count(texts(), wanted) > 0;
}

std::string GameDriver::toast() const {
    const Node* shown = root().childByTag(GameControl::toastTag);
    return shown ? texts(shown).at(0) : "";
}

// The same list is used for every frame, so the reference shows the newest one; drawnBy() copies
// the vertices for that reason.
const engine::DrawList& GameDriver::draw() {
    runtime->draw(drawList);
    return drawList;
}

// What goes missing from the frame while the node is hidden.
std::vector<engine::DrawList::Vertex> GameDriver::drawnBy(Node& node) {
    const std::vector<engine::DrawList::Vertex> with = draw().vertices();
    const bool wasVisible = node.isVisible();
    node.setVisible(false);
    const std::vector<engine::DrawList::Vertex> without = draw().vertices();
    node.setVisible(wasVisible);
    const auto same = [](const engine::DrawList::Vertex& one, const engine::DrawList::Vertex& other) {
        return one.position == other.position && one.texel == other.texel && one.color == other.color;
    };
    // Relies on the node and its children being drawn in one unbroken run. With 40 vertices
    // before, 32 after and the first difference at index 12, the node drew vertices 12 to 19. A
    // node that draws nothing gives an empty list.
    const auto first = std::ranges::mismatch(with, without, same).in1;
    return {first, first + static_cast<std::ptrdiff_t>(with.size() - without.size())};
}

// With a headless display the cast throws std::bad_cast.
void GameDriver::render() {
    dynamic_cast<desktop::OffscreenDisplay&>(*display).render();
}

// Does nothing without pixels or without a folder, so a test may call it in any run. Both are
// checked because a test can set hasPixels by itself.
void GameDriver::screenshot(std::string_view name) {
    auto* pixels = dynamic_cast<desktop::OffscreenDisplay*>(display.get());
    if (!pixels || !shotsFolder())
        return;
    fs::create_directories(shotsFolder());
    pixels->savePng(fmt::format("{}/{}.png", shotsFolder(), name));
}

// The path starts at the temporary folder each time, so a second call does not nest inside the
// first.
void GameDriver::nestFolder(std::string_view path) {
    directory = fmt::format("{}/{}", temporary, path);
    fs::create_directories(directory);
}

// A missing file reads as empty, which recordOf() then reports as a missing record.
std::string GameDriver::readFile(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(fs::path(directory) / name, std::ios::binary).rdbuf();
    return content.str();
}

void GameDriver::writeFile(std::string_view name, std::string_view content) const {
    std::ofstream(fs::path(directory) / name, std::ios::binary) << content;
}

// The value is copied into a string before the document that holds it goes away. A missing
// attribute gives an empty string.
std::string GameDriver::saved(std::string_view file, int id, const char* attribute) const {
    pugi::xml_document document;
    return recordOf(document, readFile(file), id).attribute(attribute).as_string();
}

// std::stoi throws on an empty string, so a missing attribute does not pass for 0.
int GameDriver::savedNumber(std::string_view file, int id, const char* attribute) const {
    return std::stoi(saved(file, id, attribute));
}

// Changes an attribute that exists but never adds one: set_value fails on a missing attribute, so
// a misspelt name is reported.
void GameDriver::editSave(std::string_view file, int id, const char* attribute, std::string_view value) const {
    pugi::xml_document document;
    if (!recordOf(document, readFile(file), id).attribute(attribute).set_value(std::string(value).c_str()))
        giveUp(fmt::format("the record has no attribute {}", attribute));
    std::ostringstream content;
    document.save(content);
    writeFile(file, content.str());
}
