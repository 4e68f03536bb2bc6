#pragma once

#include "shell/screens/GameLayer.h"

// The root layer. It stretches the design space over the view, owns the player state, switches the screens and
// serves them, and takes in what the host reports.
class GameControl : public GameLayer, public GameplayDelegate {
public:
    static constexpr int sceneTag = 0;
    static constexpr int toastTag = 234;
    static constexpr int bannerTag = 300;

    static Ref<GameControl> create() { return std::make_shared<GameControl>(); }
    // Null while no game is running.
    static GameControl* running();

    GameControl();
    ~GameControl() override;

    PlayerClass& state() const { return *player; }
    // The screen that was last asked for.
    Screen currentModel() const { return model; }

    // The host's results: a store package was bought; a share or an invitation was sent.
    void updateRechage(int code);
    void updateFacebook(int kind);

    int getExp(int level) const override;
    const std::string& getText(Text index) const override { return player->text(index); }
    Vec2 getPointScale(Vec2 point) const override;
    void openSound(std::string_view file) override;
    void saveConfig() override;
    void saveData() override;
    void saveHeroOpen() override;
    void saveItemOpen() override;
    void saveArchiOpen() override;
    void saveHouseOpen() override;
    void saveCollectOpen() override;
    void saveRank() override;
    void saveHeroReceive() override;
    void addModel(Screen id, int argument) override;
    void removeModel(Screen id) override;
    int checkArchi(int questId) override;
    void openMessage(std::string_view text) override;

    // For a popup that no screen owns, such as the questions of a test host: it stays over every screen, and through
    // their changes, until it removes itself.
    void openOverScreens(Ref<Node> popup);

private:
    template <class Layout>
    Layout* addScreen();
    // Where a child of this layer must stand to be drawn at a point of the design space.
    Vec2 placeAt(Vec2 designPoint) const;
    void openArchi(const ArchiObjectOpen& quest);
    void creditPackage(int id);

    std::unique_ptr<PlayerClass> ownedPlayer = std::make_unique<PlayerClass>();
    Screen model = Screen::Loading;
    Vec2 designScale;
    std::vector<int> heldPurchases; // reported while there was no saved game to credit yet
};
