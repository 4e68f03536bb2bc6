#pragma once

#include "shell/state/Records.h"
#include "shell/ui/Prelude.h"

// The banner that announces an achieved quest. It takes no touches, and goes by itself.
class DialogSuccess : public Node {
public:
    static Ref<DialogSuccess> create() { return std::make_shared<DialogSuccess>(); }
    ~DialogSuccess() override;

    void setDialog(const ArchiObjectOpen& quest);
};
