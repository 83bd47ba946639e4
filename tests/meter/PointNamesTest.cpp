// Elements named as the sheet names them, read from the netlist's
// designations and its contacts' springs.
#include <gtest/gtest.h>

#include "TPointNames.h"

namespace {

TEST(PointNames, ElementsAsTheSheetNamesThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"NPS", "НПС"},                 // a relay
      {"OK", "ОК"},
      {"SP", "СП 8-22СП"},            // a section's relay by its section
      {"Dvigatel", "СП-6 стр18"},     // a point machine
      {"L_G", "З"},                   // a lamp
      {"NPS_K1", "НПС 61-62"},        // a front contact
      {"NPS_K3", "НПС 21-22-23"},     // a front and a back on one spring
      {"OK_PK1", "ОК 131-132"},       // its back spring is drawn as one of ППС's
      {"DV_1", "СП-6 стр18 41-42, 31-32"},  // a picture of an auto-switch's pairs
      {"im_sk", "стр. коммутатор"},          // the point switch's picture, both positions
      {"im_bt", "22/24В"},                    // the button's
      {"no-such-element", "no-such-element"},
  };
  for (const auto& [element, shown] : cases) EXPECT_EQ(karvelin::TPointNames::OfElement(element), shown) << element;
}

TEST(PointNames, PlacesAsTheSheetNamesThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"PK2.4", "ПК стр20 4"},                           // a coil terminal
      {"WIRE:PK2.4-PK_K1.12", "ПК стр18 12 – ПК стр20 4"},  // a wire, by its ends in the drawn order
      {"WIRE:PK_K1.12-PK2.4", "ПК стр18 12 – ПК стр20 4"},
      {"WIRE:no-such", "no-such"},
      {"WIRE:@200,544-@200,587", "junction – junction"},
      {"no-such", "no-such"},
  };
  for (const auto& [place, shown] : cases) EXPECT_EQ(karvelin::TPointNames::OfPlace(place, "junction"), shown) << place;
}

}  // namespace
