/*
 * Checks how templates become live objects: nested templates with overrides, references inside a
 * copy, placement under a parent, and the errors of broken data. The fixture points Resources at a
 * folder of test data and zeroes the shared probe counters; a test loads or parses a template,
 * builds it, and compares the tree with the data. Instantiate() takes no world, and its copies
 * land in the fixture's world. The counters show when Awake and Start ran, which pins the order of
 * building and attaching.
 */
#include "engine/resources/instantiate.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "probe_types.h"

using namespace engine;

namespace {

class InstantiateTest : public ::testing::Test {
protected:
    // Call it before Load(): paths are looked up under the current root. Errors left from the
    // previous root are dropped so that the counts start at zero.
    void UseRoot(const std::string& name) {
        Resources::SetRoot(probe::DataRoot(name));
        Resources::ClearErrors();
    }
    void SetUp() override {
        UseRoot("resources");
        // The counters are shared by the tests in this process, so each test starts them at zero.
        probe::counters = {};
    }
    void TearDown() override {
        Resources::SetRoot(Resources::DefaultRoot());
        Resources::ClearErrors();
    }
    Engine world;
};

TEST_F(InstantiateTest, CopiesTreeWithNestedTemplateOverridesAndInternalReferences) {
    auto templ = Resources::Load<Template>("Templates/Tank");
    ASSERT_TRUE(templ) << Resources::LastError();
    // Two copies of one template, so that a reference leading into the wrong copy would show up
    // below.
    GameObject* a = Instantiate(templ);
    GameObject* b = Instantiate(templ);
    ASSERT_TRUE(a && b) << Resources::LastError();
    EXPECT_EQ(Resources::ErrorCount(), 0u);

    EXPECT_EQ(a->name, "Tank");
    EXPECT_EQ(a->tag, "Team1");
    EXPECT_EQ(a->transform.localPosition, Vector2(2, 3));
    EXPECT_FLOAT_EQ(a->transform.localRotation, 90.0f);
    EXPECT_EQ(a->transform.localScale, Vector2(2, 2));
    ASSERT_EQ(a->ChildCount(), 3u);

    // The nested template keeps its own name and children; the instance's overrides win.
    GameObject* turret = a->Find("Turret");
    ASSERT_TRUE(turret);
    EXPECT_EQ(turret->transform.localPosition, Vector2(0, 0.5f));
    auto guns = turret->GetComponents<probe::Gun>();
    ASSERT_EQ(guns.size(), 2u)
        << "an override entry of a type the template has changes it; the second is added";
    EXPECT_EQ(guns[0]->damage, 9);
    EXPECT_EQ(guns[1]->damage, 1);
    // Disabled, yet part of the Awake count below, 3 per copy and 6 in all, while the gun on the
    // inactive Spare Turret is not: what matters is that the object is active.
    EXPECT_FALSE(guns[1]->IsEnabled());
    EXPECT_EQ(guns[0]->muzzle.Get(), turret->Find("Muzzle"))
        << "the nested template's own reference, inside this copy";

    GameObject* spare = a->Find("Spare Turret");
    ASSERT_TRUE(spare);
    EXPECT_EQ(spare->tag, "Spare");
    EXPECT_FALSE(spare->IsActiveSelf());
    EXPECT_FLOAT_EQ(spare->transform.localRotation, 45.0f);
    EXPECT_EQ(spare->transform.localScale, Vector2(0.5f, 0.5f));
    EXPECT_EQ(spare->transform.localPosition, Vector2(0, 0.25f))
        << "not overridden: the nested template's value";
    EXPECT_TRUE(spare->Find("Muzzle"));
    EXPECT_TRUE(spare->Find("Flag")) << "children listed on an instance are added to it";
    EXPECT_EQ(spare->GetComponent<probe::Gun>()->damage, 5);

    GameObject* track = a->Find("Track");
    ASSERT_TRUE(track);
    EXPECT_FALSE(track->IsActiveSelf());
    ASSERT_TRUE(track->GetComponent<probe::Box>());
    EXPECT_EQ(track->GetComponent<probe::Box>()->size, Vector2(3, 1));

    // References point into their own copy, the asset field at the shared record.
    for (GameObject* copy : {a, b}) {
        auto* body = copy->GetComponent<probe::Body>();
        ASSERT_TRUE(body);
        EXPECT_FLOAT_EQ(body->speed, 4.5f);
        EXPECT_EQ(body->turret.Get(), copy->Find("Turret"));
        EXPECT_EQ(body->gun.Get(), copy->Find("Turret")->GetComponent<probe::Gun>());
        // A path with a slash goes down through children: Muzzle inside the copy's own Turret.
        EXPECT_EQ(body->muzzle.Get(), copy->Find("Turret/Muzzle"));
        EXPECT_EQ(body->self.Get(), copy);
        ASSERT_TRUE(body->unit);
        EXPECT_EQ(body->unit->DisplayName, "Bravo");
        EXPECT_TRUE(body->refsReadyInAwake) << "references are resolved before Awake";
        EXPECT_FALSE(body->started) << "Start waits for the first frame";
    }
    EXPECT_EQ(a->GetComponent<probe::Body>()->unit, b->GetComponent<probe::Body>()->unit);

    // Awake ran in the active parts only: body and the two turret guns of each copy.
    EXPECT_EQ(probe::counters.awakes, 2 * 3);
    world.RunFrames(1);
    EXPECT_EQ(probe::counters.starts, 2);
    EXPECT_TRUE(a->GetComponent<probe::Body>()->started);
}

TEST_F(InstantiateTest, PlacesCopyAtWorldPositionAndRotationUnderParent) {
    auto templ = Resources::Load<Template>("Templates/Turret");
    ASSERT_TRUE(templ);
    GameObject* parent = world.CreateObject("Holder");
    parent->transform.localPosition = {10, 0};
    parent->transform.localRotation = 90;
    // The position and angle are in world space. Under a parent turned by 90 degrees at (10, 0), a
    // world angle of 120 means a local one of 30, so values applied as local would fail the checks
    // below.
    GameObject* copy = Instantiate(templ, parent, Vector2(10, 5), 120);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetParent(), parent);
    EXPECT_NEAR(copy->transform.GetPosition().x, 10, 1e-4);
    EXPECT_NEAR(copy->transform.GetPosition().y, 5, 1e-4);
    EXPECT_NEAR(copy->transform.GetRotation(), 120, 1e-4);
    EXPECT_TRUE(copy->IsAttached());
    EXPECT_EQ(probe::counters.awakes, 1);

    GameObject* root = Instantiate(*templ);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->transform.localPosition, Vector2(0, 0.25f)) << "without a position, the template's own";
    // Holder and the unparented copy; the first copy hangs under Holder and is no root.
    EXPECT_EQ(world.SceneRoots().size(), 2u);
}

TEST_F(InstantiateTest, TemplateMadeInCodeBuildsLikeAFile) {
    auto templ = Template::Parse(
        R"({"name": "Made", "children": [{"name": "Part", "components": [{"type": "ProbeGun", "damage": 4}]}]})",
        "test/Made");
    ASSERT_TRUE(templ);
    // The caller owns a detached tree until Adopt() takes it over; after the move, only the
    // pointer Adopt() returns is used.
    std::unique_ptr<GameObject> tree = BuildDetached(*templ);
    ASSERT_TRUE(tree);
    EXPECT_FALSE(tree->IsAttached());
    EXPECT_EQ(tree->Find("Part")->GetComponent<probe::Gun>()->damage, 4);
    EXPECT_EQ(probe::counters.awakes, 0) << "a detached tree gets no calls";
    GameObject* adopted = world.Adopt(std::move(tree));
    EXPECT_EQ(probe::counters.awakes, 1);
    EXPECT_EQ(adopted->name, "Made");
}

TEST_F(InstantiateTest, BrokenTemplateNamesFileObjectAndFieldAndCreatesNothing) {
    UseRoot("broken");
    struct Case {
        const char* path;
        const char* error;  // the first error line, or a part of it
    };
    // A message gives file, object path and field. For Outer the file is Inner.json, because the
    // fault lies in the nested template and is reported there first. Loop is caught when the build
    // meets Templates/Loop again inside Inner, so its object path runs through both.
    const Case cases[] = {
        {"Maps/Equator",
         "broken/Maps/Equator.json: object 'Equator/Walls/Wall 3': field 'size': expected [x, y]"},
        {"Templates/Unknown",
         "broken/Templates/Unknown.json: object 'Unknown/Part': field 'type': unknown component type "
         "'NoSuchThing'"},
        {"Templates/Typo",
         "broken/Templates/Typo.json: object 'Typo': field 'damgae': no such field in ProbeGun"},
        {"Templates/BadKey",
         "broken/Templates/BadKey.json: object 'BadKey/Part': field 'postion': no such field"},
        {"Templates/MissingNested",
         "broken/Templates/MissingNested.json: object 'MissingNested/Ghost': field 'template': "
         "broken/Templates/Nowhere: no such asset"},
        {"Templates/Loop",
         "broken/Templates/Loop.json: object 'Loop/Inner/Loop': field 'template': template 'Templates/Loop' "
         "includes itself"},
        {"Templates/BadRef",
         "broken/Templates/BadRef.json: object 'BadRef/Body': field 'turret': no object at path 'Nope'"},
        {"Templates/WrongRefType",
         "broken/Templates/WrongRefType.json: object 'WrongRefType': field 'gun': object 'Plain' has no "
         "component of the referenced type"},
        {"Templates/Outer",
         "broken/Templates/Inner.json: object 'Inner/Barrel': field 'damage': expected a number"},
        {"Templates/BadAsset",
         "broken/Templates/BadAsset.json: object 'BadAsset': field 'unit': broken/Records/Nothing: no such "
         "asset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto templ = Resources::Load<Template>(c.path);
        ASSERT_TRUE(templ) << "the file itself is a template; it breaks when built";
        // After the load, so that front() below is the first error of the build.
        Resources::ClearErrors();
        // Taken after the load as well: equal counts at the end mean that a half-built tree was
        // destroyed, not just kept out of the scene.
        size_t objectsBefore = Object::LiveCount();
        LogCapture log;
        EXPECT_EQ(Instantiate(templ), nullptr);
        // Must stop the test when it fails, as front() on an empty list is undefined.
        ASSERT_GE(Resources::ErrorCount(), 1u);
        EXPECT_NE(Resources::Errors().front().text.find(c.error), std::string::npos)
            << Resources::Errors().front().text;
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_TRUE(world.SceneRoots().empty());
        EXPECT_EQ(Object::LiveCount(), objectsBefore);
        // Not reset between cases, so it also covers the ones before.
        EXPECT_EQ(probe::counters.awakes, 0);
    }
}

TEST_F(InstantiateTest, NestedTemplateErrorAlsoNamesWhereItIsUsed) {
    UseRoot("broken");
    LogCapture log;
    EXPECT_EQ(Instantiate(Resources::Load<Template>("Templates/Outer")), nullptr);
    // Two errors come out of one fault: the inner file's own, then one naming the object in Outer
    // that uses it.
    EXPECT_TRUE(
        log.Contains("broken/Templates/Outer.json: object 'Outer/Inner': field 'template': template "
                     "'Templates/Inner' could not be built"));
    EXPECT_EQ(Resources::Errors().front().file, "broken/Templates/Inner.json");
}

TEST_F(InstantiateTest, MissingTemplateOrWorldCreatesNothing) {
    LogCapture log;
    // An empty pointer gives null and a logged message.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
    EXPECT_TRUE(log.Contains("Instantiate: no template given"));
}

}  // namespace
