#pragma once

#include "shell/ui/Delegates.h"

// A close look at one item of the bag, with a button that moves one unit. A touch anywhere else puts it away.
class ItemOpenView : public Layer {
public:
    static Ref<ItemOpenView> create() { return std::make_shared<ItemOpenView>(); }
    ~ItemOpenView() override;

    void setDelegate(ActionDelegate* hub) { delegate = hub; }
    void setItem(const ItemObjectOpen& item, ItemMove move);

private:
    // The description, and under it how many are in the bag.
    void addAppItem(Node& form, const ItemObjectOpen& item);
    void onTouchesEnded(const engine::Touch&) override;

    ActionDelegate* delegate = nullptr;
};
