#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "app/session_script.h"

namespace gh {

class Engine;
class GameObject;

/// The game's state as a scripted session sees it: keys in a fixed order, numbers rounded
/// to a thousandth, no addresses and no wall clock, so the same session gives the same
/// bytes. `withShown` adds the list of panels and controls on screen (a walk of the scene).
nlohmann::ordered_json SessionState(const Engine& engine, bool withShown = true);

/// The state as written by `state FILE`: two-space indents, a newline at the end.
std::string DumpSessionState(const Engine& engine);

/// Writes DumpSessionState to `path`; false when the file could not be written whole.
bool WriteSessionState(const Engine& engine, const std::string& path);

/// The object a script names: `NAME` (one that is active first, else a hidden one) or a
/// path `NAME/CHILD/...` below it, in the active scene and then among the persistent
/// objects. Null when there is none.
GameObject* FindSessionObject(const Engine& engine, const std::string& name);

/// The panels on screen now, for messages: "QuickDeliveryPanel, RatePannel" or "no panel".
std::string ShownPanels(const Engine& engine);

/// What an expression found.
struct ExprOutcome {
    bool holds = false;
    std::string seen;   ///< the value seen, as the message prints it
    std::string error;  ///< set when the expression names an object that does not exist
};

/// Evaluates `expr` against the running game.
ExprOutcome EvaluateExpr(const Engine& engine, const SessionExpr& expr);

}  // namespace gh
