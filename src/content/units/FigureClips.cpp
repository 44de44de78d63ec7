#include "content/units/FigureClips.h"

// A key is {phase, {pitch, yaw, roll}, offset}. Positive pitch leans a torso forward, swings a leg back and lowers
// an arm from its level aim.
namespace Content::Clips {

using namespace Engine;

namespace {

using Keys = std::vector<AnimationClip::Key>;

constexpr const char* kTorso = "Torso";
constexpr const char* kHead = "Head";
constexpr const char* kLeftArm = "LeftArm";
constexpr const char* kRightArm = "RightArm";
constexpr const char* kLeftLeg = "LeftLeg";
constexpr const char* kRightLeg = "RightLeg";

constexpr float kHoverHeight = 0.8f;  // metres

bool IsAirborne(Gait gait) { return gait == Gait::Hover || gait == Gait::Fly; }

// Degrees that a leg swings either way.
float LegSwing(Gait gait) { return gait == Gait::Scuttle ? 24 : gait == Gait::Shamble ? 40 : 48; }

// Replaces what the limb did so far.
void Pose(AnimationClip& clip, const char* limb, Keys keys) {
    std::erase_if(clip.tracks, [&](const AnimationClip::Track& track) { return track.limb == limb; });
    clip.tracks.push_back({limb, std::move(keys)});
}

Keys Mirrored(Keys keys) {
    for (auto& key : keys) {
        key.rotation *= Vec3(1, -1, -1);
        key.offset.x = -key.offset.x;
    }
    return keys;
}

Keys HalfACycleLater(Keys keys) {
    for (auto& key : keys) key.phase = Repeat(key.phase + 0.5f, 1);
    std::ranges::sort(keys, {}, &AnimationClip::Key::phase);
    return keys;
}

// Goes from one pose to the other and back, `times` in the clip.
Keys Swinging(const AnimationClip::Key& from, const AnimationClip::Key& to, int times = 1) {
    Keys keys;
    for (int i = 0; i < 2 * times; ++i) {
        keys.push_back(i % 2 == 0 ? from : to);
        keys.back().phase = static_cast<float>(i) / static_cast<float>(2 * times);
    }
    return keys;
}

Keys Rocking(Vec3 from, Vec3 to, int times = 1) { return Swinging({.rotation = from}, {.rotation = to}, times); }
Keys Bobbing(float low, float high, int times) {
    return Swinging({.offset = kUp * low}, {.offset = kUp * high}, times);
}
Keys Held(Vec3 rotation, Vec3 offset = kZero) { return {{0, rotation, offset}}; }

// Both arms move as one, so that the hands stay on the weapon.
void PoseArms(AnimationClip& clip, const Keys& keys) {
    Pose(clip, kLeftArm, keys);
    Pose(clip, kRightArm, keys);
}

void PoseInTurn(AnimationClip& clip, const char* right, const char* left, const Keys& keys) {
    Pose(clip, right, keys);
    Pose(clip, left, Mirrored(HalfACycleLater(keys)));
}

// Lifts a flier off the ground, over whatever the clip had its body and legs do.
void TakeToTheAir(AnimationClip& clip, Gait gait, float lean) {
    constexpr float kBeatsPerSecond = 2;
    if (!IsAirborne(gait)) return;

    const int beats = std::clamp(RoundToInt(clip.duration * kBeatsPerSecond), 1, 4);
    const Vec3 tilt{lean, 0, 0};
    const int bobs = gait == Gait::Fly ? beats : 1;
    Pose(clip, kBody, Swinging({0, tilt, kUp * kHoverHeight}, {0, tilt, kUp * (kHoverHeight + 0.16f)}, bobs));
    PoseInTurn(clip, kRightLeg, kLeftLeg, Rocking({10 + lean, 0, 5}, {26 + lean, 0, 5}));
    if (gait == Gait::Fly) {
        const Keys wing = Rocking({0, 0, 28}, {0, -12, -42}, beats);
        Pose(clip, kRightArm, wing);
        Pose(clip, kLeftArm, Mirrored(wing));
    }
}

// On the ground for the first half of the cycle, going back at an even speed; lifted and brought forward in the second.
Keys Stepping(float swing, float legLength) {
    constexpr int kPlantedKeys = 4;
    Keys keys;
    for (int i = 0; i <= kPlantedKeys; ++i) {
        const float share = static_cast<float>(i) / kPlantedKeys;
        keys.push_back({share / 2, {Degrees(std::asin(std::sin(Radians(swing)) * (2 * share - 1))), 0, 0}});
    }
    keys.push_back({0.75f, {-4, 0, 0}, kUp * (0.28f * legLength)});
    return keys;
}

// Seconds into an attack at which things happen. A quick weapon squeezes them into its period.
struct AttackBeats {
    float release;
    float peak;
    float settled;
};

AttackBeats BeatsOf(Attack attack) {
    switch (attack) {
        case Attack::Recoil: return {0.2f, 0.26f, 0.5f};
        case Attack::HeavyRecoil: return {0.3f, 0.4f, 0.95f};
        case Attack::Throw: return {0.6f, 0.75f, 1.2f};
        case Attack::Breathe: return {0.4f, 0.5f, 0.9f};
        case Attack::Strike: return {0.5f, 0.6f, 0.95f};
    }
    return {};
}

}  // namespace

float Lift(Gait gait) { return IsAirborne(gait) ? kHoverHeight : 0; }

float Stride(Gait gait, float legLength) {
    constexpr float kAirStride = 3;  // nothing touches the ground, so any length will do
    return IsAirborne(gait) ? kAirStride : 4 * legLength * std::sin(Radians(LegSwing(gait)));
}

AnimationClip Run(Gait gait, float legLength) {
    AnimationClip clip;
    const float swing = LegSwing(gait);
    PoseInTurn(clip, kRightLeg, kLeftLeg, Stepping(swing, legLength));

    // Straight legs would sink the body twice as far at full stride; the rest is the moment in the air.
    Pose(clip, kBody, Bobbing(-0.5f * legLength * (1 - std::cos(Radians(swing))), 0, 2));

    if (gait == Gait::Shamble) {
        Pose(clip, kTorso, Rocking({16, 12, 11}, {16, -12, -11}));
        Pose(clip, kHead, Rocking({-8, 0, 6}, {-4, 0, 24}));
        PoseInTurn(clip, kRightArm, kLeftArm, Rocking({-34, 6, 0}, {-4, 0, 0}));
    } else {
        Pose(clip, kTorso, Rocking({12, 11, 2}, {12, -11, -2}));
        Pose(clip, kHead, Rocking({-9, -8, 0}, {-9, 8, 0}));
        PoseArms(clip, Rocking({6, 0, 0}, {-6, 0, 0}, 2));
    }
    TakeToTheAir(clip, gait, 18);
    return clip;
}

AnimationClip Idle(Gait gait) {
    AnimationClip clip{.duration = gait == Gait::Fly ? 2.0f : 3.6f};
    if (gait == Gait::Shamble) {
        Pose(clip, kTorso, Rocking({14, 0, 7}, {10, 0, -7}));
        Pose(clip, kHead, Rocking({10, 10, 20}, {16, -10, -8}));
        PoseInTurn(clip, kRightArm, kLeftArm, Rocking({38, 0, 0}, {56, 0, 0}));
    } else {
        Pose(clip, kTorso, Bobbing(-0.035f, 0, 2));
        Pose(clip, kHead,
             {{0.1f}, {0.22f, {0, 34, 0}}, {0.4f, {0, 34, 0}}, {0.58f, {0, -30, 0}}, {0.78f, {0, -30, 0}}, {0.9f}});
        PoseArms(clip, Rocking({30, 0, 0}, {25, 0, 0}, 2));
    }
    TakeToTheAir(clip, gait, 0);
    return clip;
}

AnimationClip Dance(Gait gait) {
    AnimationClip clip{.duration = 1};
    Pose(clip, kBody, {{0, {0, -28, 0}}, {0.25f, kZero, kUp * 0.6f}, {0.5f, {0, 28, 0}}, {0.75f, kZero, kUp * 0.6f}});
    Pose(clip, kTorso, Rocking({-6, 0, 13}, {-6, 0, -13}));
    Pose(clip, kHead, Rocking({8, 0, 0}, {-20, 0, 0}, 2));
    PoseInTurn(clip, kRightArm, kLeftArm, Rocking({-55, 0, -25}, {-105, 0, -45}));
    PoseInTurn(clip, kRightLeg, kLeftLeg, Rocking(kZero, {-12, 0, 30}, 2));
    TakeToTheAir(clip, gait, -10);
    return clip;
}

AnimationClip Fight(Attack attack, Gait gait, float period, void (*release)(Animator&)) {
    constexpr float kLatestSettling = 0.95f;  // of the clip
    const AttackBeats beats = BeatsOf(attack);
    const float phasePerSecond = std::min(1 / period, kLatestSettling / beats.settled);
    const float shot = beats.release * phasePerSecond;
    const float peak = beats.peak * phasePerSecond;
    const float settled = beats.settled * phasePerSecond;

    // Still until the shot, thrown back by it, and then recovering.
    const auto kick = [&](Vec3 rest, Vec3 turn, float back) -> Keys {
        return {{shot, rest}, {peak, rest + turn, -kForward * back}, {settled, rest}};
    };
    // Drawn back before the release, and following through after it.
    const auto swing = [&](Vec3 back, Vec3 through) -> Keys {
        return {{0}, {shot * 0.7f, back}, {peak, through}, {settled}};
    };

    AnimationClip clip{.duration = period, .events = {{shot, release}}};
    if (gait != Gait::Scuttle) {
        Pose(clip, kBody, Held(kZero, kUp * -0.06f));
        Pose(clip, kLeftLeg, Held({-22, 0, -9}));
        Pose(clip, kRightLeg, Held({22, 0, 9}));
    }
    switch (attack) {
        case Attack::Recoil:
            Pose(clip, kTorso, kick({5, 0, 0}, {-7, 3, 0}, 0.03f));
            PoseArms(clip, kick({-5, 0, 0}, {-7, 0, 0}, 0.13f));
            break;
        case Attack::HeavyRecoil:
            Pose(clip, kTorso, kick({7, 0, 0}, {-22, 8, 0}, 0.12f));
            Pose(clip, kHead, kick(kZero, {12, 0, 0}, 0));
            PoseArms(clip, kick({-7, 0, 0}, {-16, 0, 0}, 0.18f));
            break;
        case Attack::Throw:
            Pose(clip, kTorso, swing({-16, 38, 0}, {22, -28, 0}));
            Pose(clip, kRightArm, swing({-150, 0, -15}, {25, 0, 0}));
            Pose(clip, kLeftArm, swing({-35, 0, 0}, {50, 0, 0}));
            break;
        case Attack::Breathe:
            Pose(clip, kTorso, swing({-14, 0, 0}, {16, 0, 0}));
            Pose(clip, kHead, swing({-32, 0, 0}, {6, 0, 0}));
            break;
        case Attack::Strike:
            Pose(clip, kTorso, swing({-20, 0, 0}, {36, 0, 0}));
            Pose(clip, kHead, swing({-14, 0, 0}, {-20, 0, 0}));
            PoseArms(clip, swing({-105, 0, 0}, {12, 0, 0}));
            break;
    }
    TakeToTheAir(clip, gait, 0);
    return clip;
}

AnimationClip Climb(float height) {
    AnimationClip clip{.duration = 1.2f, .loop = false};
    const auto sunk = [height](float share) { return kUp * (-share * height); };
    Pose(clip, kBody,
         {{0, kZero, sunk(1)}, {0.3f, {0, 14, 8}, sunk(0.55f)}, {0.6f, {0, -14, -8}, sunk(0.35f)}, {0.95f}});
    Pose(clip, kTorso, {{0}, {0.6f, {38, 0, 0}}, {1, {14, 0, 0}}});
    Pose(clip, kRightArm, {{0, {-100, 0, 0}}, {0.35f, {10, 20, 0}}, {0.6f, {-70, 0, 0}}, {1}});
    Pose(clip, kLeftArm, {{0, {-70, 0, 0}}, {0.3f, {-105, 0, 0}}, {0.65f, {10, -20, 0}}, {1}});
    Pose(clip, kRightLeg, {{0.5f}, {0.75f, {-60, 0, 0}}, {1}});
    return clip;
}

}  // namespace Content::Clips
