/*
 * Stores the level's stage, raises the event that belongs to it and writes a coloured log line. A
 * win or a loss then raises onEnded too, so one SetProgress call can run the handlers of two
 * events in turn.
 */
#include "core/events/ProgressionEvents.h"

#include "core/utilities/CustomLogger.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Facility.h"
#include "engine/base/Log.h"

namespace Events {

using namespace Engine;
using Enums::Progress;

namespace {

struct ProgressionState {
    Progress currentProgress = Progress::SceneLoaded;
};

CustomLogger::LogColor ColorOf(Progress progress) {
    switch (progress) {
        case Progress::Started: return CustomLogger::LogColor::Green;
        case Progress::Completed: return CustomLogger::LogColor::Cyan;
        case Progress::Failed: return CustomLogger::LogColor::Orange;
        case Progress::Ended: return CustomLogger::LogColor::Magenta;
        default: return CustomLogger::LogColor::White;
    }
}

}  // namespace

// The value is stored before the event is raised, so a handler that calls GetProgress already sees
// the new stage.
void ProgressionEvents::SetProgress(Progress progress) {
    Facility<ProgressionState>().currentProgress = progress;
    Action(progress).Raise();
    Log::Info(Message(progress));
    if (Ended(progress)) TriggerEndEvent();
}

Progress ProgressionEvents::GetProgress() { return Facility<ProgressionState>().currentProgress; }

bool ProgressionEvents::Ended(Progress progress) {
    return progress == Progress::Completed || progress == Progress::Failed;
}

// Ended is raised but not stored: after a win GetProgress still answers Completed, which keeps a
// win apart from a loss.
void ProgressionEvents::TriggerEndEvent() {
    onEnded.Raise();
    Log::Info(Message(Progress::Ended));
}

Event<>& ProgressionEvents::Action(Progress progress) {
    switch (progress) {
        case Progress::Started: return onStarted;
        case Progress::Completed: return onCompleted;
        case Progress::Failed: return onFailed;
        case Progress::Ended: return onEnded;
        case Progress::Retry: return onRetry;
        // SceneLoaded arrives here, and so would a new value without its own case.
        default: return onSceneLoaded;
    }
}

std::string ProgressionEvents::Message(Progress progress) {
    return Format("{0} <color={1}>{2}</color>", "[ProgressionEvents]", CustomLogger::Hex(ColorOf(progress)),
                  EnumName(progress));
}

}  // namespace Events
