/*
 * Builds small worlds of boxes, balls and U shapes and puts rays, overlaps and point tests to
 * them. Queries read the physics world, not the transforms, so a collider moved from code is found
 * at its old place until a step, SyncTransforms or autoSyncTransforms brings the move over.
 * Triggers are left out unless the filter asks for them, and queriesStartInColliders decides
 * whether a ray reports the collider it starts in. Both options are static; a new Engine puts them
 * back to their defaults.
 */
#include "physics_fixture.h"

using namespace physics_test;

namespace {
struct QueryFixture : PhysicsFixture {
    GameObject* Box(const std::string& name, Vector2 at, Vector2 size = {1, 1}, bool trigger = false) {
        return Wall(name, at, size, trigger);
    }
    // Turns a miss into "none", so a null collider can be compared and printed like a hit.
    static std::string Name(const Collider2D* c) { return c ? c->gameObject()->name : "none"; }
    // Sorted, so the checks do not rest on the order in which the query found the colliders.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(Name(c));
        std::sort(out.begin(), out.end());
        return out;
    }
};
}  // namespace

TEST_F(QueryFixture, RaycastReportsTheFirstColliderAlongTheRay) {
    Box("Far", {8, 0});
    Box("Near", {2, 0})->tag = "Team2";
    Box("Middle", {5, 0});
    Box("Aside", {2, 3});
    // The length 20 is in world units whatever the direction's own length. Near spans x 1.5 to
    // 2.5, so distance is 1.5 and fraction is 1.5 / 20 = 0.075.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {3, 0}, 20);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(Name(hit.collider), "Near");
    EXPECT_TRUE(hit.collider->gameObject()->CompareTag("Team2"));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 1.5f / 20, 1e-5f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f)) << "short of the first box";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20)) << "no direction, no ray";
    EXPECT_EQ(Name(Physics2D::Raycast({10, 0}, {-1, 0}).collider), "Far") << "endless by default";
    EXPECT_EQ(Name(Physics2D::Linecast({0, 3}, {4, 3}).collider), "Aside");
}

TEST_F(QueryFixture, RaycastAllListsEachColliderOnceNearestFirst) {
    // Made before A although it lies farther away, so the order checked below has to come from
    // distance.
    Box("C", {8, 0});
    Box("A", {2, 0});
    GameObject* ell = Make("L", {5, 0});
    // Concave: the ray crosses both arms of the U, yet the collider is reported once.
    ell->AddComponent<PolygonCollider2D>()->SetPoints({{-0.5f, -1},
                                                       {0.5f, -1},
                                                       {0.5f, 1},
                                                       {0.2f, 1},
                                                       {0.2f, -0.5f},
                                                       {-0.2f, -0.5f},
                                                       {-0.2f, 1},
                                                       {-0.5f, 1}});
    // At y 0.5 the ray runs above the U's floor, which ends at -0.5, and through its arms at x 4.5
    // to 4.8 and 5.2 to 5.5. The first crossing counts: distance 4.5.
    auto hits = Physics2D::RaycastAll({0, 0.5f}, {1, 0}, 20);
    std::vector<std::string> order;
    for (auto& h : hits) order.push_back(Name(h.collider));
    EXPECT_EQ(order, (std::vector<std::string>{"A", "L", "C"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4f);
}

TEST_F(QueryFixture, TriggersAreSkippedUnlessAsked) {
    Box("Zone", {2, 0}, {1, 1}, /*trigger=*/true);
    Box("Wall", {5, 0});
    EXPECT_EQ(Name(Physics2D::Raycast({0, 0}, {1, 0}).collider), "Wall");
    ContactFilter2D withTriggers;
    withTriggers.useTriggers = true;
    EXPECT_EQ(Name(Physics2D::Raycast({0, 0}, {1, 0}, 20, withTriggers).collider), "Zone");
    EXPECT_TRUE(Physics2D::OverlapCircleAll({2, 0}, 0.2f).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 0.2f, withTriggers)),
              std::vector<std::string>{"Zone"});
}

TEST_F(QueryFixture, RayFromInsideAColliderFollowsTheStartInCollidersOption) {
    GameObject* self = Ball("Self", {0, 0}, 0.5f);
    Box("Enemy", {4, 0});
    GameObject* ell = Make("U", {0, 5});
    ell->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});

    // The origin is the ball's centre. A hit at the start has distance 0, the ray's origin as its
    // point and the reversed ray direction as its normal.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    EXPECT_EQ(hit.collider, self->GetComponent<Collider2D>()) << "on by default";
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, (Vector2{0, 0}));
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-6f);

    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(Name(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider), "Enemy")
        << "the own collider is skipped";
    // From inside one arm of the U towards the other: the collider it starts in is skipped whole.
    EXPECT_EQ(Name(Physics2D::Raycast({-0.75f, 5}, {1, 0}, 10).collider), "none");
}

TEST_F(QueryFixture, EachNewWorldStartsWithDefaultOptions) {
    Physics2D::queriesStartInColliders = false;
    Physics2D::autoSyncTransforms = true;
    // The fixture's options were changed just above; building a second world is what resets the
    // statics.
    Engine another;
    EXPECT_TRUE(Physics2D::queriesStartInColliders);
    EXPECT_FALSE(Physics2D::autoSyncTransforms);
}

TEST_F(QueryFixture, OverlapCircleFindsWhatLiesWithinTheRadius) {
    Box("Inside", {1, 0});
    Ball("Touching", {0, 3}, 1.0f);  // its rim reaches the query circle's
    Box("Outside", {5, 5});
    GameObject* off = Box("Disabled", {-1, 0});
    off->GetComponent<Collider2D>()->SetEnabled(false);
    // Touching's rim is 3 - 1 = 2 from the origin, exactly the query radius, and counts. Disabled
    // lies within reach but is switched off.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2.0f)),
              (std::vector<std::string>{"Inside", "Touching"}));
    EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 2.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({10, 10}, 2.0f), nullptr);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
}

TEST_F(QueryFixture, OverlapBoxHonoursItsAngle) {
    // The box corner (1, 1) is about 0.28 from the post's centre, less than the radius of 0.3.
    // Turned by 45 degrees, the box faces the post with a flat side 1 from the origin; the centre
    // is about 1.70 out, which leaves a gap of about 0.4.
    Ball("Post", {1.2f, 1.2f}, 0.3f);
    // An upright 2 x 2 box at the origin reaches the post's rim; turned 45 degrees its corner
    // points elsewhere and it misses.
    EXPECT_EQ(Name(Physics2D::OverlapBox({0, 0}, {2, 2}, 0)), "Post");
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {2, 2}, 45), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {0, 2}, 0), nullptr) << "an empty box holds nothing";
    // Neighbours that merely share an edge with a wall: touching counts.
    Box("Wall", {3, 0}, {1, 1});
    // The query box ends at x 2.5, where the wall begins. Moved to 1.98 it ends at 2.48, and a gap
    // of 0.02 is a miss.
    EXPECT_EQ(Name(Physics2D::OverlapBox({2, 0}, {1, 1}, 0)), "Wall");
    EXPECT_EQ(Physics2D::OverlapBox({1.98f, 0}, {1, 1}, 0), nullptr) << "the polygon skin does not count";
}

TEST_F(QueryFixture, OverlapPointTestsTheTrueOutline) {
    GameObject* u = Make("U", {0, 0});
    u->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
    // x 0.75 lies in the right arm, which runs from 0.5 to 1; x 0 lies between the arms, above the
    // floor's top at -0.5.
    EXPECT_EQ(Name(Physics2D::OverlapPoint({0.75f, 0.5f})), "U");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr) << "in the notch";
    EXPECT_TRUE(u->GetComponent<Collider2D>()->OverlapPoint({-0.75f, 0}));
    Rect b = u->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.x, -1.0f, 0.02f);
    EXPECT_NEAR(b.width, 2.0f, 0.04f);
}

TEST_F(QueryFixture, QueriesSeeCodeMovesAfterAStepOrASync) {
    GameObject* post = Box("Post", {2, 0});
    post->transform.localPosition = {2, 4};
    // The transform says y 4, but the physics world still has the box at y 0, where this ray runs.
    EXPECT_EQ(Name(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider), "Post") << "not yet pushed in";
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, nullptr);
    EXPECT_EQ(Name(Physics2D::Raycast({0, 4}, {1, 0}, 10).collider), "Post");

    post->transform.localPosition = {2, 8};
    Steps(1);
    EXPECT_EQ(Name(Physics2D::Raycast({0, 8}, {1, 0}, 10).collider), "Post");

    // From here a query brings code moves over by itself, so the one below is seen without a step
    // or a call.
    Physics2D::autoSyncTransforms = true;
    post->transform.localPosition = {2, -3};
    EXPECT_EQ(Name(Physics2D::OverlapPoint({2, -3})), "Post");
}

// The nearest-hit ray walks the broad-phase once; the full list takes the two-pass route
// (point query at the origin, then the ray). Both must agree on the first answer everywhere:
// from inside each kind of shape, on an outline, from outside, with and without triggers.
TEST_F(QueryFixture, NearestRayAgreesWithTheFullListFromEveryStart) {
    Box("Crate", {3, 0});
    Ball("Barrel", {0, 3}, 0.75f);
    Box("Zone", {-3, 0}, {2, 2}, /*trigger=*/true);
    GameObject* u = Make("U", {0, -4});
    u->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
    // Backstop and Wall close the scene below and to the right, so rays sent there from inside a
    // shape have something behind it to find.
    Box("Backstop", {0, -8}, {20, 1});
    Box("Wall", {8, 0}, {1, 20});
    Ball("Self", {0, 0}, 0.5f);

    struct Case {
        const char* what;
        Vector2 origin, direction;
    };
    const Case cases[] = {
        {"inside the own ball, out to the crate", {0, 0}, {1, 0}},
        {"inside the own ball, towards the barrel", {0.1f, 0.1f}, {0, 1}},
        {"inside the crate, out to the wall", {3, 0}, {1, 0}},
        {"inside the barrel, back through the ball", {0, 3.2f}, {0, -1}},
        {"inside one arm of the U, across to the other", {-0.75f, -4}, {1, 0}},
        {"inside one arm of the U, down to the backstop", {-0.75f, -4}, {0, -1}},
        {"in the U's gap, down into its floor", {0, -3.5f}, {0, -1}},
        {"on the crate's outline, outwards", {2.5f, 0}, {-1, 0}},
        {"on the crate's outline, inwards", {2.5f, 0}, {1, 0}},
        {"on the barrel's outline", {0, 2.25f}, {0, -1}},
        {"inside the trigger zone", {-3, 0.2f}, {1, 0}},
        {"outside everything, through the zone", {-6, 0}, {1, 0}},
        {"outside everything, at nothing", {-6, 6}, {-1, 0}},
        {"slanted through the crowd", {-5, -5}, {1, 0.9f}},
    };
    ContactFilter2D withTriggers;
    withTriggers.useTriggers = true;
    // 2 options x 2 filters x 14 cases make 56 comparisons; the trace names the one that failed.
    for (bool startInColliders : {true, false})
        for (ContactFilter2D filter : {ContactFilter2D{}, withTriggers})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (startInColliders ? ", start in" : ", start out") +
                             (filter.useTriggers ? ", triggers" : ""));
                Physics2D::queriesStartInColliders = startInColliders;
                RaycastHit2D nearest = Physics2D::Raycast(c.origin, c.direction, 30, filter);
                auto all = Physics2D::RaycastAll(c.origin, c.direction, 30, filter);
                // An empty list must go with a miss; all.front() below needs at least one hit.
                if (all.empty()) {
                    EXPECT_FALSE(nearest) << Name(nearest.collider);
                    continue;
                }
                const RaycastHit2D& first = all.front();
                // Compared with no tolerance: both routes must arrive at the very same numbers.
                EXPECT_EQ(Name(nearest.collider), Name(first.collider));
                EXPECT_EQ(nearest.distance, first.distance);
                EXPECT_EQ(nearest.fraction, first.fraction);
                EXPECT_EQ(nearest.point, first.point);
                EXPECT_EQ(nearest.normal, first.normal);
            }
    Physics2D::queriesStartInColliders = true;

    // A few answers spelled out, so that both routes being wrong the same way shows too.
    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(Name(Physics2D::Raycast({0, 0}, {1, 0}, 30).collider), "Crate");
    EXPECT_EQ(Name(Physics2D::Raycast({-0.75f, -4}, {1, 0}, 30).collider), "Wall")
        << "the U is skipped whole";
    // Straight down, the floor of the U belongs to the starting collider too, so the first answer
    // is Backstop, whose top is at y -7.5.
    EXPECT_EQ(Name(Physics2D::Raycast({-0.75f, -4}, {0, -1}, 30).collider), "Backstop");
    // Zone reaches from x -4 to -2 and holds the start. It drops out here both as a trigger and as
    // the starting collider; with triggers on, the second reason is enough.
    EXPECT_EQ(Name(Physics2D::Raycast({-3, 0.2f}, {1, 0}, 30).collider), "Self");
    EXPECT_EQ(Name(Physics2D::Raycast({-3, 0.2f}, {1, 0}, 30, withTriggers).collider), "Self");
    EXPECT_EQ(Name(Physics2D::Raycast({-6, 0}, {1, 0}, 30, withTriggers).collider), "Zone");
    Physics2D::queriesStartInColliders = true;
    // With both the option and the filter on, the zone around the start is the first hit; without
    // the filter the ray goes on to Self.
    EXPECT_EQ(Name(Physics2D::Raycast({-3, 0.2f}, {1, 0}, 30, withTriggers).collider), "Zone");
    EXPECT_EQ(Name(Physics2D::Raycast({-3, 0.2f}, {1, 0}, 30).collider), "Self");
}
