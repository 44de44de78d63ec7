/*
 * Shapes from the kit are checked by the volume their faces enclose, by their triangle count and
 * by where their extents lie. EnclosedVolume serves as the test for seams and winding: a missing
 * or flipped triangle changes its sum, and with an open mesh the sum also depends on where the
 * shape stands.
 */
#include <gtest/gtest.h>

#include "engine/mesh/Kit.h"

namespace Engine {
namespace {

// Right only if the shape is closed and every face looks outward; measured off centre so that no face is missed.
float EnclosedVolume(const Shape& shape) {
    // A face whose plane passes through the origin adds nothing, whichever way it looks. Moving
    // the shape away brings such faces into the sum.
    const SharedMesh mesh = shape.At(3, 5, 7).ToMesh();
    double volume = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh->vertices[mesh->indices[i + n]].position; };
        // Each triangle spans a tetrahedron with the origin, and the sign of its volume follows
        // the winding. Those on the far side and the near side cancel down to the space inside.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return static_cast<float>(volume);
}

TEST(MeshKit, SolidsAreClosedFaceOutwardAndCostWhatTheySay) {
    // The expected values follow from geometry. A prism of four sides and radius 1 has a base of
    // area 2, so height 3 gives 6. The bevelled box has 12 triangles on its faces, 24 on its edges
    // and 8 at its corners, 44 in all. Both extrusions describe the same triangle in opposite
    // directions and must come out alike. Mirrored keeps the original beside its reflection, which
    // doubles the wedge's 3 and its 8 triangles.
    const struct {
        const char* name;
        Shape shape;
        float volume;
        std::size_t triangles;
    } cases[] = {
        {"box", Kit::Box({1, 2, 3}, kWhite), 6, 12},
        {"bevelled box", Kit::BevelBox({2, 2, 2}, 0.5f, kWhite), 5.667f, 44},
        {"wedge", Kit::Wedge({1, 2, 3}, kWhite), 3, 8},
        {"gable", Kit::Gable({1, 2, 3}, kWhite), 3, 8},
        {"prism", Kit::Prism(4, 1, 3, kWhite), 6, 12},
        {"cone", Kit::Cone(4, 1, 3, kWhite), 2, 6},
        {"ball", Kit::Ball(1, kWhite), 2.536f, 20},
        {"clockwise extrusion", Kit::Extrusion({{0, 0}, {0, 2}, {2, 0}}, 3, kWhite), 6, 8},
        {"anticlockwise extrusion", Kit::Extrusion({{0, 0}, {2, 0}, {0, 2}}, 3, kWhite), 6, 8},
        {"downward beam", Kit::Beam({0, 2, 0}, kZero, 1, kWhite), 2, 12},
        {"mirrored", Kit::Wedge({1, 2, 3}, kWhite).At(2, 0, 0).Mirrored(), 6, 16},
        {"tapered", Kit::Box({2, 1, 2}, kWhite).Tapered(0.5f, 1), 3, 12},
    };
    for (const auto& [name, shape, volume, triangles] : cases) {
        EXPECT_NEAR(EnclosedVolume(shape), volume, 0.002f) << name;
        EXPECT_EQ(shape.Triangles().size(), triangles) << name;
    }
}

TEST(MeshKit, ShapesPointWhereTheyAreSent) {
    // A box stands on the origin, so this one's centre is at height 2, and tipping it over moves
    // the centre to 2 along the new axis.
    const Shape post = Kit::Box({1, 4, 1}, kWhite);
    EXPECT_LT(Distance(post.Forward().Extent().Center(), {0, 0, 2}), 1e-4f);
    EXPECT_LT(Distance(post.Sideways().Extent().Center(), {2, 0, 0}), 1e-4f);
    // A row is centred on its original: three copies lie at x -2, 0 and 2, and half a width brings
    // the edge to 2.5.
    EXPECT_LT(Distance(post.Row(3, {2, 0, 0}).Extent().max, {2.5f, 4, 0.5f}), 1e-4f);
    EXPECT_LT(Distance(Kit::Beam({1, 2, 3}, {-3, 0, 5}, 0.2f, kWhite).Extent().Center(), {-1, 1, 4}), 1e-4f);
    EXPECT_LT(Distance(Kit::Patch(1, 1, kWhite).ToMesh()->vertices[0].normal, kForward), 1e-4f);
}

TEST(MeshKit, RougheningMovesCornersWithoutOpeningSeams) {
    const Shape ball = Kit::Ball(1, kWhite);
    const Shape rock = ball.Roughened(0.2f, 1);
    EXPECT_NE(rock.Extent().max, ball.Extent().max);
    // Another seed gives another rock.
    EXPECT_NE(rock.Extent().max, ball.Roughened(0.2f, 2).Extent().max);
    // Triangles that share a corner must move it alike. If a seam opened, the two places would
    // give different volumes.
    EXPECT_NEAR(EnclosedVolume(rock), EnclosedVolume(rock.At(-6, -9, 4)), 0.002f);
}

}  // namespace
}  // namespace Engine
