#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/input_events.h"

namespace gh {

class UiSystem;

/// Lets a key (and a pad button) press the on-screen button it sits on, through the same
/// pointer down and up as a finger: the button shows pressed while the key is held and
/// clicks when it is let go. A hidden button lets go without a click, and a key does not
/// press a button that a finger could not reach (under a panel).
class KeyPress : public Component {
public:
    Key key = Key::Unknown;
    std::optional<PadButton> padButton;

    KeyPress();
    void Update() override;
    void OnDisable() override;
    const char* typeName() const override { return "KeyPress"; }

private:
    bool Reachable(UiSystem& ui) const;
    int64_t pointerId_;
    bool pressing_ = false;
};

}  // namespace gh
