#include "economy/HouseView.h"

void HouseView::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::BuildingsTitle);
    enlargeCaption(*addButton(Text::Cancel, {212.5f, 40}, &Popup::menuCloseCallback));
    addCloseButton();
    list = addList(delegate, {380, 305}, {20, 70}, {380, 70});
    for (const Ref<HouseObjectOpen>& house : player->houses)
        addShopItem(*house);
    list->setPro(false);
    open();
}

void HouseView::addShopItem(const HouseObjectOpen& house) {
    AppObject& row = list->addRow("mvlistmid.png", house.id);
    addPicture(row, numbered("mvhouse", house.id), {35, 35}, {.z = 15});
    row.addHeadline(house.name, colors::white, 185);
    row.addDetail(fmt::format("{} {}", text(Text::Level), house.lv), colors::white, 185);
    row.buttonActive = true;
    row.setDelegate(delegate, Command::BuildingList);
    row.addButton(Text::Enter, {320, 35});
}
