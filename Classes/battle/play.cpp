/*
 * Runs the battle screen around two timers: a second tick for the clock, mp, cooldowns and
 * effects, and a frame tick for the fighting. setPlayer hands each control this screen as delegate
 * and the same profile, clears the tallies, builds the view and starts the timers. Controls report
 * back through actionPlayDelegate, which saves, places units, uses items or leaves the battle.
 * setEnable switches buttons, touches and timers together, so a paused or finished battle stands
 * still.
 */
#include "battle/play.h"

#include "battle/ControlViewPlayGo.h"
#include "battle/OpenPause.h"
#include "shell/state/Timers.h"
#include "shell/ui/Sounds.h"

play::play() {
    InterfaceJNI::removeAds();
}

void play::setPlayer(PlayerClass* state) {
    player = state;
    for (BattleControl* control : std::initializer_list<BattleControl*>{
             &battlefield, &mpControl, &heartControl, &viewControl, &heroControl, &monsterControl, &starControl}) {
        control->setDelegate(this);
        control->setPlayer(player);
    }
    resetTallies();
    setUI();
    setEnable(true);
}

void play::resetTallies() {
    // The tallies live in the profile, which outlasts this screen, so without this a battle would
    // start with the rewards and kills of the one before.
    player->playTime = battleSeconds;
    player->playWin = false;
    player->starGrade = player->killCount = player->enemyTotal = 0;
    player->rewardExp = player->rewardGold = 0;
    for (const auto& hero : player->heroes)
        hero->warExp = 0;
}

void play::setUI() {
    buttons = addChild(Menu::create(), 500, 222);
    buttons->addChild(
        Button::create("btcontrolview1.png", {645, 60}, [this] { menuViewCallback(reserveView::heroes); }));
    buttons->addChild(
        Button::create("btcontrolview2.png", {755, 60}, [this] { menuViewCallback(reserveView::enemies); }));
    buttons->addChild(Button::create("close.png", {754, 454}, [this] { menuCloseCallback(); }));

    battlefield.iniMap(*this, numbered("mapbg", player->playMap));
    heartControl.addHeartControl(*this);
    viewControl.viewUse(*this);
    // The hero and monster controls share this one viewControl, whose reserves checkEnd reads to
    // tell whether either side has anything left.
    heroControl.setView(&viewControl);
    heroControl.addHeroControl(*this);
    heroControl.addItemControl(*this);
    heroControl.addRoad(*battlefield.background);
    monsterControl.setView(&viewControl);
    monsterControl.addMonterControl();
    starControl.addStarControl(*this);
    addPicture(*this, "mvplaytime.png", {70, 463}, {.z = 10, .tag = 0});
    clockLabel = addLabel(*this, {}, {82, 463}, {.font = fonts::numbers, .scale = 0.5f, .z = 1600, .tag = 245});
    mpControl.addMpControl(*this);
    for (int lane = 0; lane < laneCount; ++lane)
        battlefield.addPlaceEp(lane);
}

void play::setEnable(bool running) {
    heroControl.putBack();
    buttons->setEnabled(running);
    setTouchEnabled(running);
    // Dropping the old timers first means that a repeated call with true leaves one second tick
    // and one frame tick, not two of each.
    unscheduleAll();
    if (running) {
        every(1, [this] { updateSecond(); });
        everyStep([this] { update(); });
    }
}

void play::updateSecond() {
    // The test comes before the countdown, so the player still sees zero: with playTime at 1, this
    // tick shows 0 and the next one loses the battle.
    if (player->playTime <= 0)
        return endGame(false);
    clockLabel->setText(minutesSeconds(--player->playTime));
    // The new point is added first, so the hero and item controls below work with the mp of this
    // second.
    updateMP(1);
    heroControl.updateHeroTime(*this, mp());
    heroControl.updateItemTime(*this, mp());
    monsterControl.updateMonterTime();
    // Effects are counted down on both sides here, so they stop together with the clock while the
    // battle is paused.
    for (const auto* side : {&battlefield.units, &battlefield.enemies}) {
        for (MapObject* unit : *side)
            countEffectsDown(*unit);
    }
}

// Every change of mp in this class passes through here, because heroControl has to check its cards
// against the new amount each time.
void play::updateMP(int delta) {
    mpControl.updateMp(delta);
    heroControl.checkMp(mp());
}

void play::onTouchesBegan(const engine::Touch& touch) {
    // A second finger takes the drag over. Moves and the lifting of the first one are then
    // ignored, as its number no longer matches.
    finger = touch.finger;
    heroControl.checkTouchHeroBegin(delegate->getPointScale(touch.location));
}

void play::onTouchesMoved(const engine::Touch& touch) {
    if (touch.finger == finger)
        heroControl.checkTouchHeroMove(delegate->getPointScale(touch.location));
}

void play::onTouchesEnded(const engine::Touch& touch) {
    if (touch.finger == finger)
        heroControl.checkTouchHeroCancel(delegate->getPointScale(touch.location));
}

void play::onTouchesCancelled(const engine::Touch& touch) {
    if (touch.finger == finger)
        heroControl.putBack();
}

Ref<Armature> play::getAnimationDelegate(Figure kind, int id, Vec2 position) {
    return getAnimation(kind, id, position);
}

// What the numbers mean depends on the op. Deploy takes the hero id in kind, the lane in a and the
// stand index in b; Spawn and UseItem take an id in kind and the lane in a; the others use kind
// alone or nothing.
void play::actionPlayDelegate(BattleOp op, int a, int kind, int b) {
    switch (op) {
    case BattleOp::SaveProfile:
        return delegate->saveData();
    case BattleOp::SaveHeroes:
        return delegate->saveHeroOpen();
    case BattleOp::SaveItems:
        return delegate->saveItemOpen();
    case BattleOp::SaveCollection:
        return delegate->saveCollectOpen();
    case BattleOp::Deploy:
        return deploy(kind, a, b);
    case BattleOp::Tip:
        return starControl.updateTip(kind);
    case BattleOp::Spawn:
        return spawn(kind, a);
    case BattleOp::UseItem:
        return useItem(kind, a);
    case BattleOp::ReserveView:
        return updateReserveList(kind);
    case BattleOp::Achieve:
        delegate->checkArchi(kind);
        return;
    case BattleOp::PauseChoice:
        return answerPause(kind);
    case BattleOp::Leave:
        return beginEnd();
    }
}

// Takes the whole cost or nothing: with 5 mp a cost of 5 is paid and a cost of 6 gives false and
// changes nothing.
bool play::pay(int cost) {
    if (mp() < cost)
        return false;
    updateMP(-cost);
    return true;
}

void play::deploy(int heroId, int lane, int standIndex) {
    const HeroObjectOpen* hero = player->heroes.find(heroId);
    const FieldObject* stand = heroControl.getField(standIndex);
    // pay has to stay last in the condition, so that an unknown hero or a missing stand costs no
    // mp.
    if (hero && stand && pay(hero->upc8)) {
        battlefield.addHeroEp(*hero, lane, stand);
        delegate->openSound(sounds::visible);
    }
}

// Enemies come from the same records as heroes. They cost no mp and are placed without a stand.
void play::spawn(int enemyId, int lane) {
    if (const HeroObjectOpen* record = player->heroes.find(enemyId)) {
        battlefield.addHeroEp(*record, lane, nullptr);
        delegate->openSound(sounds::alarm);
    }
}

void play::useItem(int itemId, int lane) {
    if (const ItemObjectOpen* item = player->items.find(itemId); item && pay(item->mana)) {
        checkSkillItem(*item, lane);
        delegate->openSound(sounds::powerUp);
    }
}

void play::menuViewCallback(int kind) {
    // The popup is opened once; pressing the other button while it is open only switches the list
    // that it shows.
    if (!childByTag(reserveListTag))
        addPopup<ControlViewPlayGo>(reserveListTag);
    updateReserveList(kind);
}

void play::updateReserveList(int kind) {
    // The controls can also ask for this by an op while no popup is open, so the list may be null.
    auto* list = childByTag<ControlViewPlayGo>(reserveListTag);
    if (kind == reserveView::closed)
        removeChildByTag(reserveListTag);
    else if (list)
        list->openView(viewControl.reserveOf(kind), kind);
}

void play::menuCloseCallback() {
    setEnable(false);
    playClick();
    addPopup<OpenPause>(pauseTag);
}

void play::answerPause(int choice) {
    removeChildByTag(pauseTag);
    // Once the battle is over, no choice may start the timers again or hand the cards back a
    // second time.
    if (over)
        return;
    if (choice == pauseChoice::resume)
        setEnable(true);
    else if (choice == pauseChoice::exit)
        giveUp();
}
