// Stored outfits with numbers at the edges of what a record can hold.
#include <climits>

#include "engine/image.h"
#include "engine/input_field.h"
#include "game_fixture.h"
#include "codec/save_record.h"
#include "storage/save_load_controller.h"

namespace velnora::testing {
namespace {

// Takes a record the game itself has saved, puts extreme numbers into it, and sends it through
// preview, load and save. The edited text is written to slot 1, loaded from there and saved to
// slot 2, then loaded from slot 2 and saved over slot 0. Later steps read what earlier ones wrote,
// so the order of the calls matters.
SaveData Decoded(const std::string& text) {
    Result<SaveData> r = DecodeSaveText(text);
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.Ok() ? *r.value : SaveData{};
}

TEST(StoredLimitsTest, ExtremeColourIndicesFallBackAndFarPositionsAreClampedOnLoadAndSavedAsLoaded) {
    Game game;
    GameController& gc = game.Editor();
    gc.OnClickCategory(kBackHair);
    game.TapItem(gc, 2);  // a back hair, so both hairs can be coloured
    gc.OnClickCategory(kPets);
    game.TapItem(gc, 0);  // a pet
    gc.OnClickMenu();
    game.Tap("ButtonSaveLoad");
    game.H().Frames(1);
    auto& sl = *game.E().Find("SaveLoadController")->GetComponent<SaveLoadController>();
    game.Tap("ButtonSave");
    // Starting from a real save fills in the other fields, and the pet tapped above gives iPetX
    // and iPetY a first element to overwrite.
    SaveData far = Decoded(sl.SlotText(0));
    far.iColorHairFrontIndex = INT_MAX;
    far.iColorHairBackIndex = INT_MIN;
    far.iHairBackX = INT_MAX;
    // 16777217 is 2^24 + 1, the smallest positive whole number a 32-bit float has to round. It
    // comes back as 16777216, while 16777215 in the sticker's y is held exactly.
    far.iHairBackY = 16777217;
    far.iEyeX = INT_MIN;
    far.iEyeY = -16777216;
    (*far.iPetX)[0] = INT_MIN;
    (*far.iPetY)[0] = 16777215;
    sl.WriteSlot(1, EncodeSaveText(far));

    sl.LoadSlot(1, 1);  // the preview: no palette entry for either index, so the hairs keep their own colours
    for (const char* part : {"GO_DataPart4", "GO_DataPart5"}) {
        const Image* hair = sl.GO_DataDoll[1]->FindChild(part)->GetComponent<Image>();
        EXPECT_EQ(hair->color, (Color{1, 1, 1, 1})) << part;
    }

    sl.OnSelectedSlot(1);
    sl.OnClickLoad();
    sl.OnSelectedSlot(2);
    sl.OnClickSave();
    const SaveData saved = Decoded(sl.SlotText(2));
    EXPECT_EQ(saved.iColorHairFrontIndex, INT_MAX) << "an index is kept as stored";
    EXPECT_EQ(saved.iColorHairBackIndex, INT_MIN);
    const struct {
        const char* what;
        int stored, saved;
    } positions[] = {
        {"largest x", INT_MAX, saved.iHairBackX},
        {"first y a float cannot hold", 16777217, saved.iHairBackY},
        {"smallest x", INT_MIN, saved.iEyeX},
        {"exactly held y", -16777216, saved.iEyeY},
        {"sticker x", INT_MIN, (*saved.iPetX)[0]},
        {"sticker y", 16777215, (*saved.iPetY)[0]},
    };
    for (const auto& p : positions)
        EXPECT_EQ(p.saved, LoadedPosition(p.stored)) << p.what;
    // Plain numbers, so that the result does not rest on LoadedPosition alone: INT_MAX comes back
    // as 16777216 and INT_MIN as -16777216.
    EXPECT_EQ(saved.iHairBackX, 16777216);
    EXPECT_EQ(saved.iEyeX, -16777216);
    EXPECT_EQ(saved.iEyeY, -16777216);
    EXPECT_EQ((*saved.iPetY)[0], 16777215);

    sl.OnSelectedSlot(2);
    sl.OnClickLoad();
    sl.OnSelectedSlot(0);
    sl.SaveData();  // over slot 0, as a confirmed overwrite does
    EXPECT_EQ(sl.SlotText(0), sl.SlotText(2)) << "what was loaded saves back unchanged";
}

}  // namespace
}  // namespace velnora::testing
