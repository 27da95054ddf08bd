/*
 * Holds one outfit as plain values: a single part has its own text, X and Y numbers and flag,
 * while the stickers of a kind lie in parallel arrays read by a shared index. A fresh record has
 * absent texts and arrays, zero numbers and false flags. InitItems makes the arrays present, and
 * the record reader fills in the members a message supplies.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velnora {

// A text that may be absent (the stored form distinguishes a missing text from an empty one).
using NullableString = std::optional<std::string>;
using StringArray = std::optional<std::vector<NullableString>>;
using IntArray = std::optional<std::vector<std::int32_t>>;
using BoolArray = std::optional<std::vector<bool>>;

// One saved outfit. The member order, names and types are part of the stored form.
struct SaveData {
    NullableString sHairBack, sFaceAdorment, sEyebrow, sEye, sMouth, sShirt, sPants, sPose, sHairFront,
        sHairAdd, sSocks, sShoes, sAccGlass, sAccHairband, sAccNecklace, sAccEarring, sAccBag;
    std::int32_t iBackgroundIndex = 0;
    std::int32_t iHairBackX = 0, iFaceAdormentX = 0, iEyebrowX = 0, iEyeX = 0, iMouthX = 0, iShirtX = 0,
                 iPantsX = 0, iPoseX = 0, iHairFrontX = 0, iHairAddX = 0, iSocksX = 0, iShoesX = 0,
                 iAccGlassX = 0, iAccHairbandX = 0, iAccNecklaceX = 0, iAccEarringX = 0, iAccBagX = 0;
    std::int32_t iHairBackY = 0, iFaceAdormentY = 0, iEyebrowY = 0, iEyeY = 0, iMouthY = 0, iShirtY = 0,
                 iPantsY = 0, iPoseY = 0, iHairFrontY = 0, iHairAddY = 0, iSocksY = 0, iShoesY = 0,
                 iAccGlassY = 0, iAccHairbandY = 0, iAccNecklaceY = 0, iAccEarringY = 0, iAccBagY = 0;
    // Separate from the array lengths: InitItems leaves these numbers as they are.
    std::int32_t iCountEtcFront = 0, iCountEtcBack = 0, iCountPet = 0, iCountSpeechBubble = 0, iCountFont = 0;
    // Absence exists on two levels, the array and its entries: InitItems(2) gives a present array
    // of two absent texts.
    StringArray sEtcFront, sEtcBack, sPet, sSpeechBubble, sSpeechBubbleText, sFont;
    IntArray iEtcFrontX, iEtcBackX, iPetX, iSpeechBubbleX, iFontX;
    IntArray iEtcFrontY, iEtcBackY, iPetY, iSpeechBubbleY, iFontY;
    std::int32_t iColorSkinIndex = 0, iColorHairFrontIndex = 0, iColorHairBackIndex = 0,
                 iColorHairAddIndex = 0;
    bool bMHairBack = false, bMFaceAdorment = false, bMEyebrow = false, bMEye = false, bMMouth = false,
         bMShirt = false, bMPants = false, bMPose = false, bMHairFront = false, bMHairAdd = false,
         bMSocks = false, bMShoes = false, bMAccGlass = false, bMAccHairband = false, bMAccNecklace = false,
         bMAccEarring = false, bMAccBag = false;
    BoolArray bMEtcFront, bMEtcBack, bMPet, bMSpeechBubble, bMFont;
    std::int32_t iLayerShirt = 0, iLayerShoes = 0, iLayerNecklace = 0;

    // Gives every sticker array iParam empty entries.
    void InitItems(int iParam);

    // Compares member by member, so an absent array differs from one without entries, and an
    // absent text from an empty one.
    bool operator==(const SaveData&) const = default;
};

}  // namespace velnora
