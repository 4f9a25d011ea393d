#include "frontend/FillShape.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace frontend {
namespace {

using Method = engine::Image::FillMethod;
using Type = engine::Image::Type;

// Reads the points three at a time as separate triangles. One or two left-over points are ignored,
// and an empty list covers nothing.
bool Covers(const std::vector<glm::vec2>& t, glm::vec2 p) {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
            return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        };
        // The sign of each value tells on which side of an edge p lies. Mixed signs mean outside,
        // so both windings work and a point on an edge, with value 0, counts as covered.
        float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) {
            return true;
        }
    }
    return false;
}

TEST(FillShapeTest, FilledAreaFollowsTheAmountForEveryMethod) {
    // Radial fills sweep an angle, which matches the covered area only where the
    // sweep is symmetric about the rectangle's centre lines; linear fills match everywhere.
    for (Method m :
         {Method::Horizontal, Method::Vertical, Method::Radial90, Method::Radial180, Method::Radial360}) {
        bool radial = m != Method::Horizontal && m != Method::Vertical;
        // The linear methods run with origins 2 and 3 too, so those values must still give the
        // right area.
        for (int origin = 0; origin < 4; ++origin) {
            // A Radial360 fill of 1/16 turns 22.5 degrees and covers about 0.052 of the square
            // instead of 0.0625, which would miss the 0.01 tolerance. Hence the shorter list for
            // radial fills.
            for (float f : radial ? std::vector<float>{0.0f, 0.5f, 1.0f}
                                  : std::vector<float>{0.0f, 0.1f, 0.5f, 0.77f, 1.0f}) {
                for (bool clockwise : {true, false}) {
                    float area = FillShape::Area(FillShape::Triangles(Type::Filled, m, origin, clockwise, f));
                    EXPECT_NEAR(area, f, 0.01f)
                        << static_cast<int>(m) << " origin " << origin << " amount " << f;
                }
            }
        }
    }
    EXPECT_NEAR(FillShape::Area(FillShape::Triangles(Type::Simple, Method::Horizontal, 0, true, 0.2f)), 1.0f,
                1e-6f)
        << "a simple image ignores the fill";
    // NaN compares false with every number, so a plain range check can let it through. It must end
    // in no triangles.
    EXPECT_TRUE(FillShape::Triangles(Type::Filled, Method::Radial360, 0, true, std::nanf("")).empty());
}

TEST(FillShapeTest, FillStartsAtItsOriginAndTurnsTheRightWay) {
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        glm::vec2 filled, empty;
    };
    for (const Case& c : {
             Case{Method::Horizontal, 0, true, {0.1f, 0.5f}, {0.9f, 0.5f}},
             Case{Method::Horizontal, 1, true, {0.9f, 0.5f}, {0.1f, 0.5f}},
             Case{Method::Vertical, 0, true, {0.5f, 0.1f}, {0.5f, 0.9f}},
             Case{Method::Vertical, 1, true, {0.5f, 0.9f}, {0.5f, 0.1f}},
             // From the top, a clockwise quarter of a circle covers the upper-right corner first.
             Case{Method::Radial360, 2, true, {0.7f, 0.9f}, {0.3f, 0.9f}},
             Case{Method::Radial360, 2, false, {0.3f, 0.9f}, {0.7f, 0.9f}},
         }) {
        // At 0.25 a linear fill reaches a quarter of the way from its origin: a point 0.1 from
        // that edge is covered, one 0.9 away is not.
        auto t = FillShape::Triangles(Type::Filled, c.method, c.origin, c.clockwise, 0.25f);
        EXPECT_TRUE(Covers(t, c.filled)) << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_FALSE(Covers(t, c.empty)) << static_cast<int>(c.method) << " origin " << c.origin;
    }
}

} // namespace
} // namespace frontend

namespace frontend {
namespace {

// A round image is its inscribed circle; its fill cuts a slice of the pie from its
// origin, which is what the fortune wheel's sectors are drawn with.
TEST(FillShapeTest, AnEllipseIsTheInscribedCircleAndItsFillASlice) {
    const float disc = glm::pi<float>() * 0.25f;
    EXPECT_NEAR(FillShape::Area(FillShape::Ellipse(Type::Simple, 0, true, 0.2f)), disc, 0.002f);
    const auto sixth = FillShape::Ellipse(Type::Filled, 2, false, 1.0f / 6.0f);
    EXPECT_NEAR(FillShape::Area(sixth), disc / 6.0f, 0.001f);
    for (const glm::vec2& p : sixth) {
        EXPECT_LE(glm::length(p - glm::vec2(0.5f)), 0.5f + 1e-5f) << "nothing outside the circle";
    }
    // From the top, counter-clockwise: the slice lies left of the top, none right of it.
    EXPECT_TRUE(Covers(sixth, {0.4f, 0.85f}));
    EXPECT_FALSE(Covers(sixth, {0.6f, 0.85f}));
    EXPECT_FALSE(Covers(FillShape::Ellipse(Type::Simple, 0, true, 1.0f), {0.03f, 0.03f})) << "the corners stay empty";
    EXPECT_TRUE(FillShape::Ellipse(Type::Filled, 0, true, 0.0f).empty());

    engine::Image image;
    image.shape = engine::Image::Shape::Ellipse;
    EXPECT_NEAR(FillShape::Area(FillShape::Triangles(image)), disc, 0.002f) << "the image's shape is honoured";
}

} // namespace
} // namespace frontend
