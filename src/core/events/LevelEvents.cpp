/*
 * Raises the level's own event first and sets the progress second, so a LevelEvents handler that
 * asks GetProgress still gets the earlier stage.
 */
#include "core/events/LevelEvents.h"

#include "core/events/ProgressionEvents.h"

namespace Events {

void LevelEvents::LevelStarted() {
    onLevelStarted.Raise();
    ProgressionEvents::SetProgress(Enums::Progress::Started);
}

void LevelEvents::LevelCompleted() {
    onLevelCompleted.Raise();
    ProgressionEvents::SetProgress(Enums::Progress::Completed);
}

void LevelEvents::LevelFailed() {
    onLevelFailed.Raise();
    ProgressionEvents::SetProgress(Enums::Progress::Failed);
}

}  // namespace Events
