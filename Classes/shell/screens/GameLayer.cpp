/*
 * Gives screens their shared services: idle figures, the click sound and the change to another
 * screen.
 */
#include "shell/screens/GameLayer.h"

#include "shell/ui/Figures.h"
#include "shell/ui/Sounds.h"

namespace {

constexpr engine::Playback idling{.blend = 1, .loop = true};

void onMovementEvent(Armature& figure, engine::MovementEvent event, const std::string&) {
    // Looped idling follows any movement that completes, so callers need not restart it.
    if (event == engine::MovementEvent::Complete)
        figure.play(0, idling);
}

} // namespace

Ref<Armature> GameLayer::getAnimation(Figure kind, int id, Vec2 position) {
    logLine("ani = {}:{}", static_cast<int>(kind), id);
    Ref<Armature> figure = Armature::create(figureName(kind, id));
    figure->setPosition(position);
    figure->play("daiji", idling);
    figure->setMovementHandler(onMovementEvent);
    return figure;
}

void GameLayer::playClick() {
    delegate->openSound(sounds::click);
}

void GameLayer::handOver(Screen next, int argument) {
    delegate->addModel(next, argument);
    // The tag must be this screen's Screen number, or the root would remove another one.
    delegate->removeModel(static_cast<Screen>(tag()));
}
