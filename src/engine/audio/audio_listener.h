#pragma once
#include "engine/core/component.h"

namespace gh {

/// Marks the object that hears: the audio system places the listener at the first active
/// one each frame (usually the main camera's object). Without one the listener stays put.
class AudioListener final : public Component {
public:
    const char* typeName() const override { return "AudioListener"; }
};

}  // namespace gh
