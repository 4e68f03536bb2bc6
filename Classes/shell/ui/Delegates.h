// The interfaces through which screens and popups talk to whoever put them on stage.
#pragma once

#include "shell/state/PlayerClass.h"
#include "shell/ui/Commands.h"
#include "shell/ui/Prelude.h"

// A top-level screen, and its tag under the root layer.
enum class Screen { Loading = 0, Title = 1, Hub = 2, BattleLoading = 30, Battle = 31 };

// The argument of Screen::BattleLoading.
inline constexpr int unloadBattle = 0;
inline constexpr int loadBattle = 1;

enum class Figure { Hero = 1, Soldier = 2 };

// The root layer's services to the screens.
class GameplayDelegate {
public:
    virtual int getExp(int level) const = 0;
    virtual const std::string& getText(Text index) const = 0;
    // From view points to design units.
    virtual Vec2 getPointScale(Vec2 point) const = 0;
    // Silent while effects are switched off.
    virtual void openSound(std::string_view file) = 0;

    virtual void saveConfig() = 0;
    virtual void saveData() = 0;
    virtual void saveHeroOpen() = 0;
    virtual void saveItemOpen() = 0;
    virtual void saveArchiOpen() = 0;
    virtual void saveHouseOpen() = 0;
    virtual void saveCollectOpen() = 0;
    virtual void saveRank() = 0;
    virtual void saveHeroReceive() = 0;

    // A screen hands over by adding the next one and then removing itself.
    virtual void addModel(Screen id, int argument) = 0;
    virtual void removeModel(Screen id) = 0;

    // Achieves the quest, shows its banner and saves. Gives the id if it was still open, and 0 otherwise.
    virtual int checkArchi(int questId) = 0;
    // The toast near the top of the screen.
    virtual void openMessage(std::string_view text) = 0;

protected:
    ~GameplayDelegate() = default;
};

// The hub's services to its popups. A command is carried out before the call returns.
class ActionDelegate {
public:
    virtual void actionDelegate(Command code, int value) = 0;
    virtual const std::string& getText(Text index) const = 0;
    virtual void openMessage(std::string_view text) = 0;
    virtual int getExp(int level) const = 0;
    virtual Ref<Armature> getAnimationDelegate(Figure kind, int id, Vec2 position) = 0;
    // Replaces the item info view with one whose button offers that move.
    virtual void viewItemOpen(int itemId, ItemMove move) = 0;
    virtual void closeItemOpen() = 0;
    // With `two` it has a confirm and a cancel button; without, just one that closes it.
    virtual void viewDialog(DialogType type, int value, std::string_view text, bool two) = 0;

protected:
    ~ActionDelegate() = default;
};

// The confirm dialog's answers.
class DialogDelegate {
public:
    virtual void buttonDelegate(DialogType type, int value) = 0;
    virtual void closeDelegate(DialogType type) = 0;

protected:
    ~DialogDelegate() = default;
};

// A child form's answers to its owner. The name is from the first such form: "nạp thẻ" is to top up by card.
class NaptheDelegate {
public:
    virtual void OkNap(int a, int b) = 0;
    virtual void OpenMess(std::string_view text) = 0;
    virtual void CancelNap() = 0;

protected:
    ~NaptheDelegate() = default;
};
