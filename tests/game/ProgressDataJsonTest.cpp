/*
 * Pins down the text form of a saved game from both sides: the exact text Write gives, and what
 * Read accepts, fills in or refuses. A refused text yields no record and puts the reason, with the
 * path of the faulty field, into the error argument.
 */
#include <gtest/gtest.h>

#include "src/game/ProgressDataJson.h"

namespace Tilvane {
namespace {

// Compares two records by their written text, so a field that Write left out would go unnoticed
// here. The literal text in the first test covers that gap.
bool Same(const ProgressData& a, const ProgressData& b) {
    return ProgressDataJson::Write(a) == ProgressDataJson::Write(b);
}

TEST(ProgressDataJsonTest, WritesTheFieldsInOrderWithoutWhiteSpace) {
    ProgressData data;
    data.gridData = {"True-D,False-Q,True-D", "False-D,True-D,True-D", "True-D,True-D,True-D"};
    data.currentShapesInfo = {ShapeInfo(false, "Bar3H", 90), ShapeInfo(false, "", 0),
                              ShapeInfo(true, "TShape", 270)};
    data.allBombInfo = {BombInfo(1, 0, 3)};
    data.score = 1380;
    data.totalLinesCompleted = 7;
    data.rescueDone = true;
    data.remainingTimer = 23;
    data.totalShapesPlaced = 41;
    // The whole text is compared, so key order, missing white space and number form all count:
    // rotations keep a decimal part, as in 90.0, while counts are plain integers.
    EXPECT_EQ(
        ProgressDataJson::Write(data),
        R"({"gridData":["True-D,False-Q,True-D","False-D,True-D,True-D","True-D,True-D,True-D"],)"
        R"("currentShapesInfo":[{"isAdvanceShape":false,"shapeName":"Bar3H","shapeRotation":90.0},)"
        R"({"isAdvanceShape":false,"shapeName":"","shapeRotation":0.0},)"
        R"({"isAdvanceShape":true,"shapeName":"TShape","shapeRotation":270.0}],)"
        R"("allBombInfo":[{"rowId":1,"columnId":0,"remainCounter":3}],"score":1380,"totalLinesCompleted":7,)"
        R"("rescueDone":true,"remainingTimer":23,"totalShapesPlaced":41})");
    // A default record still writes every key, with empty lists, zeros and false.
    EXPECT_EQ(ProgressDataJson::Write(ProgressData{}),
              R"({"gridData":[],"currentShapesInfo":[],"allBombInfo":[],"score":0,"totalLinesCompleted":0,)"
              R"("rescueDone":false,"remainingTimer":0,"totalShapesPlaced":0})");

    std::string error;
    // Reading the written text back has to restore every field, the empty tray slot included.
    std::optional<ProgressData> back = ProgressDataJson::Read(ProgressDataJson::Write(data), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(Same(*back, data));
}

TEST(ProgressDataJsonTest, ReadsKeysInAnyOrderIgnoresUnknownOnesAndDefaultsMissingOnes) {
    std::string error;
    // The unknown key holds a nested object, so it has to be skipped as a whole. Defaults apply
    // inside list entries too: the shape gives only its name.
    std::optional<ProgressData> data = ProgressDataJson::Read(
        R"({ "score": 40, "extra": {"a": [1]}, "gridData": ["True-D"], "rescueDone": true,
             "currentShapesInfo": [{"shapeName": "Single"}] })",
        error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->score, 40);
    EXPECT_TRUE(data->rescueDone);
    EXPECT_EQ(data->gridData, std::vector<std::string>{"True-D"});
    ASSERT_EQ(data->currentShapesInfo.size(), 1u);
    EXPECT_EQ(data->currentShapesInfo[0].shapeName, "Single");
    EXPECT_FALSE(data->currentShapesInfo[0].isAdvanceShape);
    EXPECT_EQ(data->totalShapesPlaced, 0);
    EXPECT_TRUE(data->allBombInfo.empty());
}

TEST(ProgressDataJsonTest, TextThatIsNotASavedGameGivesNothingAndSaysWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Wrong types are refused, not converted: "12" is no number, 12.5 is not cut to 12 and 1 does
    // not pass for true. 99999999999 is a whole number but larger than a 32-bit int can hold
    // (2147483647), so it is refused instead of wrapping round. Indices in the messages count from
    // zero, so gridData[1] is the second row.
    for (const Case& c :
         std::vector<Case>{{"", "not a JSON object"},
                           {"{\"score\":", "not a JSON object"},
                           {"[1,2]", "not a JSON object"},
                           {R"({"score":"12"})", "score must be a whole number"},
                           {R"({"score":12.5})", "score must be a whole number"},
                           {R"({"rescueDone":1})", "rescueDone must be true or false"},
                           {R"({"gridData":"True-D"})", "gridData must be a list of texts"},
                           {R"({"gridData":["True-D",3]})", "gridData[1] must be a text"},
                           {R"({"currentShapesInfo":[7]})", "currentShapesInfo[0] must be an object"},
                           {R"({"currentShapesInfo":[{"shapeRotation":"90"}]})",
                            "currentShapesInfo[0].shapeRotation must be a number"},
                           {R"({"allBombInfo":[{"rowId":1,"columnId":2,"remainCounter":99999999999}]})",
                            "allBombInfo[0].remainCounter must be a whole number"}}) {
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(ProgressDataJson::Read(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace Tilvane
