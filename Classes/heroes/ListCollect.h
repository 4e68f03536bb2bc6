#pragma once

#include "shell/ui/ControlObject.h"
#include "shell/ui/HubPopup.h"

// The album of the pieces that battles bring. One of each can be exchanged for money.
class ListCollect : public HubPopup {
public:
    static constexpr int pieceMenuTag = 221;

    static Ref<ListCollect> create() { return std::make_shared<ListCollect>(); }

    ListCollect() : HubPopup(Command::Collection, forms::large, "REMOVE LIST FIND VIEW INFO GAME") {}

    void setPlayer(PlayerClass* state);

private:
    void iniHero();
    void addPiece(Menu& album, const CollectObjectOpen& piece);
    void updateCounts();
    void menuGetCallback();

    std::vector<ControlObject*> pieceSlots;
    Button* claimButton = nullptr;
};
