#pragma once

#include "shell/ui/Prelude.h"

// A progress bar: a background, and a fill of which a stencil shows value / max. It starts full.
class RuneClass : public Sprite {
public:
    enum class Fills { Upwards, ToTheRight, ToTheLeft };

    struct Look {
        std::string_view background;
        std::string_view fill;
        std::string_view stencil;
        Size size;
        Fills direction = Fills::ToTheRight;
    };

    static Ref<RuneClass> create(const Look& look, Vec2 position);

    // Only stores it.
    void setMax(int newMax) { max = newMax; }
    // Clamps the value and glides to it. While the maximum is 0 it only stores it.
    void setValue(int newValue);
    void setEmpty();
    // Glides to a share of the length whatever the value, and then calls back.
    void growTo(float share, float seconds, std::function<void()> then);
    // The share of the length that shows at this moment.
    float shownShare() const;

    int value = 0;
    int max = 0;
    Label* label = nullptr; // the owner's, kept here for it

private:
    Vec2 stencilScale(float share) const;

    Fills type = Fills::ToTheRight;
    Node* stencil = nullptr;
};

// The bars that more than one screen has.
namespace bars {
inline constexpr RuneClass::Look slim{"mvtimect.png", "mvtime.png", "mvtime_dis.png", {90, 14}};
inline constexpr RuneClass::Look experience{"mvexpct.png", "mvexp.png", "mvexpmask.png", {150, 13}};
} // namespace bars
