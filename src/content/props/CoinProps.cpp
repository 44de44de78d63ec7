#include "battle/props/Coins.h"
#include "content/models/Props.h"
#include "content/props/PropTemplates.h"
#include "content/screens/Widgets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/screens/Billboard.h"

namespace Content {

using namespace Engine;

namespace {

void BuildCoinDrop(Object& root) {
    constexpr float kMetresPerUnit = 0.01f;
    constexpr float kValueHeight = 1;  // metres above the coin
    Models::AddPart(root, Models::Coin());
    root.Add<UI::Billboard>();

    Object& sign = root.AddChild("Sign", kUp * kValueHeight);
    sign.SetLocalScale(Vec3(kMetresPerUnit));
    sign.Add<Canvas>().space = CanvasSpace::World;
    const Widgets::Place middle = Widgets::At(Widgets::kCenter, {}, {240, 100});
    root.Add<Props::CoinDrop>().value = Widgets::AddLabel(sign, "+5", middle, 80, Widgets::kGold).Owner();
}

// The coin lands with its middle on the root, so the mesh stands on its edge above that.
void BuildCoin3D(Object& root) {
    Object& model = root.AddChild("Model");
    Models::AddPart(model, Models::Coin().At(kUp * Models::Coin().size.y / 2.0f));
    root.Add<Props::Coin3D>().model = model;
}

}  // namespace

void RegisterCoinProps() {
    Templates::Register("Props/CoinDrop", BuildCoinDrop);
    Templates::Register("Props/Coin3D", BuildCoin3D);
}

}  // namespace Content
