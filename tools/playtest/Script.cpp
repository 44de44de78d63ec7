/*
 * Turns a line of text into one call, or a few, on the driver, a bot or the gizmos. RunCommand
 * takes the first word, finds its handler in the table and passes it the words that remain. A
 * handler answers true or false, or nothing when the words do not fit, and only then does
 * RunCommand report the usage text. Handlers that have something to tell print a single line,
 * which begins with a word such as "state" or "shot".
 */
#include "playtest/Script.h"

#include <iostream>
#include <map>
#include <sstream>

#include "engine/render/DrawList.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"

namespace Playtest {

using namespace Engine;

namespace {

// The words of a command after its name. A read that finds something else takes nothing.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Reads all the values or puts the stream back where it was, so that a handler can try one
    // form and then another. In "down 1 Fire" the finger is 1, the pair of numbers fails at
    // "Fire", and Rest then still returns "Fire". The variables may have changed after a failed
    // read.
    template <class... Values>
    bool Read(Values&... values) {
        const auto before = _stream.tellg();
        if ((_stream >> ... >> values)) return true;
        // The clear has to come first, as seekg does nothing on a stream that has failed.
        _stream.clear();
        _stream.seekg(before);
        return false;
    }

    std::string Rest() {
        std::string rest;
        std::getline(_stream >> std::ws, rest);
        // If nothing is left, find_last_not_of gives npos, and adding 1 wraps it to 0, which makes
        // an empty string. The \r is for lines with Windows endings.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream _stream;
};

// Nothing when the words do not fit the command.
using Outcome = std::optional<bool>;

Outcome Wait(Driver& driver, Words& words) {
    float seconds = 0;
    if (!words.Read(seconds)) return {};
    driver.Wait(seconds);
    return true;
}

Outcome Until(Driver& driver, Words& words) { return driver.WaitForLog(words.Rest()); }

Outcome Await(Driver& driver, Words& words) { return driver.WaitForControl(words.Rest()); }

// Coordinates are tried first, so whatever begins with two numbers is a point and the rest is a
// control's name.
Outcome Tap(Driver& driver, Words& words) {
    Vec2 point;
    if (!words.Read(point.x, point.y)) return driver.Tap(words.Rest());
    driver.Tap(point);
    return true;
}

Outcome Down(Driver& driver, Words& words) {
    int finger = 0;
    Vec2 point;
    if (!words.Read(finger)) return {};
    if (!words.Read(point.x, point.y)) return driver.Down(finger, words.Rest());
    driver.Down(finger, point);
    return true;
}

Outcome Move(Driver& driver, Words& words) {
    int finger = 0;
    Vec2 point;
    if (!words.Read(finger, point.x, point.y)) return {};
    driver.Move(finger, point);
    return true;
}

Outcome Up(Driver& driver, Words& words) {
    int finger = 0;
    if (!words.Read(finger)) return {};
    driver.Up(finger);
    return true;
}

Outcome Type(Driver& driver, Words& words) {
    driver.Type(words.Rest());
    return true;
}

// The bot lives only for this command, so its results get out through onResult alone. A number
// means seconds; otherwise the word that failed to read as one is read again as the goal, as in
// "level 5" or "once".
Outcome Play(Driver& driver, Words& words) {
    std::string name;
    const auto kind = words.Read(name) ? FindBotKind(name) : std::nullopt;
    if (!kind) return {};
    Bot bot(*kind, driver);
    bot.onResult = [](const LevelResult& result) { std::cout << "result " << result.Json() << std::endl; };

    if (float seconds = 0; words.Read(seconds)) {
        bot.PlayFor(seconds);
        return true;
    }
    std::string goal;
    words.Read(goal);
    if (int level = 0; goal == "level" && words.Read(level)) return bot.PlayToLevel(level);
    if (goal == "once") return bot.FinishLevel();
    return {};
}

Outcome Service(Driver& driver, Words& words) {
    std::string name;
    if (!words.Read(name)) return {};
    return driver.Service(name, words.Rest());
}

Outcome Scene(Driver& driver, Words& words) { return driver.OpenScene(words.Rest()); }

// An unknown object fails before anything is changed. "on" and "off" both clear the selection.
Outcome ShowGizmos(Driver& driver, Words& words) {
    const std::string which = words.Rest();
    Object* selected = nullptr;
    if (which == "all") {
        selected = &World::SpawnRoot();  // that of the level or the test scene
    } else if (which != "on" && which != "off") {
        selected = World::FindObject(which);
        if (!selected) return driver.Fail(Format("there is no object \"{0}\"", which));
    }
    Gizmos::Show(which != "off");
    Gizmos::Select(selected);
    return true;
}

Outcome Shot(Driver& driver, Words& words) {
    const auto stats = driver.Shot(words.Rest());
    if (!stats) return false;
    // endl flushes, so a program that reads this through a pipe gets the line at once.
    std::cout << Format(R"(shot {{"drawCalls":{0},"triangles":{1}}})", stats->drawCalls, stats->triangles) << std::endl;
    return true;
}

Outcome State(Driver&, Words&) {
    std::cout << "state " << StateJson() << std::endl;
    return true;
}

Outcome Restart(Driver& driver, Words&) {
    driver.Restart();
    return true;
}

struct Command {
    Outcome (*run)(Driver&, Words&);
    const char* usage;
};

// The usage text is shown after the command's name when its handler returns nothing.
const std::map<std::string, Command> kCommands{
    {"wait", {Wait, "SECONDS"}},
    {"until", {Until, "TEXT"}},
    {"await", {Await, "NAME"}},
    {"tap", {Tap, "X Y | NAME"}},
    {"down", {Down, "FINGER X Y | FINGER NAME"}},
    {"move", {Move, "FINGER X Y"}},
    {"up", {Up, "FINGER"}},
    {"type", {Type, "TEXT"}},
    {"bot", {Play, "good|casual|idle|monkey SECONDS | level N | once"}},
    {"service", {Service, "NAME VALUE"}},
    {"scene", {Scene, "NAME"}},
    {"gizmos", {ShowGizmos, "on | all | off | OBJECT"}},
    {"shot", {Shot, "FILE.png"}},
    {"state", {State, ""}},
    {"restart", {Restart, ""}},
};

}  // namespace

bool RunCommand(Driver& driver, const std::string& line) {
    Words words(line);
    std::string name;
    // A comment is known by its first word, so spaces may stand before the #.
    if (!words.Read(name) || name.starts_with('#')) return true;

    const auto command = kCommands.find(name);
    if (command == kCommands.end()) return driver.Fail("there is no such command");
    const Outcome outcome = command->second.run(driver, words);
    // A false outcome passes through as it is, since the driver already holds the reason.
    return outcome ? *outcome : driver.Fail(Format("usage: {0} {1}", name, command->second.usage));
}

}  // namespace Playtest
