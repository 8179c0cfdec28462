/*
 * Takes a snapshot of the running game as ordered JSON and tests script conditions against it.
 * SessionState builds the snapshot from small readers, which put null where the object they read
 * from is missing. DumpSessionState and WriteSessionState turn that snapshot into text and a file.
 * EvaluateExpr resolves shown and hidden through an object lookup, and a comparison through one
 * preference or a new snapshot, whose value then goes to Holds. Nothing is cached: each call reads
 * the game again, much of it from static members and Instance() singletons, so the answer belongs
 * to the moment of the call.
 */
#include "app/session_state.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "app/session_state_names.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/frontend/menu_scene.h"
#include "game/state/menu_scene_flags.h"
#include "game/levels/manager.h"
#include "game/vehicle/boost.h"
#include "game/openworld/fuel_timer.h"
#include "game/openworld/mission_box_end.h"
#include "game/openworld/quick_delivery.h"
#include "game/openworld/scoring_system.h"
#include "game/openworld/total_score_open_world.h"
#include "game/state/helper.h"
#include "game/state/pref_keys.h"
#include "game/state/save_format_error.h"
#include "game/state/save_manager.h"
#include "game/state/save_state.h"
#include "game/vehicle/car_controller.h"

namespace gh {
namespace {

using Json = nlohmann::ordered_json;

// A thousandth is finer than anything a script checks, and coarse enough that the printed
// digits do not depend on how a float widened to a double.
double Round(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    // Rounding -0.0004 gives -0.0, which compares equal to 0.0 and so is replaced by the plain
    // zero.
    return r == 0.0 ? 0.0 : r;  // no "-0.0"
}

// A HUD line as shown, or null when its display is not running.
template <class Display>
Json HudText(const Engine& engine, Ref<Text> Display::*field) {
    // Three things give null here: no such display, an unset text reference, or a text object that
    // is inactive itself or through a parent.
    const Display* d = engine.FindObjectOfType<Display>();
    const Text* text = d ? (d->*field).get() : nullptr;
    return text && text->gameObject().activeInHierarchy() ? Json(text->text) : Json();
}

Json MenuGold() {
    const MenuScene* menu = MenuScene::Instance();
    const GameObject* label = menu ? menu->totalScoreText.get() : nullptr;
    const Text* text = label ? label->GetComponent<Text>() : nullptr;
    return text && label->activeInHierarchy() ? Json(text->text) : Json();
}

// The garage's shown truck and the price line on its card, while the menu runs.
Json Garage(const Engine& engine) {
    const MenuScene* menu = MenuScene::Instance();
    if (!menu) return nullptr;
    // truckNum counts from 0 and the cards from 1, so truckNum 0 looks for "TruckCard1" and is
    // reported as truck 1.
    const int number = menu->truckNum + 1;
    const GameObject* card = engine.activeScene().Find("TruckCard" + std::to_string(number));
    const GameObject* line = card ? card->FindChild("Price/Text") : nullptr;
    const Text* text = line ? line->GetComponent<Text>() : nullptr;
    return Json{{"shownTruck", number}, {"priceLine", text ? Json(text->text) : Json()}};
}

// Serves both the live save and the stored one, so the two sections have the same keys in the same
// order and can be compared line by line.
Json Record(const SaveState& s) {
    return Json{{"gold", s.gold},
                {"level1Gold", s.level1Gold},
                {"completedLevel", s.completedLevel},
                {"upgradeOwned", s.upgradeOwned},
                {"secondUpgradeOwned", s.secondUpgradeOwned},
                {"activeUpgrade", s.activeUpgrade},
                {"activeSecondUpgrade", s.activeSecondUpgrade}};
}

Json SaveRecord() {
    const SaveManager* store = SaveManager::Instance();
    return store ? Record(store->state) : Json();
}

// The record as the next start would read it from the store; null when there is none or it
// cannot be read.
Json StoredRecord(const PrefsStore& prefs) {
    // A key that is missing or holds an integer stops here, before the string is read and decoded.
    if (prefs.KindOf(prefkeys::kSave) != PrefsKind::kString) return nullptr;
    try {
        return Record(Helper::Deserialize(Helper::Decrypt(prefs.GetString(prefkeys::kSave))));
    } catch (const SaveFormatError&) {
        // Only a format error becomes null; any other exception passes on to the caller.
        return nullptr;
    }
}

Json Prefs(const PrefsStore& prefs) {
    // Starts as an object so that an empty store prints as {} and not as null.
    Json out = Json::object();
    for (const std::string& key : prefs.Keys()) {
        if (prefs.KindOf(key) == PrefsKind::kInt)
            out[key] = prefs.GetInt(key);
        else
            out[key] = prefs.GetString(key);
    }
    return out;
}

Json Truck(const Engine& engine) {
    // The number comes from the menu flags and not from the car, so it is present even when no
    // truck is driving.
    Json t{{"number", MenuSceneFlags::FirstSet()}};
    const CarController* car = CarController::Instance.get();
    // A car left in a scene other than the active one counts as no truck, just like an inactive
    // one.
    if (!car || !car->gameObject().activeInHierarchy() ||
        &car->scene() != &engine.activeScene()) {
        // The keys stay, in the order used below, with null values, so the layout is the same with
        // and without a truck.
        for (const char* k : {"speedMph", "gear", "position", "heading", "fuel"}) t[k] = nullptr;
        return t;
    }
    const glm::vec3 p = car->transform().position();
    const glm::vec3 f = car->transform().forward();
    // Compass heading in degrees: 0 along +Z, 90 along +X.
    double heading = std::atan2(f.x, f.z) * 180.0 / 3.14159265358979323846;
    // atan2 yields -180 to 180. A truck facing -X has f.x = -1 and f.z = 0, which gives -90 and
    // becomes 270.
    if (heading < 0) heading += 360.0;
    t["speedMph"] = Round(car->CurrentSpeed());
    t["gear"] = car->GearNum() + 1;
    t["position"] = Json::array({Round(p.x), Round(p.y), Round(p.z)});
    t["heading"] = Round(heading);
    const FuelTimer* fuel = engine.FindObjectOfType<FuelTimer>();
    t["fuel"] = fuel ? Json(Round(fuel->timeLeft)) : Json();
    return t;
}

// All values but boostCharge come from static members, so they are reported even when no open
// world is running and then show whatever was last set.
Json OpenWorld(const Engine& engine) {
    Json missions = Json::array();
    int done = 0;
    for (bool complete : MissionBoxEnd::missionComplete) {
        missions.push_back(complete);
        done += complete ? 1 : 0;
    }
    const Boost* boost = engine.FindObjectOfType<Boost>();
    return Json{{"missionComplete", missions},
                {"missionsDone", done},
                {"stage", SaveState::buildProgress},
                {"quickDeliveryTimeLeft", Round(QuickDelivery::totalTime)},
                {"quickDeliveryRoute", QuickDelivery::num},
                {"quickDeliveryRunning", QuickDelivery::startTime},
                {"boostCharge", boost ? Json(Round(boost->boost)) : Json()},
                {"boosted", Boost::boosted}};
}

// Panels (by their name) and controls (anything a finger presses) now on screen.
bool IsPanelOrControl(const GameObject& o) {
    // Without a RectTransform the object is not part of the UI, whatever its name says. Both
    // spellings of "Panel" below are needed, since object names use either.
    if (!o.GetComponent<RectTransform>()) return false;
    const std::string& n = o.name;
    return n.find("Panel") != std::string::npos || n.find("Pannel") != std::string::npos ||
           n.find("Menu") != std::string::npos || o.GetComponent<Button>() ||
           o.GetComponent<Slider>();
}

Json Shown(const Engine& engine) {
    // The set sorts the names and drops duplicates, so the list does not depend on the order of
    // the UI walk, and two buttons with one name appear once.
    std::set<std::string> names;
    if (UiSystem* ui = engine.system<UiSystem>())
        for (const GameObject* o : ui->ElementsOnScreen())
            if (IsPanelOrControl(*o)) names.insert(o->name);
    return Json(std::vector<std::string>(names.begin(), names.end()));
}

// Shown: active, and for a UI element on the screen too (the menu slides its screens off
// to the side instead of hiding them).
bool IsShown(const Engine& engine, const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    // Objects outside the UI have no screen test: being active is enough.
    if (!o.GetComponent<RectTransform>()) return true;
    UiSystem* ui = engine.system<UiSystem>();
    if (!ui) return true;
    for (const GameObject* on : ui->ElementsOnScreen())
        if (on == &o) return true;
    return false;
}

// Strings are returned directly because dump() would put quotes around them.
std::string Printed(const Json& v) {
    if (v.is_null()) return "none";
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

bool Compare(double a, SessionExpr::Op op, double b) {
    switch (op) {
        case SessionExpr::Op::Eq: return a == b;
        case SessionExpr::Op::Ne: return a != b;
        case SessionExpr::Op::Lt: return a < b;
        case SessionExpr::Op::Le: return a <= b;
        case SessionExpr::Op::Gt: return a > b;
        case SessionExpr::Op::Ge: return a >= b;
    }
    return false;
}

// A number, a flag (1 or 0), or a HUD line that reads as a number.
bool AsNumber(const Json& v, double& out) {
    // JSON booleans do not count as numbers in this library, so they need their own branch.
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1.0 : 0.0;
        return true;
    }
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    size_t used = 0;
    try {
        out = std::stod(s, &used);
    } catch (...) {
        return false;
    }
    // The whole string must be used up: "250" reads as 250, while "250 G" stops after 3 of 5
    // characters and is no number. In that case `out` has already been changed, so callers must
    // look at the result first.
    return used == s.size();
}

// Compares as numbers when both sides are numbers, and otherwise as text, where only == and !=
// have a meaning. With the HUD line "250", `>= 200` holds; with "250 G" it does not, but `!= 200`
// does.
bool Holds(const Json& v, const SessionExpr& e) {
    const bool equal = e.op == SessionExpr::Op::Eq;
    double n = 0;
    if (e.number && AsNumber(v, n)) return Compare(n, e.op, e.value);
    if (e.op != SessionExpr::Op::Eq && e.op != SessionExpr::Op::Ne) return false;
    if (v.is_string()) return (v.get_ref<const std::string&>() == e.word) == equal;
    // Null equals nothing here, not even another null: == fails and != holds.
    return !equal;  // no value, or a number against a word: only != holds
}

// `name` must be one that FindStateName knows, because its result is used without a check.
Json At(const Json& state, const std::string& name) {
    const Json::json_pointer at{std::string(FindStateName(name)->pointer)};
    // The path may lead into a section that is null, such as the truck without a scene. at() would
    // throw there, so contains() is asked first.
    return state.contains(at) ? state.at(at) : Json();
}

}  // namespace

Json SessionState(const Engine& engine, bool withShown) {
    const Manager* levels = Manager::Instance();
    const Time& t = engine.time();
    Json state{
        {"scene", engine.hasActiveScene() ? engine.activeScene().name() : ""},
        {"frame", t.frameCount},
        {"time", Round(t.time)},
        {"timeScale", Round(t.timeScale)},
        {"save", SaveRecord()},
        {"stored", StoredRecord(engine.prefs())},
        {"prefs", Prefs(engine.prefs())},
        {"money",
         {{"cargoValue", ScoringSystem::levelScore},
          {"total", TotalScoreOpenWorld::totalScoreOpenWorld},
          {"hudTotal", HudText(engine, &TotalScoreOpenWorld::totalScoreText)},
          {"hudCargo", HudText(engine, &ScoringSystem::levelScoreText)},
          {"menuGold", MenuGold()}}},
        {"truck", engine.hasActiveScene() ? Truck(engine) : Json()},
        {"garage", engine.hasActiveScene() ? Garage(engine) : Json()},
        {"openWorld", OpenWorld(engine)},
        {"levels",
         {{"currentLevel", levels ? Json(levels->currentLevel) : Json()},
          {"menuFocus", levels ? Json(levels->menuFocus) : Json()}}},
    };
    // Added last, so the keys before it are the same with or without the list.
    if (withShown && engine.hasActiveScene()) state["shown"] = Shown(engine);
    return state;
}

std::string DumpSessionState(const Engine& engine) {
    return SessionState(engine).dump(2) + "\n";
}

// Unlike the "shown" list, this one keeps the order of the UI walk and any repeated names.
std::string ShownPanels(const Engine& engine) {
    std::string out;
    if (UiSystem* ui = engine.system<UiSystem>())
        for (const GameObject* o : ui->ElementsOnScreen())
            if ((o->name.find("Panel") != std::string::npos ||
                 o->name.find("Pannel") != std::string::npos) &&
                !o->name.ends_with("Panels"))  // the folder that holds them
                out += (out.empty() ? "" : ", ") + o->name;
    return out.empty() ? "no panel" : out;
}

GameObject* FindSessionObject(const Engine& engine, const std::string& name) {
    const size_t slash = name.find('/');
    // Without a slash, substr takes the whole name. "A/B/C" splits into the root "A" and the child
    // path "B/C".
    const std::string root = name.substr(0, slash);
    GameObject* found = nullptr;
    // The active scene is searched completely, hidden objects included, before the persistent one.
    // A hidden object there therefore wins over an active persistent object of the same name.
    for (const Scene* s : {engine.hasActiveScene() ? &engine.activeScene() : nullptr,
                           &engine.persistentScene()}) {
        if (!s || found) continue;
        found = s->Find(root);
        if (!found) found = s->FindIncludingInactive(root);
    }
    if (!found || slash == std::string::npos) return found;
    // The root is settled by now: if the child is not below it, no other object with the root's
    // name is tried.
    return found->FindChild(name.substr(slash + 1));
}

bool WriteSessionState(const Engine& engine, const std::string& path) {
    const std::string dump = DumpSessionState(engine);
    // Binary mode keeps each newline a single byte on every platform, so equal states give equal
    // files.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(dump.data(), 1, dump.size(), f) == dump.size();
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also flushes the buffer, so a full disk may show up only here.
    return std::fclose(f) == 0 && written;
}

ExprOutcome EvaluateExpr(const Engine& engine, const SessionExpr& e) {
    ExprOutcome out;
    if (e.kind != SessionExpr::Kind::Compare) {
        GameObject* o = FindSessionObject(engine, e.name);
        if (!o) {
            out.error = "no object named '" + e.name + "' in scene " +
                        (engine.hasActiveScene() ? engine.activeScene().name() : "(none)");
            // `holds` is still false here, so a `hidden` test on an unknown object does not pass
            // by accident.
            return out;
        }
        const bool shown = IsShown(engine, *o);
        out.seen = shown ? "shown" : "hidden";
        // For a hidden object, `hidden` compares false with false and holds, while `shown`
        // compares false with true and fails.
        out.holds = shown == (e.kind == SessionExpr::Kind::Shown);
        return out;
    }
    Json value;
    if (e.pref) {
        const PrefsStore& prefs = engine.prefs();
        switch (prefs.KindOf(e.name)) {
            case PrefsKind::kInt: value = prefs.GetInt(e.name); break;
            case PrefsKind::kString: value = prefs.GetString(e.name); break;
            // An absent key reads as the word "missing", so `pref KEY == missing` tests for
            // absence, and an order test such as `< 5` fails on it.
            case PrefsKind::kMissing: value = "missing"; break;
        }
    } else {
        // Leaves out the list of shown names, which saves the walk over the UI. Both sides of a
        // comparison are taken from this one snapshot.
        const Json state = SessionState(engine, false);
        value = At(state, e.name);
        if (e.other) {
            // The other side is a state value too: compare with what it holds now.
            const Json other = At(state, e.word);
            SessionExpr withValue = e;
            // Works on a copy of the expression: a number or flag on the other side fills `value`,
            // and a string replaces `word`. A string such as "40" does both, so it can match
            // either as a number or as text.
            withValue.number = AsNumber(other, withValue.value);
            if (other.is_string()) withValue.word = other.get<std::string>();
            out.seen = Printed(value) + " and " + e.word + " " + Printed(other);
            out.holds = Holds(value, withValue);
            return out;
        }
    }
    out.seen = Printed(value);
    out.holds = Holds(value, e);
    return out;
}

}  // namespace gh
