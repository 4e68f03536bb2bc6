// The engine's everyday names, for the code that builds screens.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Armature.h"
#include "engine/io/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

using engine::Armature, engine::Button, engine::Label, engine::Layer, engine::Menu, engine::Node, engine::Sprite;
using engine::call, engine::delay, engine::fadeTo, engine::moveTo, engine::scaleTo, engine::turnBy;
using engine::clockTime, engine::dice, engine::logError, engine::logLine;
using engine::Color, engine::Ref, engine::Size, engine::Vec2;

// Every screen is laid out in this space, from its bottom left corner.
inline constexpr Size designSize{800, 480};
inline constexpr Vec2 screenCentre = designSize.centre();
