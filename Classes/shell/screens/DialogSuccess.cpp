/*
 * Slides a quest's banner into view over a fading mask, holds it there and then removes the whole
 * node.
 */
#include "shell/screens/DialogSuccess.h"

#include "shell/ui/Figures.h"
#include "shell/ui/Layout.h"

DialogSuccess::~DialogSuccess() {
    logLine("remove DialogSuccess");
}

void DialogSuccess::setDialog(const ArchiObjectOpen& quest) {
    Sprite* mask = addPicture(*this, "bgmask.png", screenCentre, {.tag = 0});
    mask->setOpacity(0);
    Sprite* form = addPicture(*this, "mvlistmid.png", {400, -200}, {.z = 5, .tag = 1});
    form->addChild(playEffect("ui_qianghua", {35, 35}), 5);
    logLine("ds1111");
    addPicture(*form, numbered("donghanh", quest.star), {35, 35}, {.z = 15});
    logLine("ds1112");
    addLabel(*form, quest.name, {90, 56}, {.edge = Edge::Left, .z = 0, .tag = 0, .room = {275, 0}});
    logLine("ds1113");
    logLine("ds1114");

    mask->run({fadeTo(0.2f, opaque)});
    // The steps run in sequence: 0.15 seconds of sliding and 5 of waiting, so the node goes after
    // about 5.15 seconds. Removal must come last.
    form->run({moveTo(0.15f, {400, 350}), delay(5), call([this] { removeFromParent(); })});
}
