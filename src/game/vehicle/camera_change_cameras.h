#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class GameObject;

/// A three-way camera switch: exactly one camera, with its companion object (the button
/// that shows which view is on), is active. Starts on camera 1.
class ChangeCameras final : public Component {
public:
    Ref<GameObject> camera1, camera2, camera3;
    Ref<GameObject> camera1Button, camera2Button, camera3Button;

    void SetCamera1();
    void SetCamera2();
    void SetCamera3();

    void Start() override;
    void ListOperations(OperationList& ops) override;
    const char* typeName() const override { return "ChangeCameras"; }

private:
    void Show(int which);
};

}  // namespace gh
