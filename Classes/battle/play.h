#pragma once

#include "battle/ControlHeroPlay.h"
#include "battle/ControlMonterPlay.h"
#include "battle/Effects.h"
#include "battle/Hud.h"
#include "battle/MapClass.h"
#include "shell/screens/GameLayer.h"

// The battle screen, for the stage that the hub has chosen. Speeds are counted in frames and timers in ticks of a
// second, so the same random numbers and the same touches always give the same battle.
class play : public GameLayer, public ActionPlayDelegate {
public:
    static constexpr int reserveListTag = 1000;
    static constexpr int resultTag = 2000;
    static constexpr int pauseTag = 3000;

    static Ref<play> create() { return std::make_shared<play>(); }

    play();

    void setPlayer(PlayerClass* state) override;
    void updateMP(int delta);

    void actionPlayDelegate(BattleOp op, int a, int kind, int b) override;
    Ref<Armature> getAnimationDelegate(Figure kind, int id, Vec2 position) override;
    int getExp(int level) const override { return delegate->getExp(level); }

    void onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onTouchesCancelled(const engine::Touch& touch) override;

    MapClass& field() { return battlefield; }
    const MapClass& field() const { return battlefield; }
    const ControlHeroPlay& hand() const { return heroControl; }
    const ControlViewPlay& reserves() const { return viewControl; }
    int mp() const { return mpControl.mp(); }
    int lives() const { return heartControl.lives(); }
    // Won, lost or given up.
    bool isOver() const { return over; }

private:
    // play.cpp: setting up, the one-second tick and the ops.
    void resetTallies();
    void setUI();
    void setEnable(bool running);
    void updateSecond();
    bool pay(int cost);
    void deploy(int heroId, int lane, int standIndex);
    void spawn(int enemyId, int lane);
    void useItem(int itemId, int lane);
    void menuViewCallback(int kind);
    void updateReserveList(int kind);
    void menuCloseCallback();
    void answerPause(int choice);
    template <class Kind>
    Kind* addPopup(int popupTag);

    // playCombat.cpp: the frame tick, and items. A step that gives true has decided the battle.
    void update();
    bool updateHeroes();
    bool updateFires();
    bool updateEnemies();
    void shoot(MapObject& hero);
    void addSun(MapObject& healer);
    // "Nổ", to explode: the first kind of bomb does so all around it, and the second down its whole lane.
    bool addNo1(const MapObject& bomb);
    bool addNo2(const MapObject& bomb);
    bool explode(const MapObject& bomb, const std::function<bool(const MapObject&)>& reaches);
    bool hit(const FireObject& fire, MapObject& enemy);
    bool kill(MapObject& enemy, int killerId);
    void checkBonus(int killerId, int bonus);
    bool strike(MapObject& enemy, MapObject& target);
    bool leak(MapObject& enemy);
    void removeUnit(MapObject& unit);
    void checkSkillItem(const ItemObjectOpen& item, int lane);

    // playEnding.cpp
    bool checkEnd();
    void endGame(bool win);
    void giveUp();
    void endGameHoi(); // "hồi", to come back: the records get back the cards that are left
    void beginEnd();

    MapClass battlefield;
    ControlMpPlay mpControl;
    ControlHeartPlay heartControl;
    ControlViewPlay viewControl;
    ControlHeroPlay heroControl;
    ControlMonterPlay monsterControl;
    ControlStarPlay starControl;

    Menu* buttons = nullptr;
    Label* clockLabel = nullptr;
    int finger = 0; // the last one to come down, which is the one that drags
    bool over = false;
};

template <class Kind>
Kind* play::addPopup(int popupTag) {
    Kind* popup = addChild(Kind::create(), 3000, popupTag);
    popup->setDelegate(this);
    popup->setPlayer(player);
    return popup;
}
