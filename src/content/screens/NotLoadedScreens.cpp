/*
 * Builds the two screens shown when content cannot be used. Both start from the same notice, then
 * add their own lines below its message. The level one offers a way on, while the start-up one has
 * no button, as there is nothing to go on to.
 */
#include "content/screens/NotLoadedScreens.h"

#include "content/screens/Offers.h"
#include "content/screens/PauseScreens.h"
#include "content/screens/Widgets.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/NotLoadedUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

// A plain screen with a headline, a sign and a message under it.
void AddNotice(Object& screen, std::string headline, std::string message) {
    AddBackdrop(screen, kNavy);
    AddHeadline(screen, std::move(headline), kOrange);
    AddIcon(screen, "warning", At(kCenter, {0, 270}, {340, 340}));
    AddLabel(screen, std::move(message), At(kCenter, {0, 10}, {960, 90}), 60);
}

}  // namespace

// Brings its own event system, since none of the usual level screens are built with it and the
// button needs one.
void BuildLevelNotLoaded(Object& sceneRoot, const std::string& source) {
    sceneRoot.AddChild("EventSystem").Add<EventSystem>();
    Object& canvas = AddCanvas(sceneRoot, "Canvas");
    auto& notice = AddScreen<UI::LevelNotLoadedUI>(canvas, "LevelNotLoaded");
    Object& screen = notice.Owner();
    AddNotice(screen, "OOPS!", "This level could not be loaded");
    // A paragraph, not a label, because `source` can be a whole explanation instead of a short
    // path.
    AddParagraph(screen, source, At(kCenter, {0, -110}, {940, 110}), 40, kMist);
    notice.Bind(AddButton(screen, "NotLoadedNext", OfferPlace(), kGreen, "NEXT LEVEL", "next").button.onClick,
                &UI::LevelNotLoadedUI::GoOn);
    AddCurtain(canvas);
}

void AddStartUpProblem(Object& sceneRoot) {
    Object& canvas = AddCanvas(sceneRoot, "StartUpProblem");
    auto& notice = AddScreen<UI::StartUpProblemUI>(canvas, "StartUpProblem");
    Object& screen = notice.Owner();
    AddNotice(screen, "OOPS!", "The game's files are damaged");
    AddLabel(screen, "Please reinstall the game", At(kCenter, {0, -90}, {940, 70}), 44, kMist);
    // Left empty here; the notice component holds it to fill in what went wrong.
    notice.details = AddParagraph(screen, {}, At(kCenter, {0, -400}, {940, 440}), 36, kMist);
}

}  // namespace Content
