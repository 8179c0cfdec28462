#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/openworld/goal_tracker.h"
#include "game/reference_check.h"

namespace gh {

/// The open world's first visit teaches in four short hints, one at a time: the pedals,
/// the compass to the warehouse, the drop-off, the fuel gauge. Each goes once it is done
/// (the truck moves, a load is on board, it is delivered, a few seconds have passed); the
/// skip button ends them all. How far they got is stored, so a hint done is never shown
/// again and a later visit goes on where the last one left off.
class FirstVisitHints final : public Component, public ReferenceChecked {
public:
    static constexpr int kHints = 4;
    /// Speed (mph) at which the pedals' hint counts as done.
    static constexpr float kMovingMph = 5.0f;

    Ref<GoalTracker> tracker;
    /// The banner, shown while a hint is due.
    ObjectRef panel;
    Ref<Text> text;
    /// Seconds the last hint (the fuel gauge) shows.
    float lastHintSeconds = 8.0f;

    void Start() override;
    void Update() override;
    void ListOperations(OperationList& ops) override;
    void ListUnsetReferences(std::vector<std::string>& missing) const override;
    const char* typeName() const override { return "FirstVisitHints"; }

    /// The skip button: no more hints, on this visit or any later one.
    void Skip();
    /// The hint due now, 0..3; kHints once they are all done.
    int step() const { return step_; }
    static const char* Wording(int step);

private:
    bool Done() const;
    void Reach(int step);

    int step_ = 0;
    float shown_ = 0.0f;   // seconds the current hint has shown
    bool loaded_ = false;  // the drop-off hint: a load was on board while it showed
};

}  // namespace gh
