#pragma once

#include "shell/state/Records.h"
#include "shell/ui/Prelude.h"

// Shows the bonus cards of one hero as the battle begins, and then flies off into the hero reserve.
class DialogItemGet : public Sprite {
public:
    static Ref<DialogItemGet> create() { return std::make_shared<DialogItemGet>(); }

    ~DialogItemGet() override;

    // It is number `index` in a row of `total`.
    void setDialog(const HeroObjectOpen& hero, int count, int index, int total);

private:
    void DialogItemGetstep();
};
