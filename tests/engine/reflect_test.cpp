/*
 * Writes a record to JSON through its Describe method and reads it back, then feeds in faulty
 * JSON. Describe lists the fields once for both directions, and the order of its calls is the
 * order of the keys. A read does not stop at a bad field: faults gather in the ReadContext, which
 * the caller must look at.
 */
#include "engine/reflect/reflect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
enum class Rarity { Common, Rare, Epic };
}
// Names stand in enumerator order. Writing puts out the number, so Epic becomes 2; reading reports
// a name that is not listed.
ENGINE_ENUM_NAMES(Rarity, "Common", "Rare", "Epic");

namespace {
struct Inner {
    int level = 1;
    static void Describe(TypeDescriptor<Inner>& d) { d.Field("level", &Inner::level); }
};
struct Record {
    std::string name = "x";
    float speed = 1.5f;
    Rarity rarity = Rarity::Common;
    std::vector<Inner> items;
    Vector2 at;
    static void Describe(TypeDescriptor<Record>& d) {
        d.Field("name", &Record::name).Field("speed", &Record::speed).Field("rarity", &Record::rarity);
        d.Field("items", &Record::items).Field("at", &Record::at);
    }
};
struct Derived : Record {
    bool extra = false;
    static void Describe(TypeDescriptor<Derived>& d) {
        // Comes before extra so that the Record keys are written first.
        d.Base<Record>();
        d.Field("extra", &Derived::extra);
    }
};
}  // namespace

TEST(Reflect, WritesKeysInDeclarationOrderBaseFirstAndReadsBack) {
    Derived r;
    r.name = "Tank";
    r.rarity = Rarity::Epic;
    r.items = {{3}, {4}};
    Json j = WriteRecord(r);
    EXPECT_EQ(
        j.dump(),
        R"({"name":"Tank","speed":1.5,"rarity":2,"items":[{"level":3},{"level":4}],"at":[0.0,0.0],"extra":false})");
    Derived back;
    ReadContext ctx;
    ReadRecord(j, back, ctx);
    ASSERT_TRUE(ctx.Ok()) << ctx.FirstError();
    EXPECT_EQ(back.name, "Tank");
    EXPECT_EQ(back.rarity, Rarity::Epic);
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[1].level, 4);
}

TEST(Reflect, BadFieldNamesFileAndField) {
    Record r;
    ReadContext ctx;
    ctx.file = "units/a.json";
    // With strict keys the undescribed 'typo' is reported too, as the third error.
    ctx.strictKeys = true;
    ReadRecord(Json::parse(R"({"speed":"fast","rarity":"Mythic","typo":1})"), r, ctx);
    ASSERT_EQ(ctx.Errors().size(), 3u);
    EXPECT_EQ(ctx.Errors()[0], "units/a.json: field 'speed': expected a number");
    EXPECT_NE(ctx.Errors()[1].find("unknown value 'Mythic'"), std::string::npos);
    EXPECT_NE(ctx.Errors()[2].find("field 'typo': no such field"), std::string::npos);
    EXPECT_EQ(r.speed, 1.5f) << "a bad value leaves the field as it was";
}
