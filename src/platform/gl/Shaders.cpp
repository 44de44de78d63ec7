/*
 * Holds GLSL sources that are compiled in vertex and fragment pairs, with the version line and any
 * defines put before them by GlProgram. In the mesh pair, the vertex half places a point by three
 * matrix rows and hands on its shaded colour, its sunlight and its albedo; the fragment half
 * scales the sunlight by the shadow map and adds the lamps. Those colours are already multiplied
 * by opacity and thinned by haze. Varyings must agree within a pair, and input locations must
 * agree with the layouts that the drawing passes set up.
 */
#include "platform/gl/Shaders.h"

namespace Platform::Shaders {

// Faces are flat, so sun, ambient light and fog are worked out for each vertex; only shadows and lamps cost per pixel.
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 overlay;
layout(location = 8) in vec4 traits;

uniform mat4 viewProjection;
uniform mat4 shadowProjection;
uniform vec3 eye, toSun, sunColor, ambient, fogColor;
uniform vec2 fog;  // start, 1 / depth
uniform float shadowOffset;

out vec3 world;
out vec3 shadowPoint;
out vec4 shaded;  // the colour in shadow, and how much of the background it hides
out vec3 sunlit;  // what the sun adds
out vec3 albedo;
flat out vec3 facing;
#if defined(GROUND) || defined(WATER)
out float clearness;
#endif

const vec3 kBounce = vec3(0.9, 0.8, 0.68);  // of the ambient light, what the ground throws back up

void main() {
    vec4 local = vec4(position, 1.0);
    world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    facing = normalize(vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal)));
    gl_Position = viewProjection * vec4(world, 1.0);
    shadowPoint = (shadowProjection * vec4(world + facing * shadowOffset, 1.0)).xyz * 0.5 + 0.5;

    vec3 toEye = eye - world;
    float range = length(toEye);
    float haze = clamp((range - fog.x) * fog.y, 0.0, 1.0);
    haze *= 0.35 + 0.65 * haze;
    float opacity = paint.a * tint.a;
    vec3 base = mix(paint.rgb * tint.rgb, overlay.rgb, overlay.a);
    float unlit = max(traits.x, overlay.a * 0.35);

    // A little light from the viewer keeps the shaded sides of a model apart.
    vec3 around = ambient * mix(kBounce, vec3(1.0), facing.y * 0.5 + 0.5);
    around *= 0.86 + 0.3 * max(dot(facing, toEye / range), 0.0);

    // Shade deepens a colour instead of greying it, and the sun makes up the difference.
    vec3 deepened = mix(vec3(1.0), base / (max(base.r, max(base.g, base.b)) + 0.01), 0.3);
    float incidence = max(dot(facing, toSun), 0.0);

    float covers = opacity * (1.0 - traits.y);
    base *= (1.0 - haze) * opacity;
    albedo = base * (1.0 - unlit);
    shaded = vec4(albedo * around * deepened + base * unlit + fogColor * haze * covers, covers);
    sunlit = albedo * sunColor * (1.0 + 1.8 * (1.0 - deepened)) * incidence;
#if defined(GROUND) || defined(WATER)
    clearness = 1.0 - haze;
#endif
}
)";

const std::string_view kMeshFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D grain;
uniform float shadowTexel, time;
uniform int lampCount;
uniform vec4 lampPlaces[MAX_LAMPS];  // position, 1 / range squared
uniform vec4 lampCones[MAX_LAMPS];   // direction, cosine at the rim
uniform vec4 lampColors[MAX_LAMPS];  // colour, 1 / width of the rim

in vec3 world;
in vec3 shadowPoint;
in vec4 shaded;
in vec3 sunlit;
in vec3 albedo;
flat in vec3 facing;
#if defined(GROUND) || defined(WATER)
in float clearness;
#endif
out vec4 result;

float Sunshine() {
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, shadowPoint);
#else
    vec3 a = vec3(1.0, 0.4, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                        texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#endif
    vec2 edge = abs(shadowPoint.xy - 0.5);
    return max(lit, clamp((max(edge.x, edge.y) - 0.47) * 34.0, 0.0, 1.0));
}

vec3 Lamplight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 ray = lampPlaces[i].xyz - world;
        float squared = dot(ray, ray) + 0.0001;
        ray *= inversesqrt(squared);
        float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
        float cone = clamp((-dot(ray, lampCones[i].xyz) - lampCones[i].w) * lampColors[i].w, 0.0, 1.0);
        float incidence = clamp(dot(facing, ray) * 0.6 + 0.5, 0.0, 1.0);
        sum += lampColors[i].rgb * (reach * reach * cone * incidence);
    }
    return sum;
}

void main() {
    vec3 color = shaded.rgb + sunlit * Sunshine();

    // Lamps add less and less as a colour nears full brightness, so that lit snow and sand keep their detail.
    vec3 lamplit = albedo * Lamplight();
    vec2 roomAndGain = vec2(max(1.12 - dot(color, vec3(0.4, 0.45, 0.15)), 0.01), max(lamplit.r, lamplit.g));
    color += lamplit * normalize(roomAndGain).x;
#if defined(GROUND)
    color *= 1.0 + (texture(grain, world.xz / 22.0).r - 0.5) * 0.075 * clearness;
#elif defined(WATER)
    float swell = texture(grain, world.xz / vec2(30.0, 44.0) + time * vec2(0.011, 0.006)).g;
    float chop = texture(grain, world.zx / vec2(17.0, 36.0) - time * vec2(0.016, 0.007)).g;
    float crest = smoothstep(0.655, 0.675, (swell + chop) * 0.5);
    color *= 1.0 + (smoothstep(0.48, 0.52, swell * 0.7 + chop * 0.3) - 0.5) * 0.07 * clearness;
    color += crest * 0.3 * clearness * color.b * vec3(1.3, 0.8, 0.5);
#endif
    result = vec4(color, shaded.a);
}
)";

// Takes its rows from the same locations as the mesh shader, so MeshDrawer can feed either. The
// shift along the normal that wards off self-shadowing is not made here but when the map is read.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
uniform mat4 shadowProjection;

void main() {
    vec4 local = vec4(position, 1.0);
    gl_Position = shadowProjection * vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
}
)";

// Depth is written without the shader's help, yet a program in ES 3.0 links only with both halves,
// so this one is empty.
const std::string_view kShadowFragment = R"(
void main() {}
)";

// One triangle that covers the view, behind everything.
const std::string_view kSkyVertex = R"(
uniform mat4 clipToWorld;
uniform vec3 eye;
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    vec4 point = clipToWorld * vec4(corner, 0.9, 1.0);
    ray = point.xyz / point.w - eye;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The ray is normalized here because interpolation between the corners changes its length. The
// zenith colour is reached at a height of 0.25, about 14 degrees up; everything below the horizon
// keeps the horizon colour.
const std::string_view kSkyFragment = R"(
uniform vec3 zenith, horizon;
in vec3 ray;
out vec4 result;

void main() {
    result = vec4(mix(horizon, zenith, smoothstep(0.0, 0.25, normalize(ray).y)), 1.0);
}
)";

// The three vertices get uv (0,0), (0,2) and (2,0), so the triangle overshoots the view and uv
// runs from 0 to 1 across the visible part. With SMOOTH_EDGES the fragment half compares
// brightness across both diagonals, turns the difference into a direction along the edge, and
// averages two taps about half a pixel either way; on flat colour the taps fall together. At a
// corner offCenter is 1, which leaves 0.74 of the red, and at the middle of a side it is 0.5,
// which leaves 0.935.
const std::string_view kPresentVertex = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID == 2, gl_VertexID == 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The corners are a little darker, which draws the eye to the crosshair.
const std::string_view kPresentFragment = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 uv;
out vec4 result;

float Tone(float x, float y) {
    return dot(texture(picture, uv + vec2(x, y) * pixel).rgb, vec3(0.2, 0.7, 0.1));
}

void main() {
#if defined(SMOOTH_EDGES)
    float rising = Tone(0.5, 0.5) - Tone(-0.5, -0.5);
    float falling = Tone(-0.5, 0.5) - Tone(0.5, -0.5);
    vec2 edge = vec2(rising + falling, falling - rising);
    edge *= pixel * 0.55 / (max(abs(edge.x), abs(edge.y)) + 0.02);
    vec3 color = 0.5 * (texture(picture, uv + edge).rgb + texture(picture, uv - edge).rgb);
#else
    vec3 color = texture(picture, uv).rgb;
#endif
    float offCenter = dot(uv - 0.5, uv - 0.5) * 2.0;
    result = vec4(color * (1.0 - offCenter * offCenter * vec3(0.26, 0.22, 0.14)), 1.0);
}
)";

// The projection alone decides where stamps land, so one program serves both the world's and the
// screen's.
const std::string_view kStampVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
uniform mat4 projection;
out vec2 uv;
out vec4 color;

void main() {
    uv = corner;
    color = paint;
    gl_Position = projection * vec4(position, 1.0);
}
)";

// Red scales the colour and green the alpha, so the sheet can set a stamp's brightness apart from
// its opacity.
const std::string_view kStampFragment = R"(
uniform sampler2D sheet;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    result = color * texture(sheet, uv).rrrg;
}
)";

}  // namespace Platform::Shaders
