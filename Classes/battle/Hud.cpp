/*
 * Draws three running values of a battle and keeps their pictures in step with them. In each class
 * the add method builds the pictures and must run before the update method, which works through
 * the pointers stored there. Lives and MP are held by their own classes, while the kill count and
 * star grade live in the shared player state.
 */
#include "battle/Hud.h"

#include <algorithm>

namespace {

constexpr Vec2 gradePosition{237.5f, 440};

// Makes a number pulse.
void vlDisplay(Label& label) {
    // Stopping the earlier pulse keeps two from pulling at the scale at once when updates come
    // quickly.
    label.stopActions();
    label.run({scaleTo(0.15f, 1.3f), scaleTo(0.15f, 1)});
}

} // namespace

void ControlHeartPlay::addHeartControl(Node& screen) {
    for (int i = 0; i < startingLives; ++i)
        hearts.push_back(addPicture(screen, "mvplayheart.png", {30 + 40 * i, 430}, {.z = 3000}));
}

void ControlHeartPlay::updateHeart() {
    // Needs at least one full heart, as back() on an empty vector is undefined. The picture stays
    // on screen as an empty heart; only the list, and so lives(), gets shorter.
    Sprite* heart = hearts.back();
    hearts.pop_back();
    heart->setFrame("mvplayheart_dis.png");
    effDisplay(*heart, heart->position());
}

void ControlMpPlay::addMpControl(Node& screen) {
    host = &screen;
    addPicture(screen, "barplay.png", {640, -15});
    for (int i = 0; i < highestMp; ++i)
        pips.push_back(addPicture(screen, "mvplayeat_dis.png", {585 + 22 * i, 18}, {.scale = 0.9f, .z = 500}));
    mpLabel = addLabel(screen, {}, {535, 18}, {.font = fonts::numbers, .scale = 0.6f, .z = 1600});
    showAmount();
}

void ControlMpPlay::updateMp(int delta) {
    // Anything beyond the limits is dropped, so a cost has to be checked against mp() beforehand.
    const int before = std::exchange(amount, std::clamp(amount + delta, 0, highestMp));
    // Touches just the pips that change. Going from 5 to 2 darkens pips 2, 3 and 4, and going from
    // 2 to 5 lights the same three.
    for (int i = std::min(before, amount); i < std::max(before, amount); ++i) {
        Sprite* pip = pips[static_cast<std::size_t>(i)];
        pip->setFrame(i < amount ? "mvplayeat.png" : "mvplayeat_dis.png");
        playOnce(*host, "skill_last_10032", pip->position(), 1000)->setScale(0.5f);
    }
    showAmount();
}

void ControlMpPlay::showAmount() {
    mpLabel->setText(fmt::format("{}/{}", amount, highestMp));
}

void ControlStarPlay::addStarControl(Node& screen) {
    gradePicture = addPicture(screen, numbered("donghanh", 0), gradePosition, {.z = 3000});
    const RuneClass::Look look{"mvplayhpct.png", "mvplayhp.png", "mvplayhp_dis.png", {125, 60}};
    killBar = screen.addChild(RuneClass::create(look, {300, 440}), 1500);
    killBar->setMax(player->enemyTotal);
    killBar->setValue(player->killCount);
    killBar->label =
        addLabel(screen, "0%", {300, 440}, {.font = fonts::numbers, .scale = 1, .z = 1600, .room = {76, 0}});
    tipPanel = addPicture(screen, "mvbgtip.png", {550, 440}, {.z = 1000});
    tipPanel->setVisible(false);
    tipLabel = addLabel(screen, {}, {550, 442}, {.scale = 0.7f, .z = 1600, .lineWidth = 360, .room = {0, 56}});
}

void ControlStarPlay::updateScore() {
    // The increment is what counts the kill. The lower bound of 1 avoids dividing by zero, and the
    // result is cut to a whole number: 7 of 30 gives 23.
    const int percentage = ++player->killCount * 100 / std::max(player->enemyTotal, 1);
    logLine("----per----{}----{}------{}", percentage, player->killCount, player->enemyTotal);
    killBar->setValue(player->killCount);

    Label& percentLabel = *killBar->label;
    percentLabel.setText(fmt::format("{} %", std::min(percentage, 100)));
    vlDisplay(percentLabel);

    // The grade can only rise, and the effect plays only when it does.
    if (gradeOf(percentage) > player->starGrade) {
        player->starGrade = gradeOf(percentage);
        gradePicture->setFrame(numbered("donghanh", player->starGrade));
        effDisplay(*gradePicture, gradePosition);
    }
}

void ControlStarPlay::updateTip(int heroId) {
    // An id without a hero gives null, which empties and hides the tip.
    const HeroObjectOpen* hero = player->heroes.find(heroId);
    tipLabel->setText(hero ? hero->des : "");
    tipPanel->setVisible(hero != nullptr);
}
