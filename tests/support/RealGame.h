#pragma once

#include "support/GameDriver.h"
#include "support/Process.h"

#include <csignal>

// The path of the release build's program.
std::string releaseProgram();

// An X server of its own, exactly as large as the game's window, with a home folder and a real mouse. Points are in
// design units. Whatever cannot be done throws, saying why.
class VirtualDesktop {
public:
    VirtualDesktop();

    // The command that runs a program here.
    std::vector<std::string> inside(std::vector<std::string> command) const;
    // One call of xdotool, such as "mousedown 1".
    void input(const std::string& words) const;
    static std::string pointAt(Vec2 point);
    // How many different colours a screenshot has.
    std::size_t coloursOnScreen() const;
    std::vector<std::uint32_t> screenshot() const;
    // Whether a colour, or one close to it, is on screen within that rectangle.
    bool shows(Color colour, engine::Rect area) const;
    // As if the server had crashed.
    void killServer() const { server.signal(SIGKILL); }
    const std::string& folder() const { return home.folder(); }
    std::string readFile(std::string_view name) const { return home.readFile(name); }

private:
    const GameDriver home; // only for its temporary folder
    Process server;
    std::string display;
};

// The release build of the game, started for the first time and played from outside, by the mouse and the log alone.
class RealGame {
public:
    explicit RealGame(const VirtualDesktop& where);

    // Each of these waits for a line of the log, later than the one waited for before, that begins with `answer`.
    void await(std::string_view answer);
    // A button may still be flying in, so these try again until they are answered. On a busy machine an answer can be
    // late, so the points have to be harmless on the next screen too.
    void click(Vec2 point, std::string_view answer);
    void drag(Vec2 from, Vec2 to, std::string_view answer);

    // The way through the game, in this order.
    void awaitTitle();
    void enterHub();
    void enterBattle();
    void deployHero();
    void leaveBattle();
    void leaveHub();

    std::string log() const { return desktop.readFile("bannerfield/bannerfield.log"); }
    std::string standardError() const { return desktop.readFile("stderr"); }

    const VirtualDesktop& desktop;
    Process process;

private:
    bool hasLogged(std::string_view answer);
    void repeatUntil(const std::string& input, std::string_view answer);

    std::size_t readUpTo = 0;
};
